/*
 * Hands the functions preset of the object's data to the interactable parts that its keeper finds;
 * without a preset the menus stay as they are.
 */
#include "game/functions_tools/functions/object_data_initializer.h"

#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {

void ObjectDataInitializer::Start() {
    const auto& preset = objectData->ObjectData->FunctionsPreset;
    if (!preset) {
        return;
    }
    for (InteractableObject* part : Keeper()->GetAllComponentsOfType<InteractableObject>(true)) {
        part->ReceiveFunctions(*preset);
    }
}

}  // namespace plonx
