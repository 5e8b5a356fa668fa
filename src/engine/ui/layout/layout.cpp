/*
 * Lays out a tree in two passes, all widths and then all heights, with parents before children in
 * each. On each node the fitter sets the rectangle's size before the layout places children in it.
 * A layout asks for its children's fitted lengths itself, so it need not wait for their turn in
 * the queue. `ChildLayout` gives the concrete layouts their items, room, alignment and placing.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/per_run.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_changes.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// The nodes of a tree that have something to lay out, parents first. Kept to spare each frame an allocation.
struct LayoutQueue {
    std::vector<const Node*> Nodes;
};

/// The length that a rectangle's fitter gives it, or else its present one.
float LengthOf(const UiRect& rect, Axis axis) {
    const UiParts& parts = rect.Parts();
    const auto* fitter = parts.Fitter;
    const bool isFitted = fitter && fitter->IsEnabled() && fitter->Fits(axis);
    // Without an enabled fitter for this axis, or without content to measure, the present length
    // stands.
    const auto* content = isFitted ? parts.Content : nullptr;
    if (!content) {
        return Along(rect.Size(), axis);
    }
    return Clamp(content->PreferredSize(axis), Along(fitter->MinSize, axis), Along(fitter->MaxSize, axis));
}

void LayOut(const Node& node, Axis axis) {
    const UiParts parts = UiParts::Of(node);
    if (const auto* fitter = parts.Fitter) {
        fitter->Rectangle().SetSize(axis, LengthOf(fitter->Rectangle(), axis));
    }
    if (auto* layout = parts.Layout; layout && layout->IsEnabled()) {
        layout->Arrange(axis);
    }
}

void FindWhatLaysOut(Node& root, std::vector<const Node*>& nodes) {
    nodes.clear();
    const auto enqueue = [&nodes](const Node& node) {
        if (const UiParts parts = UiParts::Of(node); parts.Layout || parts.Fitter) {
            nodes.push_back(&node);
        }
    };
    root.ForEachNode(enqueue, Inactive::Skip);
}

void LayOutAll(const std::vector<const Node*>& nodes) {
    // The order of the loops matters: a wrapped text's height depends on its width, so every width
    // must be settled before the first height is measured.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (const Node* node : nodes) {
            LayOut(*node, axis);
        }
    }
}

}  // namespace

void UpdateLayout(Node& root) {
    auto& nodes = PerRun<LayoutQueue>().Nodes;
    FindWhatLaysOut(root, nodes);
    LayOutAll(nodes);
}

void KeptLayout::Update(Node& root) {
    // The kept pointers are used only while the root and both change counts are the same. Calling
    // this in turn for different roots searches the tree each time.
    if (_root != &root || _treeChanges != TreeChanges() || _componentChanges != ComponentChanges()) {
        FindWhatLaysOut(root, _nodes);
        _root = &root;
        _treeChanges = TreeChanges();
        _componentChanges = ComponentChanges();
    }
    LayOutAll(_nodes);
}

const std::vector<ChildLayout::Item>& ChildLayout::Items(Axis axis) const {
    // The list is refilled in place, so a second call on the same layout overwrites what an
    // earlier reference shows.
    _items.clear();
    for (const Node* child : GetNode().Children()) {
        const UiParts parts = UiParts::Of(*child);
        auto* rect = child->IsActiveSelf() && !child->IsBeingDestroyed() ? parts.Rectangle : nullptr;
        const auto* hint = parts.Hint;
        if (rect && !(hint && hint->Ignored)) {
            _items.push_back({rect, LengthOf(*rect, axis), hint ? hint->Flex : 0});
        }
    }
    return _items;
}

float ChildLayout::Room(Axis axis) const {
    return Along(Rectangle().Size() - Padding.Total(), axis);
}

float ChildLayout::AlignedStart(Axis axis, float length) const {
    const Vec2 fraction = FractionOf(Alignment);
    // The vertical fraction counts from the bottom while starts count from the top, hence the
    // flip. Content longer than the room gives a negative start unless it is aligned to the start:
    // 140 in 100 at a fraction of 0.5 begins at -20.
    return (Room(axis) - length) * (axis == Axis::Horizontal ? fraction.x : 1 - fraction.y);
}

void ChildLayout::Place(UiRect& child, Axis axis, float start, float length) const {
    const Vec2 topLeft{0, 1};
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) {
        // The size is read before the anchors move, since they take part in it. Once both anchors
        // coincide, the size delta is the size itself.
        const Vec2 size = child.Size();
        child.SetAnchors(topLeft, topLeft);
        child.SetSizeDelta(size);
    }
    child.SetSize(axis, length);
    if (axis == Axis::Horizontal) {
        // The position is that of the pivot, not of the edge: padding 5, start 10, length 40 and a
        // pivot of 0.5 give 35. Downwards is negative, so the vertical case changes the sign.
        child.SetAnchoredPosition(axis, Padding.Left + start + (length * child.Pivot().x));
    } else {
        child.SetAnchoredPosition(axis, -(Padding.Top + start + (length * (1 - child.Pivot().y))));
    }
}

}  // namespace engine
