#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

struct Touch;

/// Turns each frame's fingers into the presses, clicks and drags of the graphics under them, before the updates.
class PointerRouter final : public Object {
public:
    static PointerRouter& Get();

    /// Raised for every finger that lands, on a graphic or not, before its handlers hear of it.
    Event<const PointerEvent&> OnPress;

    bool IsEnabled() const { return _enabled; }
    /// The switch for all toolkit input. Switching off ends the presses under way, without clicks.
    void SetEnabled(bool enabled);

    /// Called once a frame by the toolkit.
    void Route();

    /// The control that was pressed last, until a press lands elsewhere; null when that press hit no control.
    Node* CurrentSelected() const { return _currentSelected.Get(); }

private:
    struct Pointer {
        PointerEvent Event;
        Ref<Node> Hovered;
        Ref<Node> Pressed;
        Ref<Node> Dragged;
        bool IsDragging = false;
    };

    void Route(const Touch& touch);
    void Press(Pointer& pointer);
    static void Move(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);
    static void Hover(Pointer& pointer, Node* node);
    static void RouteWheel();
    void ReleaseAll();

    std::vector<Pointer> _pointers;
    Ref<Node> _currentSelected;
    bool _enabled = true;
};

}  // namespace engine
