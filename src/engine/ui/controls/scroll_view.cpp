/*
 * Scrolls by setting the content's anchored position, between limits that `LimitsOf` works out
 * anew from the current sizes. Drags, the wheel and the bars move the content as their events
 * arrive. `Advance` then measures the speed of a dragged axis or lets the content coast, brings
 * the bars up to date and reports a changed position. `_pulledTo` follows the finger without
 * resistance, while the content shows the resisted position.
 */
#include "engine/ui/controls/scroll_view.h"

#include <array>

#include "engine/scene/node.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr std::array Axes = {Axis::Horizontal, Axis::Vertical};

// Rates of exponential decay, in 1/s.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 30;
constexpr float SpringRate = 14;
constexpr float VelocityMemory = 25;

/// Slower than this, in units a second, the content is at rest.
constexpr float RestSpeed = 4;
/// Nearer than this, in units, the content is at an end.
constexpr float RestDistance = 0.1f;
/// How much of a pull past an end the content follows at first.
constexpr float Give = 0.5f;
constexpr float SmallestHandle = 0.08f;

// Two steps of 0.01 s shrink a value as much as one of 0.02 s, so the decay does not depend on the
// frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// The stretch that a pull gives. It never reaches the length of the view.
float Resisted(float pull, float viewLength) {
    // In a view of 100, a pull of 100 gives 50 / 1.5 = 33 and one of 1000 gives 500 / 6 = 83. The
    // sign is kept, and the floor of 1 avoids dividing by 0 for an empty view.
    return pull * Give / (1 + (std::abs(pull) * Give / std::max(1.0f, viewLength)));
}

}  // namespace

float ScrollView::Limits::Excess(float position) const {
    // Between -100 and 0, a position of 20 gives 20, -130 gives -30 and -50 gives 0.
    return position - Clamp(position, Low, High);
}

