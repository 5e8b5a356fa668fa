/*
 * Spawns one catalogue object at a place relative to the releasing part, and sizes it by the
 * releaser's multiplier. Without a container, or when the spawner fails, the result is null, which
 * callers must check.
 */
#include "game/objects/destruction/setting_for_instantiate.h"

#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"

namespace plonx {

ObjectController* SettingForInstantiate::Spawn(ObjectsSpawner& spawner, BaseObjectComponent& releaser,
                                               bool registerInTracker) const {
    if (!ObjectDataContainer) {
        return nullptr;
    }
    const Node& origin = releaser.GetNode();
    // The offset goes through the node's transform, while the angles simply add up: 90 on the node
    // and 30 here give 120.
    const Placement where{.Position = origin.TransformPoint(LocalPosition),
                          .Rotation = origin.Rotation() + LocalRotation};
    ObjectController* piece = spawner.TryToSpawnByObjectData(ObjectDataContainer->ObjectData,
                                                             {.RegisterInTracker = registerInTracker, .Where = where});
    if (!piece) {
        return nullptr;
    }
    piece->GetNode().SetLocalScale(LossyScale);
    const auto* releaserScale = releaser.FindSibling<ObjectScaleController>();
    if (auto* scale = piece->FindSibling<ObjectScaleController>(); scale && releaserScale) {
        // The node's scale must be set before this call, which takes it as the original. A
        // LossyScale of 2 and a releaser's multiplier of 1.5 then give 3.
        scale->UpdateScaleAfterCreation();
        scale->SetScaleMultiplier(releaserScale->ScaleMultiplier());
    }
    return piece;
}

}  // namespace plonx
