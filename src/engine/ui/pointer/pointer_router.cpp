/*
 * Follows each finger from landing to lifting and sends its events to nodes. Every frame a known
 * finger gets a new target, then its hover is updated, then it is pressed or moved, and finally it
 * is either kept or released. Handlers run in the middle of this and may switch the router off or
 * change the nodes, so the state is settled before they are called and checked again afterwards.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer/raycast.h"

namespace engine {
namespace {

/// How far a finger moves before it drags, as a fraction of the screen's height.
constexpr float DragThreshold = 0.01f;

template <class Handler>
Handler* EnabledAs(const Component& component) {
    return component.IsActiveAndEnabled() ? component.As<Handler>() : nullptr;
}

template <class Handler>
Handler* FirstHandlerOn(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* handler = EnabledAs<Handler>(*component)) {
            return handler;
        }
    }
    return nullptr;
}

// Gives the node and not the handler, because `Send` then reaches every enabled handler on it.
// Null when no node up to the root has one.
template <class Handler>
Node* NearestWith(Node* node) {
    while (node && !FirstHandlerOn<Handler>(*node)) {
        node = node->Parent();
    }
    return node;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& node, void (Handler::*hook)(Parameter), const Argument& argument) {
    // By index, since a handler may add components.
    for (size_t index = 0; node && index < node->Components().size(); ++index) {
        if (auto* handler = EnabledAs<Handler>(*node->Components()[index])) {
            Errors::Guard("a pointer handler", [&] { (handler->*hook)(argument); });
        }
    }
}

bool StartsDrag(const Node& dragged, const PointerEvent& event) {
    const auto* handler = FirstHandlerOn<DragHandler>(dragged);
    // On a screen 1000 pixels high, the finger must be more than 10 pixels from where it landed.
    return handler && (!handler->WaitsForThreshold() ||
                       Distance(event.PressPosition, event.Position) > DragThreshold * Screen::Size().y);
}

}  // namespace

PointerRouter& PointerRouter::Get() {
    return PerRun<PointerRouter>();
}

void PointerRouter::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        ReleaseAll();
    }
}

void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) {
        // Asked again for each finger, since a handler of the previous one may have switched input
        // off.
        if (_enabled) {
            Route(touch);
        }
    }
    if (_enabled) {
        RouteWheel();
    }
}

void PointerRouter::Route(const Touch& touch) {
    // The pointer leaves the list while its handlers run, since they may switch the router off.
    Pointer pointer;
    const auto known =
        std::ranges::find(_pointers, touch.Id, [](const Pointer& listed) { return listed.Event.Finger; });
    if (known != _pointers.end()) {
        pointer = *known;
        _pointers.erase(known);
    } else if (touch.Phase != TouchPhase::Began) {
        return;
    }
    const Vec2 delta = touch.Phase == TouchPhase::Began ? Vec2{} : touch.Position - pointer.Event.Position;
    pointer.Event = {touch.Id, touch.Position, delta, touch.StartPosition, TopGraphicAt(touch.Position)};
    // Must come before the press, which takes the hovered node as the pressed one.
    Hover(pointer, NearestWith<PointerHandler>(pointer.Event.Target.Get()));

    if (touch.Phase == TouchPhase::Began) {
        Press(pointer);
    } else if (delta != Vec2{}) {
        Move(pointer);
    }
    // If a handler has switched input off, `ReleaseAll` did not see this pointer, as it was out of
    // the list. It is released here instead, without a click.
    if (touch.InContact() && _enabled) {
        _pointers.push_back(pointer);
    } else {
        Release(pointer, _enabled && touch.Phase == TouchPhase::Ended);
    }
}

void PointerRouter::Press(Pointer& pointer) {
    pointer.Pressed = pointer.Hovered;
    // The node to drag is settled on landing and stays the same wherever the finger goes.
    pointer.Dragged = NearestWith<DragHandler>(pointer.Event.Target.Get());
    _currentSelected = NearestWith<Control>(pointer.Event.Target.Get());
    OnPress.Fire(pointer.Event);
    Send(pointer.Pressed, &PointerHandler::OnPointerDown, pointer.Event);
    Send(pointer.Dragged, &DragHandler::OnGrab, pointer.Event);
}

void PointerRouter::Move(Pointer& pointer) {
    if (!pointer.IsDragging) {
        if (!pointer.Dragged || !StartsDrag(*pointer.Dragged, pointer.Event)) {
            return;
        }
        pointer.IsDragging = true;
        // A drag on another node takes the press over. `Pressed` is emptied as the up is sent, so
        // the release sends no second one. When both are the same node, its up waits for the
        // release.
        if (pointer.Pressed != pointer.Dragged) {
            Send(std::exchange(pointer.Pressed, nullptr), &PointerHandler::OnPointerUp, pointer.Event);
        }
        Send(pointer.Dragged, &DragHandler::OnBeginDrag, pointer.Event);
    }
    Send(pointer.Dragged, &DragHandler::OnDrag, pointer.Event);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
    Send(pointer.Pressed, &PointerHandler::OnPointerUp, pointer.Event);
    if (pointer.IsDragging) {
        // A finger that dragged never clicks, even if it lifts over the node that it pressed.
        Send(pointer.Dragged, &DragHandler::OnEndDrag, pointer.Event);
    } else if (mayClick && pointer.Pressed == pointer.Hovered) {
        Send(pointer.Pressed, &PointerHandler::OnPointerClick, pointer.Event);
    }
    Hover(pointer, nullptr);
}

void PointerRouter::Hover(Pointer& pointer, Node* node) {
    if (pointer.Hovered.Get() != node) {
        // The new node is stored before the old one hears of the exit.
        Send(std::exchange(pointer.Hovered, node), &PointerHandler::OnPointerExit, pointer.Event);
        Send(pointer.Hovered, &PointerHandler::OnPointerEnter, pointer.Event);
    }
}

void PointerRouter::RouteWheel() {
    if (Input::Wheel() != 0) {
        Send(NearestWith<WheelHandler>(TopGraphicAt(Input::CursorPosition())), &WheelHandler::OnWheel, Input::Wheel());
    }
}

void PointerRouter::ReleaseAll() {
    // The list is emptied before any handler runs, so switching off again from within one finds
    // nothing left to release.
    for (Pointer& pointer : std::exchange(_pointers, {})) {
        Release(pointer, false);
    }
}

}  // namespace engine
