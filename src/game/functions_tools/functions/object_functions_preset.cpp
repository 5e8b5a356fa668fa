/*
 * Narrows a menu group's functions to those that suit the target's present dead or alive status.
 */
#include "game/functions_tools/functions/object_functions_preset.h"

#include "game/functions_tools/functions/interactable_object.h"

namespace plonx {

FunctionDataList FunctionDataWrapper::GetValidFunctions(InteractableObject& target) const {
    return FunctionsUtils::ValidFunctions(ObjectFunctions, target.GetIsDeadStatus());
}

}  // namespace plonx
