/*
 * Makes a glow from the prefab and hangs it on the target, so that it moves along with its parent
 * node.
 */
#include "game/functions_tools/glow/glow_light_factory.h"

#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/ragdolls/ragdoll_controller.h"

namespace plonx {

GlowLight* GlowLightFactory::Create(BaseObjectComponent& target,
                                    std::shared_ptr<GlowLightFunctionData> initializationModel,
                                    std::shared_ptr<GlowLightRuntimeModel> runtimeModel) {
    const auto* ragdoll = FirstInObject<RagdollController>(&target);
    // A ragdoll's follow point takes precedence over the target's own node, and the search for the
    // ragdoll covers the whole object, not just its root.
    Node& parent = ragdoll ? ragdoll->GetFollowPoint() : target.GetNode();
    auto& glow = Instantiate(_tools.GlowLightPrefab, parent).RequireComponent<GlowLight>();
    glow.Initialize(std::move(initializationModel), std::move(runtimeModel));
    return &glow;
}

}  // namespace plonx
