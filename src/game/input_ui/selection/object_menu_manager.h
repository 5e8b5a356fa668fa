#pragma once

#include "engine/injection/signal_bus.h"
#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

/// Turns each accepted finger that lands in the world into a press on an object, or else into an empty click.
class ObjectMenuManager final : public Object {
public:
    ObjectMenuManager(SignalBus& signalBus, IntersectionHandler& intersectionHandler);

    /// Whether the finger is on an object, and on nothing of the interface.
    static bool ClickOnInteractableObjects(const IntersectionsData& data);

private:
    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& data);

    SignalBus& _signalBus;
};

}  // namespace plonx
