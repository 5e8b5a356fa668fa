/*
 * Makes name labels from a prefab and places them. Create wakes a label under the target's keeper
 * and initializes it, then hangs it on a ragdoll's name container or, through PlaceOnTop, above
 * the object's bounds. A label rebuilt from a save is also told to repeat PlaceOnTop when it
 * starts.
 */
#include "game/functions_tools/names/name_panel_factory.h"

#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/names/object_name_container.h"
#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/objects/geometry/spawnable_object_bounds.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/component_factory.h"

namespace plonx {

ObjectNamePanel* NamePanelFactory::Create(BaseObjectComponent& target,
                                          std::shared_ptr<AddNameFunctionData> initializationModel,
                                          std::shared_ptr<ObjectNameRuntimeModel> runtimeModel) {
    // It wakes right below the target's keeper, so that this one lists and saves it wherever it hangs afterwards.
    BaseComponentsKeeper& keeper = *target.Keeper();
    // This is noted before runtimeModel is moved from, after which the pointer would be null in
    // either case.
    const bool isRebuilt = runtimeModel != nullptr;
    Node& label = Instantiate(_tools.NamePanelPrefab, keeper.GetNode());
    auto& panel = label.RequireComponent<ObjectNamePanel>();
    panel.SetKeeperRuntime(keeper);
    panel.SetTarget(keeper);
    panel.Initialize(std::move(initializationModel), std::move(runtimeModel));

    const auto* root = target.FindAtRoot<ObjectController>();
    if (root && root->IsRagdoll()) {
        label.SetParent(&GetObjectNameContainerTransform(target), Keep::LocalPose);
        // The label keeps its local pose under the new parent, so the model's offset is added to
        // the position it already had.
        label.SetLocalPosition(label.LocalPosition() + Vec2(panel.CurrentInitializationModel()->OffsetField));
        return &panel;
    }
    PlaceOnTop(panel, target);
    if (isRebuilt) {
        panel.PlaceWhenStarted(*this, target);
    }
    return &panel;
}

void NamePanelFactory::PlaceOnTop(ObjectNamePanel& panel, BaseObjectComponent& target) const {
    const auto* interactable = target.FindAtRoot<InteractableObject>();
    Node& anchor = interactable ? interactable->GetNode() : target.Keeper()->GetRoot().GetNode();
    Node& label = panel.GetNode();
    label.SetParent(&anchor, Keep::LocalPose);
    // Setting the world position first discards the earlier place, so a second call for a rebuilt
    // label does not add the offset twice. The offset itself counts in the anchor's space.
    label.SetPosition(GetObjectTopPoint(target, anchor));
    label.SetLocalPosition(label.LocalPosition() + Vec2(panel.CurrentInitializationModel()->OffsetField));
}

Node& NamePanelFactory::GetObjectNameContainerTransform(const BaseObjectComponent& part) {
    const auto* container = part.GetNode().GetComponentInChildren<ObjectNameContainer>();
    return container ? container->GetNode() : part.GetNode();
}

Vec2 NamePanelFactory::GetObjectTopPoint(BaseObjectComponent& target, const Node& anchor) const {
    auto* bounds = target.FindAtRoot<SpawnableObjectBounds>();
    if (!bounds) {
        bounds = &_componentFactory.SpawnObjectBoundsComponentToTarget(target, true);
    }
    // Existing bounds are initialized again too, because a rebuilt label asks once more after the
    // object has its pieces back.
    bounds->Initialize(target.Keeper()->GetRoot());
    const float height = bounds->GetObjectBoundsBySpriteRenderers(&anchor).Local.Max.y;
    // An anchor at (2, 3) with its up axis at (0, 1) and a height of 1.5 gives (2, 4.5). Without a
    // finite height the label sits at the anchor itself.
    return anchor.Position() + anchor.Up() * (IsFinite(height) ? height : 0);
}

}  // namespace plonx
