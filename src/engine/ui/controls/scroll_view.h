#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/alignment.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/ui_part.h"

namespace engine {

class Scrollbar;

/// Moves a content rectangle within a viewport by drags and the wheel, with inertia and springy ends, on
/// unscaled time. Content that is smaller than the viewport rests where its pivot says.
class ScrollView : public UiPart, public DragHandler, public WheelHandler {
public:
    /// The content's parent, which usually has a `ClipMask`.
    Ref<UiRect> Viewport;
    Ref<UiRect> Content;
    /// Optional. Each is hidden while the content fits.
    Ref<Scrollbar> HorizontalBar;
    Ref<Scrollbar> VerticalBar;
    /// The axes that follow a finger. They may be switched during a drag.
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    /// Units to one notch of the wheel.
    float WheelSensitivity = 96;
    /// In units a second.
    Vec2 Velocity{};

    /// Raised with the normalized position, at the end of a frame in which it changed.
    Event<Vec2> OnValueChanged;

    /// From 0 at the left and the bottom of the content to 1 at its right and its top. Setting it brings the
    /// layout up to date first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    void StopMotion() { Velocity = {}; }
    bool IsDragging() const { return _finger.has_value(); }
    /// Completes the layout of the content now.
    void UpdateLayout();

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    /// A class that overrides one of these calls it too.
    void Awake() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    /// The anchored positions between which the content may rest.
    struct Limits {
        float Low;
        float High;

        /// How far a position lies beyond them, with its sign.
        float Excess(float position) const;
    };

    /// Runs after the frame's layout.
    void Advance(float seconds);
    void MeasureFling(Axis axis, float seconds);
    /// Tells whether the content is still moving.
    bool Coast(Axis axis, float seconds);
    void UpdateBar(Axis axis);
    Limits LimitsOf(Axis axis) const;
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? Horizontal : Vertical; }
    const Ref<Scrollbar>& BarOf(Axis axis) const { return axis == Axis::Horizontal ? HorizontalBar : VerticalBar; }
    float Position(Axis axis) const;
    void PlaceAt(Axis axis, float normalized);

    std::optional<int> _finger;
    /// Where the content would be if the ends did not resist.
    Vec2 _pulledTo{};
    Vec2 _lastPosition{};
    std::optional<Vec2> _reported;
    /// Whether a finger or a fling, rather than a change of size, may have put the content past an end.
    bool _maySpring = false;
};

}  // namespace engine
