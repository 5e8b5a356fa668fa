/*
 * Arranges children as equal cells, taking only their number and order from `Items`. The axis
 * filled first has a set or fitted number of cells, and the other gets as many lines as the cells
 * then need.
 */
#include "engine/ui/layout/grid_layout.h"

namespace engine {

float GridLayout::PreferredSize(Axis axis) const {
    const auto cells = static_cast<int>(Items(axis).size());
    return LengthOf(axis, CountAlong(axis, cells)) + Along(Padding.Total(), axis);
}

void GridLayout::Arrange(Axis axis) {
    const auto& items = Items(axis);
    const auto cells = static_cast<int>(items.size());
    const int perLine = CountAlong(FilledFirst(), cells);
    const float start = AlignedStart(axis, LengthOf(axis, CountAlong(axis, cells)));
    for (int index = 0; index < cells; ++index) {
        // With three to a line, the cell at index 7 gets slot 1 along the line and slot 2 across
        // the lines.
        const int slot = axis == FilledFirst() ? index % perLine : index / perLine;
        const float offset = static_cast<float>(slot) * Along(CellSize + Spacing, axis);
        Place(*items[static_cast<size_t>(index)].Rectangle, axis, start + offset, Along(CellSize, axis));
    }
}

int GridLayout::CountAlong(Axis axis, int cells) const {
    // Lets in the last cell of a row that was measured to fit exactly.
    constexpr float Slack = 0.01f;
    int perLine = Rows > 0 ? Rows : Columns;
    if (perLine <= 0) {
        const float step = std::max(1.0f, CellSize.x + Spacing.x);
        // Spacing is added once because the last cell has no gap after it: a room of 320 with
        // cells of 100 and gaps of 10 fits three.
        perLine = std::max(1, FloorToInt((Room(Axis::Horizontal) + Spacing.x + Slack) / step));
    }
    return axis == FilledFirst() ? perLine : (cells + perLine - 1) / perLine;
}

float GridLayout::LengthOf(Axis axis, int count) const {
    // Without cells the lone gap would make this negative.
    return std::max(0.0f, (static_cast<float>(count) * Along(CellSize + Spacing, axis)) - Along(Spacing, axis));
}

}  // namespace engine
