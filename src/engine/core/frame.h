#pragma once

#include "engine/core/event.h"

namespace engine {

/// The phases of a frame, in order. Those from `FixedUpdate` to `FixedWaiters` run once for each fixed step.
enum class Phase {
    Begin,         ///< Finished background work is handed back.
    Devices,       ///< Input is gathered.
    FixedUpdate,   ///< The components' `FixedUpdate` hooks.
    Solve,         ///< The physics step.
    Contacts,      ///< Contact and trigger events.
    FixedWaiters,  ///< Tasks that wait for the step.
    Interact,      ///< The interface toolkit takes its input.
    Update,        ///< The components' `Update` hooks.
    Tasks,         ///< Tasks and routines.
    Tweens,
    Animate,      ///< Animators and particles.
    Interpolate,  ///< Bodies set where they are drawn.
    LateUpdate,   ///< The components' `LateUpdate` hooks.
    LateWaiters,  ///< Tasks that wait for the late update.
    Destruction,
    Layout,  ///< The interface is laid out, ready to be drawn.
    End,
};

/// Where the engine's modules join the frame. The game uses component hooks and tasks instead.
class Frame {
public:
    static Event<>& On(Phase phase);
};

}  // namespace engine
