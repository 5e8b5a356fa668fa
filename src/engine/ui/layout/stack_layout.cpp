/*
 * Places children one after another along `Direction` and aligns or stretches each one across it.
 * Rigid children keep their lengths, and flexible ones divide what is left by their shares.
 */
#include "engine/ui/layout/stack_layout.h"

namespace engine {

float StackLayout::PreferredSize(Axis axis) const {
    const auto& items = Items(axis);
    float length = 0;
    if (axis == Direction) {
        length = RigidLength(items);
    } else {
        for (const Item& item : items) {
            length = std::max(length, item.Length);
        }
    }
    return length + Along(Padding.Total(), axis);
}

void StackLayout::Arrange(Axis axis) {
    if (axis == Direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

float StackLayout::RigidLength(const std::vector<Item>& items) const {
    // Starting one gap short cancels the extra gap that the loop adds: three children of 20 with
    // gaps of 5 give 70.
    float length = items.empty() ? 0 : -Spacing;
    for (const Item& item : items) {
        length += Spacing + (item.Flex > 0 ? 0 : item.Length);
    }
    return length;
}

void StackLayout::ArrangeAlong() {
    const auto& items = Items(Direction);
    float shares = 0;
    for (const Item& item : items) {
        shares += std::max(0.0f, item.Flex);
    }
    const float rigid = RigidLength(items);
    const float spare = std::max(0.0f, Room(Direction) - rigid);
    // Flexible children use up all the spare room, which leaves nothing to align.
    float start = shares > 0 ? 0 : AlignedStart(Direction, rigid);
    for (const Item& item : items) {
        // A positive `Flex` is part of `shares`, so the divisor is above zero here. With 200 to
        // spare, shares of 1 and 3 become 50 and 150.
        const float length = item.Flex > 0 ? spare * item.Flex / shares : item.Length;
        Place(*item.Rectangle, Direction, start, length);
        start += length + Spacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis) {
    for (const Item& item : Items(axis)) {
        const float length = StretchesAcross ? Room(axis) : item.Length;
        Place(*item.Rectangle, axis, AlignedStart(axis, length), length);
    }
}

}  // namespace engine
