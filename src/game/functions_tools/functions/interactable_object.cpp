/*
 * Fills the menu of one part of an object and narrows it to what suits the object's vital state.
 * Functions pile up over several calls, while the groups of the last call replace the earlier
 * ones.
 */
#include "game/functions_tools/functions/interactable_object.h"

#include "game/common/utilities/extensions.h"
#include "game/objects/object_controller.h"

namespace plonx {

void InteractableObject::Initialize(const FunctionDataList& functionDataList,
                                    FunctionWrapperList functionWrapperDataList) {
    for (const FunctionDataPtr& function : functionDataList) {
        AddFunction(function);
    }
    _supportedWrapperFunctionsData = std::move(functionWrapperDataList);
}

void InteractableObject::ReceiveFunctions(const ObjectFunctionsPreset& preset) {
    Initialize(preset.ObjectFunctions, preset.WrapperOverObjectFunctions);
}

void InteractableObject::AddFunction(const FunctionDataPtr& functionData) {
    // Compares pointers, so two assets of the same class both stay in the menu.
    if (!Contains(_supportedFunctionsData, functionData)) {
        _supportedFunctionsData.push_back(functionData);
    }
}

FunctionDataList InteractableObject::GetValidFunctions() {
    return FunctionsUtils::ValidFunctions(_supportedFunctionsData, GetIsDeadStatus());
}

bool InteractableObject::GetIsDeadStatus() {
    // Looked up on each call. Without a keeper or a controller the part counts as alive, so
    // functions meant for the dead are left out.
    const auto* controller = Keeper() ? Keeper()->TryToGetFirstComponentOfTypeInRoot<ObjectController>(true) : nullptr;
    return controller && controller->IsDead();
}

}  // namespace plonx
