#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/layout/content_size.h"
#include "engine/ui/ui_part.h"

namespace engine {

/// Brings the layouts and size fitters on a node and below it up to date now, active or not. Those under a
/// canvas are otherwise run once a frame, after the late updates.
void UpdateLayout(Node& root);

/// Does what `UpdateLayout` does for one tree after another, and keeps the nodes that it found to lay out until a
/// tree or a component changes somewhere.
class KeptLayout {
public:
    void Update(Node& root);

private:
    const Node* _root = nullptr;
    std::uint64_t _treeChanges = 0;
    std::uint64_t _componentChanges = 0;
    std::vector<const Node*> _nodes;
};

/// How a layout treats one of its children.
class LayoutHint final : public UiPart {
public:
    /// When above 0, the child's length in a row or column is this share of the room that the others leave.
    float Flex = 0;
    /// The layout leaves the child where it is.
    bool Ignored = false;
};

/// Sizes its rectangle to the text or the layout on the same node.
class SizeFitter final : public UiPart {
public:
    bool FitsWidth = false;
    bool FitsHeight = false;
    Vec2 MinSize{};
    Vec2 MaxSize{1e6f, 1e6f};

    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? FitsWidth : FitsHeight; }
};

/// Places the active children of its node, in order. It anchors them to its top left corner.
class ChildLayout : public UiPart, public ContentSize {
public:
    engine::Padding Padding;
    /// Where the children stand when they do not fill the rectangle.
    Align Alignment = Align::TopLeft;

    virtual void Arrange(Axis axis) = 0;

protected:
    /// A child that takes part in the layout.
    struct Item {
        UiRect* Rectangle;
        /// Its fitted length on the axis asked for, or else its present one.
        float Length;
        float Flex;
    };

    /// Valid until the next call.
    const std::vector<Item>& Items(Axis axis) const;
    /// The rectangle's length less the padding.
    float Room(Axis axis) const;
    /// Where content of this length begins within the room, by the alignment.
    float AlignedStart(Axis axis, float length) const;
    /// `start` counts from the left or the top of the room.
    void Place(UiRect& child, Axis axis, float start, float length) const;

private:
    mutable std::vector<Item> _items;
};

}  // namespace engine
