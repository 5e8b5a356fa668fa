#pragma once

#include <memory>

#include "authored/catalogue/functions/menu_kind.h"
#include "game/functions_tools/functions/object_functions_preset.h"

namespace engine {
class Node;
}

namespace plonx {

using FunctionsPresetPtr = std::shared_ptr<ObjectFunctionsPreset>;

/// The menu of a template's tree: those functions of its kind that the tree has the parts for.
ObjectFunctionsPreset ComposeMenu(MenuKind kind, Node& root);

/// The menu of a rope, a nail or a wire.
FunctionsPresetPtr ToolFunctions();

/// What the joystick window offers a character: the drawing order first and its animations second.
FunctionsPresetPtr JoystickCharacterFunctions();

/// The menus of several selected objects, with and without a function that activates them.
FunctionsPresetPtr MultiselectFunctions();
FunctionsPresetPtr MultiselectFunctionsWithoutActivation();

}  // namespace plonx