Vec2 ScrollView::NormalizedPosition() const {
    // An axis on which the content fits keeps these values, the left and the top.
    Vec2 normalized{0, 1};
    for (const Axis axis : Axes) {
        if (const Limits limits = LimitsOf(axis); limits.High > limits.Low) {
            // `High` stands for 0: there the content's left or bottom edge lies on the viewport's,
            // and it moves down or left to show the rest.
            Along(normalized, axis) = InverseLerp(limits.High, limits.Low, Position(axis));
        }
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The limits come from the sizes, so a pending layout would put the content in the wrong
    // place.
    UpdateLayout();
    PlaceAt(Axis::Horizontal, position.x);
    PlaceAt(Axis::Vertical, position.y);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    UpdateLayout();
    PlaceAt(axis, position);
}

void ScrollView::UpdateLayout() {
    // The viewport's own size may come from a layout further up.
    engine::UpdateLayout(GetNode().Root());
    if (!GetNode().IsActiveInHierarchy()) {
        engine::UpdateLayout(GetNode());
    }
}

void ScrollView::OnGrab(const PointerEvent& /*event*/) {
    StopMotion();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // A second finger does not take over a drag.
    if (!_finger) {
        _finger = event.Finger;
        _lastPosition = Content->AnchoredPosition();
        for (const Axis axis : Axes) {
            // Content caught past an end gets the pull that roughly explains its stretch, so that
            // it does not jump: 10 past the end becomes a pull of 20, which `Resisted` turns into
            // 9.1 in a view of 100.
            Along(_pulledTo, axis) = Position(axis) + (LimitsOf(axis).Excess(Position(axis)) * ((1 / Give) - 1));
        }
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.Finger) {
        return;
    }
    const Vec2 moved = Viewport->ScreenToLocal(event.Position) - Viewport->ScreenToLocal(event.Position - event.Delta);
    for (const Axis axis : Axes) {
        if (Scrolls(axis)) {
            const float pulledTo = Along(_pulledTo, axis) += Along(moved, axis);
            const float excess = LimitsOf(axis).Excess(pulledTo);
            // The nearest end plus the resisted stretch: pulled 30 past the end of a view of 100,
            // the content goes 15 / 1.15 = 13 past it.
            Content->SetAnchoredPosition(axis, pulledTo - excess + Resisted(excess, Along(Viewport->Size(), axis)));
            _maySpring = true;
        }
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger == event.Finger) {
        _finger.reset();
    }
}

void ScrollView::OnWheel(float notches) {
    // A lock of both axes is meant for fingers. The wheel then goes by the direction in which there is more to see.
    const Limits upright = LimitsOf(Axis::Vertical);
    const bool isUpright = Vertical || (!Horizontal && upright.High - upright.Low > RestDistance);
    const Axis axis = isUpright ? Axis::Vertical : Axis::Horizontal;
    // Towards the player shows what is further down, or further right.
    const float wanted = Position(axis) + (notches * WheelSensitivity * (isUpright ? -1.0f : 1.0f));
    // The wheel stops at the end, without a stretch.
    Content->SetAnchoredPosition(axis, wanted - LimitsOf(axis).Excess(wanted));
    StopMotion();
}

void ScrollView::Awake() {
    UiSystem::Get().Add(*this);
    for (const Axis axis : Axes) {
        if (const auto& bar = BarOf(axis)) {
            bar->OnValueChanged.Subscribe(this, [this, axis](float value) { PlaceAt(axis, value); });
        }
    }
}

void ScrollView::OnDisable() {
    _finger.reset();
    _maySpring = false;
    StopMotion();
}

void ScrollView::Advance(float seconds) {
    bool isMoving = IsDragging();
    for (const Axis axis : Axes) {
        // Without inertia the speed goes as soon as the finger does.
        if (!Scrolls(axis) || (!Inertia && !IsDragging())) {
            Along(Velocity, axis) = 0;
        }
        // In the other branch `Coast` stands before the `||`, or an axis that moves would keep the
        // next one from being advanced.
        if (IsDragging() && Scrolls(axis)) {
            MeasureFling(axis, seconds);
        } else {
            // Also on a locked axis, or content that shrinks meanwhile would be left out of view.
            isMoving = Coast(axis, seconds) || isMoving;
        }
        UpdateBar(axis);
    }
    // Once at rest, content that a change of size leaves past an end is put back at once instead
    // of springing.
    _maySpring = _maySpring && isMoving;
    _lastPosition = Content->AnchoredPosition();
    // `_reported` starts empty, so the first frame reports too.
    if (const Vec2 position = NormalizedPosition(); position != _reported) {
        _reported = position;
        OnValueChanged.Fire(position);
    }
}

void ScrollView::MeasureFling(Axis axis, float seconds) {
    if (seconds > 0) {
        const float speed = (Position(axis) - Along(_lastPosition, axis)) / seconds;
        // At 60 frames a second the old velocity keeps a weight of exp(-25 / 60), about 0.66, so a
        // single uneven frame does not decide the fling.
        Along(Velocity, axis) = Mix(speed, Along(Velocity, axis), Decay(VelocityMemory, seconds));
    }
}

bool ScrollView::Coast(Axis axis, float seconds) {
    float& speed = Along(Velocity, axis);
    const float position = Position(axis) + (speed * seconds);
    const float excess = LimitsOf(axis).Excess(position);
    // At 60 frames a second a stretch of 10 shrinks to 7.9 in one frame. Without `_maySpring` the
    // content goes straight to the end.
    float stretch = _maySpring ? excess * Decay(SpringRate, seconds) : 0;
    if (std::abs(stretch) < RestDistance) {
        stretch = 0;
    }
    speed *= Decay(excess == 0 ? Friction : FrictionPastEnd, seconds);
    if (std::abs(speed) < RestSpeed) {
        speed = 0;
    }
    Content->SetAnchoredPosition(axis, position - excess + stretch);
    return speed != 0 || stretch != 0;
}

void ScrollView::UpdateBar(Axis axis) {
    const auto& bar = BarOf(axis);
    if (!bar) {
        return;
    }
    const Limits limits = LimitsOf(axis);
    const float hidden = limits.High - limits.Low;
    bar->GetNode().SetActive(hidden > RestDistance);
    if (hidden > RestDistance) {
        const float shown = Along(Viewport->Size(), axis);
        // A view of 300 that hides 900 gets a handle of 300 / 1200 = 0.25.
        bar->SetHandleSize(std::max(SmallestHandle, shown / (shown + hidden)));
        // Silently, since a notification would come back through `PlaceAt` and stop the motion.
        bar->SetValueSilently(Along(NormalizedPosition(), axis));
    }
}

ScrollView::Limits ScrollView::LimitsOf(Axis axis) const {
    const Rect view = Viewport->LocalRect();
    const float length = Along(Content->Size() * Vec2(Content->GetNode().LocalScale()), axis);
    const float pivot = Along(Content->Pivot(), axis);
    // Stretched anchors count as the one point between them that the pivot picks.
    const float anchor = Mix(Along(Content->AnchorMin(), axis), Along(Content->AnchorMax(), axis), pivot);
    const float viewLength = Along(view.Size(), axis);
    // Here the content's left or bottom edge lies on the viewport's.
    const float flush = (length * pivot) - (viewLength * anchor);
    if (length > viewLength) {
        // Content of 300 in a view of 100, with pivot and anchor at 1, has a `flush` of 200 and
        // moves between 0, its top or right end, and 200.
        return {flush - (length - viewLength), flush};
    }
    // Both limits are equal, so content that fits has one place: a pivot of 0 puts it at the left
    // or bottom, 0.5 in the middle.
    const float rest = viewLength * (pivot - anchor);
    return {rest, rest};
}

float ScrollView::Position(Axis axis) const {
    return Along(Content->AnchoredPosition(), axis);
}

void ScrollView::PlaceAt(Axis axis, float normalized) {
    const Limits limits = LimitsOf(axis);
    Content->SetAnchoredPosition(axis, std::lerp(limits.High, limits.Low, Clamp01(normalized)));
    Along(Velocity, axis) = 0;
    // A drag under way goes on from here; otherwise its next move would throw the content back.
    Along(_pulledTo, axis) = Position(axis);
}

}  // namespace engine
