/*
 * Keeps each rectangle's size and its node's local position in step with its anchors, pivot, size
 * delta and parent. Changes to these end in Place, which works out the size and origin, writes the
 * node's position and goes down to the children when the local rectangle has changed. A node that
 * was moved directly is noticed by comparing its position with the one last written. Screen
 * conversions go through the root canvas, and the parts and children found on nodes are kept until
 * the scene's change counters move.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/clip_mask.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

// With no canvas above, world units are taken as screen units.
Affine LocalToScreenOf(const Node& node) {
    const Canvas* canvas = Canvas::RootOf(node);
    return canvas ? canvas->WorldToScreen() * node.LocalToWorld() : node.LocalToWorld();
}

}  // namespace

UiRect& UiPart::Rectangle() const {
    if (!_rectangle) {
        _rectangle = UiRect::Of(GetNode());
    }
    return *_rectangle;
}

UiParts UiParts::Find(const Node& node) {
    return {
        .Rectangle = node.GetComponent<UiRect>(),
        .Canvas = node.GetComponent<engine::Canvas>(),
        .FadeGroup = node.GetComponent<engine::FadeGroup>(),
        .Control = node.GetComponent<engine::Control>(),
        .Graphic = node.GetComponent<engine::Graphic>(),
        .ClipMask = node.GetComponent<engine::ClipMask>(),
        .Layout = node.GetComponent<ChildLayout>(),
        .Fitter = node.GetComponent<SizeFitter>(),
        .Hint = node.GetComponent<LayoutHint>(),
        .Content = node.GetComponent<ContentSize>(),
    };
}

// Uses what the rectangle keeps where there is one, and searches the node on every call where
// there is none.
UiParts UiParts::Of(const Node& node) {
    const UiRect* rect = node.GetComponent<UiRect>();
    return rect ? rect->Parts() : Find(node);
}

UiRect& UiRect::Of(Node& node) {
    if (auto* existing = node.GetComponent<UiRect>()) {
        return *existing;
    }
    auto& added = node.AddComponent<UiRect>();
    // Works out the size and the node's position before the caller sees the new rectangle.
    added.Settle();
    return added;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min != _anchorMin || max != _anchorMax) {
        _anchorMin = min;
        _anchorMax = max;
        // The argument is read while _origin still belongs to the old anchors, so the offset
        // survives the change. Place then updates the origin.
        Place(AnchoredPosition());
    }
}

void UiRect::SetPivot(Vec2 pivot) {
    if (pivot != _pivot) {
        _pivot = pivot;
        Place(AnchoredPosition());
    }
}

// An exact match with _placedAt means that nobody else has moved the node. Otherwise the offset is
// derived from where the node is now: with the origin at (100, 50), a node written to (130, 50)
// gives (30, 0).
Vec2 UiRect::AnchoredPosition() const {
    const Vec2 local = GetNode().LocalPosition();
    return local == _placedAt ? _anchoredPosition : local - _origin;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    if (position != AnchoredPosition() && IsFinite(position)) {
        Place(position);
    }
}

void UiRect::SetAnchoredPosition(Axis axis, float coordinate) {
    Vec2 position = AnchoredPosition();
    Along(position, axis) = coordinate;
    SetAnchoredPosition(position);
}

void UiRect::SetSizeDelta(Vec2 delta) {
    if (delta != _sizeDelta && IsFinite(delta)) {
        _sizeDelta = delta;
        Place(AnchoredPosition());
    }
}

// Takes off the part of the size that the anchors supply: anchors from 0 to 1 in a parent 400 wide
// turn a width of 300 into a delta of -100.
void UiRect::SetSize(Vec2 size) {
    SetSizeDelta(size - ((_anchorMax - _anchorMin) * ParentRect().Size()));
}

void UiRect::SetSize(Axis axis, float length) {
    if (length == Along(_size, axis)) {
        return;
    }
    // Starting from the current delta leaves the other axis untouched.
    Vec2 delta = _sizeDelta;
    Along(delta, axis) = length - Along((_anchorMax - _anchorMin) * ParentRect().Size(), axis);
    SetSizeDelta(delta);
}

// The pivot term makes up for the size delta growing about the pivot. With 10 on the left, 40 in
// total across and a pivot of 0.5, the delta is -40 and the position -10; between anchors 200
// apart the edges then land at 10 and 170.
void UiRect::SetInsets(const Padding& insets) {
    _sizeDelta = -insets.Total();
    Place(Vec2{insets.Left, insets.Bottom} + (_sizeDelta * _pivot));
}

Rect UiRect::LocalRect() const {
    return Rect::FromCorner(-_size * _pivot, _size);
}

std::array<Vec2, 4> UiRect::WorldCorners() const {
    const Affine& toWorld = GetNode().LocalToWorld();
    const auto [min, max] = LocalRect();
    return {toWorld.Point(min), toWorld.Point({min.x, max.y}), toWorld.Point(max), toWorld.Point({max.x, min.y})};
}

Vec2 UiRect::WorldCenter() const {
    return GetNode().TransformPoint(LocalRect().Center());
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    return LocalToScreenOf(GetNode()).Inverse().Point(screenPoint);
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
    return LocalToScreenOf(GetNode()).Point(localPoint);
}

Rect UiRect::ScreenBounds() const {
    return LocalToScreenOf(GetNode()).Bounds(LocalRect());
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const Affine toScreen = LocalToScreenOf(GetNode());
    // A node scaled to nothing has no inverse transform, so it contains no point.
    return toScreen.Determinant() != 0 && LocalRect().Contains(toScreen.Inverse().Point(screenPoint));
}

void UiRect::Awake() {
    Settle();
}

void UiRect::OnEnable() {
    Settle();
}

void UiRect::OnParentChanged() {
    Settle();
}

void UiRect::FindParts() const {
    _parts = UiParts::Find(GetNode());
    _partsFoundAt = ComponentChanges();
}

void UiRect::FindActiveChildren() const {
    _activeChildren.clear();
    for (Node* child : GetNode().Children()) {
        if (child->IsActiveSelf()) {
            const UiRect* rect = child->GetComponent<UiRect>();
            // The pointer leads to parts kept by the child's own rectangle. Any component change
            // makes the list be found again, which refreshes those parts as well.
            _activeChildren.push_back({child, rect ? &rect->Parts() : nullptr});
        }
    }
    _childrenFoundAt = TreeChanges();
    _childPartsFoundAt = ComponentChanges();
}

Rect UiRect::ParentRect() const {
    const Node* parent = GetNode().Parent();
    const UiRect* rect = parent ? parent->GetComponent<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::OriginIn(const Rect& parent) const {
    return parent.Min + (parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot));
}

void UiRect::Settle() {
    // A new parent that left the local position alone counts as keeping the local pose, and so the anchored position.
    _origin = OriginIn(ParentRect());
    // The origin is already the new parent's here, so a node that was moved stays where it is,
    // while one left alone keeps its anchored position and moves with the origin.
    Place(AnchoredPosition());
}

void UiRect::Place(Vec2 anchoredPosition) {
    const Rect parent = ParentRect();
    _anchoredPosition = anchoredPosition;
    _origin = OriginIn(parent);
    _size = ((_anchorMax - _anchorMin) * parent.Size()) + _sizeDelta;
    _placedAt = _origin + _anchoredPosition;
    GetNode().SetLocalPosition(_placedAt);

    // Children depend on this rectangle's local shape and not on where it lies, so a mere move
    // stops here. So does a resize of the parent when the anchors coincide, since the size then
    // stays the same.
    if (LocalRect() == _passedOn) {
        return;
    }
    _passedOn = LocalRect();
    for (const Node* child : GetNode().Children()) {
        if (auto* rect = child->GetComponent<UiRect>()) {
            rect->Place(rect->AnchoredPosition());
        }
    }
}

}  // namespace engine
