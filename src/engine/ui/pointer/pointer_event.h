#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Node;

/// One finger as the toolkit sees it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// The `Touch::Id` of the finger.
    int Finger = 0;
    Vec2 Position{};
    /// The movement in this frame.
    Vec2 Delta{};
    Vec2 PressPosition{};
    /// The topmost graphic under the finger, if any.
    Ref<Node> Target;
};

/// For a component that wants presses. A press goes to the enabled handlers of the nearest node, at or above the
/// graphic that was hit, that has any.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down: when the finger lifts, when a drag above takes it over, or when input is switched off.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Follows the up when the finger lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// For a component that wants drags. It is found as a `PointerHandler` is, and may lie above the pressed one.
class DragHandler {
public:
    /// False begins the drag at the first movement instead of after a few pixels.
    virtual bool WaitsForThreshold() const { return true; }
    /// A finger came down that may go on to drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// For a component that wants the wheel while the mouse is over it.
class WheelHandler {
public:
    /// Positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace engine
