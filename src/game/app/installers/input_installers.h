#pragma once

#include "game/common/prelude.h"

namespace plonx {

class HandDataUpdater;
class InputHandler;
class IntersectionHandler;
class SelectionInput;

/// Binds a location's fingers, its selection box and the arbiter of its gestures.
struct InputHandlerInstaller {
    InputHandler& _inputHandler;
    SelectionInput& _selectionInput;

    void Install(Container& container) const;
};

/// Binds what tells a location what its fingers touch.
struct IntersectionHandlerInstaller {
    IntersectionHandler& _intersectionHandler;

    void Install(Container& container) const;
};

/// Binds a location's link to the player's hand.
struct HandDataUpdaterInstaller {
    HandDataUpdater& _handDataUpdater;

    void Install(Container& container) const;
};

/// Binds a location's selection, and what turns a finger into one.
struct SelectionInstaller {
    void Install(Container& container) const;
};

/// Binds the rem of a location's interface.
struct UiServicesInstaller {
    void Install(Container& container) const;
};

}  // namespace plonx
