#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using MeleeTest = ObjectWorld;

TEST_F(MeleeTest, ADamageZoneTellsOfWhatEntersAndLeavesIt) {
    ObjectController& zone = SpawnBox({0, 3});
    zone.ObjectsPhysicsController->ChangeObjectFreezeState(true);
    zone.GetNode().RequireComponent<Collider>().SetTrigger(true);
    auto& trigger = zone.GetNode().AddComponent<DamageZoneTrigger>();
    std::vector<std::pair<bool, Ref<Collider>>> passes;
    trigger.OnTriggerEntered.Subscribe(RunOwner(), [&](Collider& other) { passes.emplace_back(true, other); });
    trigger.OnTriggerExited.Subscribe(RunOwner(), [&](Collider& other) { passes.emplace_back(false, other); });

    const Ref<Collider> falling = SpawnBox({0, 6}).ObjectsPhysicsController->ObjectCollider;
    RunFor(2);
    EXPECT_EQ(passes, (std::vector<std::pair<bool, Ref<Collider>>>{{true, falling}, {false, falling}}));
}

}  // namespace
}  // namespace plonx
