/*
 * Animates an attention dot through endless routines that `Start` launches: the ripple, the
 * optional ring blink and the optional edge watchers. `PinToTheEdge` raises `_stateRedDot`, and
 * `Update` holds the images at the edge while it is set. Both watchers share `_positionForHide`,
 * read as a height by one and as a horizontal position by the other.
 */
#include "game/tutorial/dots/red_dot_component.h"

#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/tutorial/dots/red_dot_placement.h"

namespace plonx {
namespace {
constexpr Color RippleColor{1, 0, 0, 0.5f};
}

UiRect& RedDotComponent::PositionForHand() const {
    for (UiRect* rect : _dot->GetNode().GetComponentsInChildren<UiRect>()) {
        // The search can return the dot's own rectangle too, which is passed over; it serves as
        // the fallback when there is no child.
        if (&rect->GetNode() != &_dot->GetNode()) {
            return *rect;
        }
    }
    return UiRect::Of(_dot->GetNode());
}

void RedDotComponent::SetGraphicsVisible(bool isVisible) const {
    if (_elipse) {
        _elipse->GetNode().SetActive(isVisible);
    }
    if (_panel) {
        _panel->SetActive(isVisible);
    }
}

void RedDotComponent::SetStateDot(bool isActive) {
    // A failure is logged and goes no further, so one broken dot does not interrupt its caller.
    try {
        SetGraphicsVisible(isActive);
        _state = isActive;
        if (isActive) {
            OpenAnimation();
        }
    } catch (const std::exception& error) {
        Log::Error("An attention dot could not change: {}", error.what());
    }
}

void RedDotComponent::SetVisibleState(bool isVisible) {
    // The new value is stored before the event fires, so listeners that ask `IsVisibleDot` see it,
    // and setting the same value again raises nothing.
    if (std::exchange(_isVisibleDot, isVisible) != isVisible) {
        RedDotUpdateStatus().Fire();
    }
}

UiRect& RedDotComponent::GetTransformDot() const {
    return UiRect::Of(*_panel);
}

void RedDotComponent::Start() {
    _openAnimation = MakeOpenTween();
    if (_elipse) {
        _elipse->Color.A = 0.7f;
    }
    // Both halves of the ripple get the same delay and last one second, so the image has faded out
    // by the time it is fully grown.
    RippleScale(_secondDot, RippleDelay);
    RippleFade(_secondDot, RippleDelay);
    if (_maskForDot) {
        PinToTheEdge();
    }
    if (_maskForDotX) {
        HideBeyondTheEdge();
    }
    if (EnableBlick) {
        Blink(RippleDelay);
    }
    // The dot counts as visible from here on, not from the moment it is created.
    SetVisibleState(true);
}

void RedDotComponent::Update() {
    if (!_stateRedDot) {
        return;
    }
    for (UiImage* image : {_dot.Get(), _secondDot.Get()}) {
        if (image) {
            Node& node = image->GetNode();
            // Only the height is overwritten, so the images still follow the element sideways.
            node.SetPosition({node.Position().x, _positionForHide});
        }
    }
}

Tween RedDotComponent::MakeOpenTween() const {
    return TweenScale(*_panel, Vec3(1), 1).SetEase(Ease::OutElastic);
}

void RedDotComponent::OpenAnimation() {
    // The scale must be zero before the tween to 1 is made, or there would be nothing to grow
    // from.
    _panel->SetLocalScale(Vec3(0));
    _openAnimation = MakeOpenTween();
}

Routine RippleScale(Ref<UiImage> ripple, float delay) {
    Node& node = ripple->GetNode();
    node.SetLocalScale(Vec3(1));
    while (true) {
        co_await RealSeconds(delay);
        TweenScale(node, Vec3(3, 3, 1), 1).SetEase(Ease::InOutQuint);
        // The last ripple left the scale at 3, so it is put back for the new one. The one-second
        // tween ends before the next two-second wait does; a delay below one second would make
        // ripples overlap.
        node.SetLocalScale(Vec3(1));
    }
}

Routine RippleFade(Ref<UiImage> ripple, float delay) {
    ripple->Color = RippleColor;
    while (true) {
        co_await RealSeconds(delay);
        TweenAlpha(*ripple, 0, 1).SetEase(Ease::InOutQuint);
        ripple->Color = RippleColor;
    }
}

void RedDotComponent::CreatePlacement() {
    auto* placement = GetNode().GetComponent<RedDotPlacement>();
    if (!placement) {
        placement = &GetNode().AddComponent<RedDotPlacement>();
    }
    placement->FromReddot(_elipse.Get(), id, TargetName, redDotLevel, _positionForHide);
}

Routine RedDotComponent::Blink(float delay) {
    // A ring handed over through `SetCircle` during this frame is still picked up.
    co_await NextFrame();
    if (!_elipse) {
        co_return;
    }
    UiRect& ring = UiRect::Of(_elipse->GetNode());
    ring.SetSizeDelta({0, 0});
    while (true) {
        co_await RealSeconds(delay);
        TweenSizeDelta(ring, {1600, 1600}, 1.5f).SetEase(Ease::OutQuint);
        ring.SetSizeDelta({0, 0});
    }
}

Routine RedDotComponent::PinToTheEdge() {
    while (true) {
        // Both comparisons are strict, so a height exactly at the edge changes nothing. With the
        // edge at 5, a height of 6 pins the dot, 4 releases it, and 5 keeps it as it was.
        co_await Until([this] { return WorldY() > _positionForHide; });
        _stateRedDot = true;
        co_await Until([this] { return WorldY() < _positionForHide; });
        SetDotsActive(true);
        _stateRedDot = false;
        // `Update` moved the images away from their layout position, so they go back to their
        // anchors once the pin is off.
        for (UiImage* image : {_dot.Get(), _secondDot.Get()}) {
            UiRect::Of(image->GetNode()).SetAnchoredPosition({0, 0});
        }
    }
}

Routine RedDotComponent::HideBeyondTheEdge() {
    while (true) {
        co_await Until([this] { return WorldX() < _positionForHide; });
        SetDotsActive(false);
        co_await Until([this] { return WorldX() > _positionForHide; });
        SetDotsActive(true);
    }
}

void RedDotComponent::SetDotsActive(bool isActive) const {
    _dot->GetNode().SetActive(isActive);
    _secondDot->GetNode().SetActive(isActive);
}

float RedDotComponent::WorldX() const {
    return GetNode().Position().x;
}

float RedDotComponent::WorldY() const {
    return GetNode().Position().y;
}

}  // namespace plonx
