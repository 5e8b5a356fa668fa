#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_changes.h"
#include "engine/ui/alignment.h"
#include "engine/ui/ui_part.h"

namespace engine {

class Canvas;
class ChildLayout;
class ClipMask;
class ContentSize;
class Control;
class FadeGroup;
class Graphic;
class LayoutHint;
class SizeFitter;
class UiRect;

/// The toolkit's parts on one node, each the first that `Node::GetComponent` finds, or null.
struct UiParts {
    UiRect* Rectangle = nullptr;
    engine::Canvas* Canvas = nullptr;
    engine::FadeGroup* FadeGroup = nullptr;
    engine::Control* Control = nullptr;
    engine::Graphic* Graphic = nullptr;
    engine::ClipMask* ClipMask = nullptr;
    engine::ChildLayout* Layout = nullptr;
    engine::SizeFitter* Fitter = nullptr;
    engine::LayoutHint* Hint = nullptr;
    engine::ContentSize* Content = nullptr;

    /// Looks on the node each time. A node's rectangle keeps what it found instead.
    static UiParts Find(const Node& node);
    static UiParts Of(const Node& node);
};

/// A child that is switched on, with the parts that its rectangle keeps, or null on a child with no rectangle.
struct UiChild {
    engine::Node* Node = nullptr;
    const UiParts* Parts = nullptr;
};

/// A rectangle that hangs in its parent's by anchors, with y up. Its pivot lies on its node, so the node's
/// local and world position, rotation and scale apply, and writing the node's position moves it too. Every
/// change reaches the rectangles below at once. Under an overlay canvas, world units are screen pixels.
class UiRect final : public UiPart {
public:
    /// A turn about the horizontal axis through the pivot, in degrees. It squashes what is drawn and hit, here
    /// and below, by its cosine.
    float Tilt = 0;

    /// The node's rectangle, which is added when the node has none.
    static UiRect& Of(Node& node);

    /// The anchors are fractions of the parent's rectangle. Changing them, or the pivot, keeps the anchored
    /// position and the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);

    /// A fraction of its own size.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// Where the pivot is, from the point that lies at the same fraction between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredPosition(Axis axis, float coordinate);

    /// How much larger it is than the span of its anchors: its size, when the anchors coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// The real size, whatever the anchors. Setting it keeps them.
    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);

    /// Places the edges at these distances inside the anchors.
    void SetInsets(const Padding& insets);

    /// The rectangle in its node's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Vec2 WorldCenter() const;

    /// Screen points are pixels from the bottom left. The canvas above knows the camera, if there is one.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// The upright screen rectangle round it.
    Rect ScreenBounds() const;

    /// The parts on its node, found again only once a component has been added or freed anywhere.
    const UiParts& Parts() const {
        if (_partsFoundAt != ComponentChanges()) {
            FindParts();
        }
        return _parts;
    }
    /// The children that are switched on, in their order, found again only once a node has been attached, detached,
    /// moved among its siblings or switched on or off, or a component has been added or freed, anywhere.
    std::span<const UiChild> ActiveChildren() const {
        if (_childrenFoundAt != TreeChanges() || _childPartsFoundAt != ComponentChanges()) {
            FindActiveChildren();
        }
        return _activeChildren;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vec2 OriginIn(const Rect& parent) const;
    /// Places it in a parent that may be new, keeping the position of a node that was moved.
    void Settle();
    /// Works the size and the node's position out again, and passes a change on to the children.
    void Place(Vec2 anchoredPosition);
    void FindParts() const;
    void FindActiveChildren() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _size{100, 100};
    Vec2 _anchoredPosition{};
    /// The local position that was last given to the node; another one there means that somebody moved it.
    Vec2 _placedAt{};
    /// The point in the parent's space that the anchored position counts from.
    Vec2 _origin{};
    /// The rectangle that the children were last placed in.
    Rect _passedOn;
    mutable UiParts _parts;
    mutable std::uint64_t _partsFoundAt = UINT64_MAX;
    mutable std::vector<UiChild> _activeChildren;
    mutable std::uint64_t _childrenFoundAt = UINT64_MAX;
    mutable std::uint64_t _childPartsFoundAt = UINT64_MAX;
};

}  // namespace engine
