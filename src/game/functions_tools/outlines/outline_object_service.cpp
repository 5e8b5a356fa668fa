/*
 * Puts outlines on the nodes of selected components and switches them. Setting up makes an outline
 * where a node has none, while the other methods look one up and leave an object without it alone.
 * The methods that take a list work on the node of each component itself, and those that take an
 * interactable part go through its keeper to the root of the object.
 */
#include "game/functions_tools/outlines/outline_object_service.h"

#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/outlines/object_outline.h"

namespace plonx {

void OutlineObjectService::SetupOutlines(const SelectedRoots& components) {
    for (const Ref<Component>& component : components) {
        if (component) {
            auto& outline = component->GetNode().EnsureComponent<ObjectOutline>();
            // The settings are handed over on every call and before the switch, so a newly made
            // outline has them when it is turned on.
            outline.Initialize(_objectOutlineSettingsData);
            outline.ChangeOutlineEnabledState(true);
        }
    }
}

void OutlineObjectService::DisableCoupleOutlines(const SelectedRoots& components) {
    for (const Ref<Component>& component : components) {
        // An empty reference in the list counts as a node without an outline, and is passed over.
        if (auto* outline = component ? component->GetNode().GetComponent<ObjectOutline>() : nullptr) {
            outline->ChangeOutlineEnabledState(false);
        }
    }
}

ObjectOutline* OutlineObjectService::GetOutline(InteractableObject* interactableObject) {
    BaseComponentsKeeper* keeper = KeeperOf(interactableObject);
    return keeper ? keeper->GetRoot().GetNode().GetComponent<ObjectOutline>() : nullptr;
}

void OutlineObjectService::UpdateOutline(InteractableObject* interactableObject) const {
    if (ObjectOutline* outline = GetOutline(interactableObject)) {
        outline->UpdateOutline();
    }
}

void OutlineObjectService::ChangeOutlineEnabledState(bool state, InteractableObject* interactableObject) const {
    if (ObjectOutline* outline = GetOutline(interactableObject)) {
        outline->ChangeOutlineEnabledState(state);
    }
}

}  // namespace plonx
