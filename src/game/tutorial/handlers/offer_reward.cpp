#include "game/tutorial/handlers/offer_reward.h"

#include <vector>

#include "game/objects/catalogue/object_data.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_controller.h"

namespace plonx {
namespace {

BaseComponentsKeeper* RootKeeperOf(const Node& node) {
    auto* keeper = node.GetComponentInChildren<BaseComponentsKeeper>(Inactive::Include);
    return keeper ? &keeper->GetRoot() : nullptr;
}

}  // namespace

bool TryGiveItemToRagdoll(const std::shared_ptr<ObjectData>& data, ObjectTracker& tracker, ObjectsSpawner& spawner,
                          ObjectDestructionService& destruction) {
    const ObjectTracker::ObjectList* characters = tracker.TryToGetAllObjectsOfType(ObjectType::Character);
    const Node* first = nullptr;
    if (characters) {
        for (const TrackedObjectData& entry : *characters) {
            if (entry.SceneObject) {
                first = entry.SceneObject.Get();
                break;
            }
        }
    }
    auto* ragdoll = first ? first->GetComponentInChildren<RagdollController>(Inactive::Include) : nullptr;
    if (!ragdoll) {
        return false;
    }
    ObjectController* spawned = spawner.TryToSpawnByObjectData(data, {.Initialize = true, .IsSavable = true});
    if (!spawned) {
        return false;
    }
    BaseComponentsKeeper* root = RootKeeperOf(spawned->GetNode());
    RagdollWeapon* weapon = root ? root->TryToGetFirstComponentOfType<RagdollWeapon>(false) : nullptr;
    if (!weapon || !ragdoll->EquipmentController->TryTakeWeapon(weapon)) {
        return false;
    }
    // Taken into a hand, the new weapon joins the character's keepers, so it is told apart by its own node.
    const Node* given = &spawned->GetNode();
    std::vector<Ref<Node>> others;
    if (const ObjectTracker::ObjectList* weapons = tracker.TryToGetAllObjectsOfType(ObjectType::Weapon)) {
        for (const TrackedObjectData& entry : *weapons) {
            if (entry.SceneObject && entry.SceneObject.Get() != given) {
                others.push_back(entry.SceneObject);
            }
        }
    }
    for (const Ref<Node>& other : others) {
        if (other) {
            destruction.DestroyByObject(*other);
        }
    }
    return true;
}

}  // namespace plonx
