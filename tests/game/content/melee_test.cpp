/*
 * Drops and sweeps blades into crates and ragdolls to check two ways of wounding: a point that
 * sticks and holds by a slider joint, and an edge that cuts and passes on. The pierce and slash
 * processors record what they hold or ignore in runtime models, so the tests read the live state
 * as well as the model. Two of the tests also save and load, and expect the loaded blade to take
 * up its links to the same objects. DropPointFirst places a blade, and Lost and TotalLost measure
 * the harm as starting health less current health.
 */
#include "authored/catalogue/building/breaking.h"
#include "engine/physics/joints/slider_joint.h"
#include "engine/physics/physics.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/content/weapons/melee/melee_weapon_damage_zone.h"
#include "game/content/weapons/melee/melee_weapon_pierce_processor.h"
#include "game/content/weapons/melee/melee_weapon_slash_processor.h"
#include "game/objects/decals/pierce_decals.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/ragdolls/ragdoll_world.h"

namespace plonx {
namespace {

using enum BoneType;

class MeleeTest : public RagdollWorld {
protected:
    static float TotalLost(const RagdollController& ragdoll) {
        float lost = 0;
        for (const auto& [type, bone] : ragdoll._balancerRoot->BoneControllers()) {
            const auto& health = *bone->GetNode().RequireComponent<RagdollHealthControllerPart>().RuntimeModel();
            lost += health.StartHp - health.CurrentHp;
        }
        return lost;
    }

    // No crash damage and a very high harmful speed, so that the health lost comes from blades and
    // not from landing.
    static constexpr Toughness Plain{.HarmfulSpeed = 1000, .CrashDamage = 0};

    static float Lost(const ObjectController& object) {
        const auto& health = *object.GetNode().RequireComponent<ObjectHealthController>().RuntimeModel();
        return health.StartHp - health.CurrentHp;
    }

    /// Upside down, so that it falls point first.
    ObjectController& DropPointFirst(const std::string& id, Vec2 tip) {
        // The blade's origin is placed 0.4 above where the point should be: for a tip at (0.2,
        // 1.1) it spawns at (0.2, 1.5).
        ObjectController& blade = Spawn(id, tip + Vec2(0, 0.4f));
        blade.GetNode().SetRotation(180);
        return blade;
    }
};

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

TEST_F(MeleeTest, AKnifeDroppedPointFirstSticksOnceAndSlidesOnlyAlongTheBlade) {
    ObjectController& crate = SpawnBox({0, 0.5f}, [](ObjectBuilder& it) {
        HasHealth(it, 300, Plain);
        Breaks(it, wreckage::Splinters);
    });
    ObjectController& knife = DropPointFirst("knife", {0.2f, 1.1f});
    auto& pierce = PartOf<MeleeWeaponPierceProcessor>(knife);
    RunFor(1);
    ASSERT_EQ(pierce.StuckCount(), 1u);
    EXPECT_EQ(pierce.RuntimeModel()->piercedObjectsData.size(), 1u);
    // Health of 300 leaves the crate standing, and a loss of exactly 35 after a second means the
    // stuck blade didn't go on hurting it step by step.
    EXPECT_FLOAT_EQ(Lost(crate), 35);
    const auto& joint = knife.GetNode().RequireComponent<SliderJoint>();
    EXPECT_EQ(joint.ConnectedBody(), crate.ObjectsPhysicsController->Rigidbody());

    // Pushed across the blade it drags the knife along; pushed along it, it slides.
    const Vec2 before = knife.GetNode().InverseTransformPoint(crate.GetNode().Position());
    crate.ObjectsPhysicsController->Rigidbody()->SetVelocity({1.5f, 0});
    RunSteps(5);
    const Vec2 after = knife.GetNode().InverseTransformPoint(crate.GetNode().Position());
    EXPECT_NEAR(after.x, before.x, 0.01f);

    // Pulled off, it comes free and may be stabbed again.
    knife.GetNode().SetPosition(knife.GetNode().Position() + Vec2(0, 3));
    RunSteps(3);
    EXPECT_EQ(pierce.StuckCount(), 0u);
    EXPECT_TRUE(pierce.RuntimeModel()->piercedObjectsData.empty());
    // A destroyed component may still be found until it is removed, so one marked for destruction
    // counts as gone.
    EXPECT_FALSE(knife.GetNode().GetComponent<SliderJoint>() &&
                 !knife.GetNode().GetComponent<SliderJoint>()->IsBeingDestroyed());
}

TEST_F(MeleeTest, AStabSpraysAndStreaksTheBladeAndALoadedKnifeSticksAgainUnharmed) {
    RagdollController& ragdoll = SpawnRagdoll();
    ObjectController& knife = DropPointFirst("knife", BoneOf(ragdoll, HEAD_TOP).Position() + Vec2(0, 0.3f));
    const auto& pierce = PartOf<MeleeWeaponPierceProcessor>(knife);
    // Ends on the step in which the blade sticks, so the spray is looked at while it is fresh.
    for (int step = 0; step < 100 && pierce.StuckCount() == 0; ++step) {
        RunSteps();
    }
    ASSERT_GT(pierce.StuckCount(), 0u);
    EXPECT_TRUE(pierce._particleSystem->IsPlaying());
    RunFor(1);
    EXPECT_TRUE(
        std::ranges::any_of(pierce._pierceDecals->BloodDecal->GetNode().Parent()->Children(), [](const Node* child) {
            const auto* streak = child->GetComponent<SpriteRenderer>();
            return streak && streak->IsEnabled() && child->Name() == "BloodStreak";
        }));
    // Taken just before saving; if sticking again after loading counted as a new stab, the loaded
    // ragdoll's loss would be greater.
    const float lost = TotalLost(ragdoll);
    EXPECT_GT(lost, 0);
    const std::size_t stuck = pierce.StuckCount();

    const std::vector<Ref<ObjectController>> loaded = SaveAndLoad();
    RunFrames(2);
    const auto loadedKnife =
        std::ranges::find_if(loaded, [](const Ref<ObjectController>& object) { return !object->IsRagdoll(); });
    const auto loadedRagdoll =
        std::ranges::find_if(loaded, [](const Ref<ObjectController>& object) { return object->IsRagdoll(); });
    EXPECT_EQ(PartOf<MeleeWeaponPierceProcessor>(**loadedKnife).StuckCount(), stuck);
    EXPECT_FLOAT_EQ(TotalLost(*(*loadedRagdoll)->As<RagdollController>()), lost);
}

TEST_F(MeleeTest, ARecordOfAStabbedObjectThatIsGoneIsDroppedAndBlocksNoLaterOne) {
    ObjectController& knife = DropPointFirst("knife", {0.2f, 1.1f});
    // Shares the processor's own model, so the records added here are the ones it works on.
    const std::shared_ptr<MeleeWeaponPierceRuntimeModel> model =
        PartOf<MeleeWeaponPierceProcessor>(knife).RuntimeModel();
    // As a save has it whose stabbed objects were left out.
    model->piercedObjectsData.resize(2);

    SpawnBox({0, 0.5f});
    RunFor(1);
    EXPECT_EQ(PartOf<MeleeWeaponPierceProcessor>(knife).StuckCount(), 1u);
    // Two empty records and one stab would make three; one is left because the empty ones were
    // dropped.
    ASSERT_EQ(model->piercedObjectsData.size(), 1u);
    EXPECT_NE(model->piercedObjectsData[0].StuckBody(), nullptr);
}

TEST_F(MeleeTest, ASwordSweptThroughARagdollCutsEachBoneThatMeetsItsEdge) {
    RagdollController& ragdoll = SpawnRagdoll();
    RunFor(0.5f);
    ObjectController& sword = Spawn("sword", {-0.6f, 0.45f});
    Body& body = sword.GetNode().RequireComponent<Body>();
    // A kinematic body isn't slowed by what it meets, so at 3 a second for 0.4 s the sword travels
    // 1.2, from x = -0.6 to 0.6.
    body.SetType(BodyType::Kinematic);
    body.SetVelocity({3, 0});
    RunFor(0.4f);
    EXPECT_EQ(PartOf<MeleeWeaponPierceProcessor>(sword).StuckCount(), 0u);
    int cut = 0;
    for (const auto& [type, bone] : ragdoll._balancerRoot->BoneControllers()) {
        const auto& health = *bone->GetNode().RequireComponent<RagdollHealthControllerPart>().RuntimeModel();
        cut += health.CurrentHp < health.StartHp ? 1 : 0;
    }
    EXPECT_GE(cut, 3);
}

TEST_F(MeleeTest, ACrateCutDownIsPassedThroughUntilItLeavesTheBladeAlsoAfterLoading) {
    ObjectController& crate = SpawnBox({0, 0.5f}, [](ObjectBuilder& it) {
        HasHealth(it, 30, Plain);
        IsWrecked(it, wreckage::Splinters);
    });
    // Held in place, so the sword enters it instead of pushing it along.
    crate.ObjectsPhysicsController->ChangeObjectFreezeState(true);
    ObjectController& sword = Spawn("sword", {-0.6f, 0.4f});
    sword.GetNode().RequireComponent<Body>().SetType(BodyType::Kinematic);
    RunFrames();
    sword.GetNode().RequireComponent<Body>().SetVelocity({1, 0});
    RunSteps(6);
    const Collider& side = *crate.ObjectsPhysicsController->ObjectCollider;
    // The dead crate stays in the world as an object, so there is still a collider for the blade
    // to ignore.
    ASSERT_TRUE(crate.IsDead());
    EXPECT_TRUE(PartOf<MeleeWeaponSlashProcessor>(sword).IsIgnored(side));
    EXPECT_EQ(PartOf<MeleeWeaponSlashProcessor>(sword).RuntimeModel()->ignoredOCollisionControllers.size(), 1u);

    const std::vector<Ref<ObjectController>> loaded = SaveAndLoad();
    RunFrames();
    const auto isSword = [](const Ref<ObjectController>& object) {
        // Asks for a body and the exact id, while the crate is anything whose id doesn't begin
        // with sword; objects that merely share the prefix fit neither.
        return object->GetNode().GetComponent<Body>() && object->CurrentInitializationModel()->Id == "sword";
    };
    const auto isCrate = [](const Ref<ObjectController>& object) {
        return !object->CurrentInitializationModel()->Id.starts_with("sword");
    };
    auto& loadedSword = PartOf<MeleeWeaponSlashProcessor>(**std::ranges::find_if(loaded, isSword));
    const ObjectController& loadedCrate = **std::ranges::find_if(loaded, isCrate);
    const Collider& loadedSide = *loadedCrate.ObjectsPhysicsController->ObjectCollider;
    EXPECT_TRUE(loadedSword.IsIgnored(loadedSide));
    // The processor's record and the physics engine's ignored pair are separate, so both are
    // checked: a loaded record alone would leave the crate solid.
    EXPECT_TRUE(Physics::IsCollisionIgnored(*loadedSword.bladeCollider, loadedSide));

    // Out of the blade, it is solid to it again.
    loadedSword.GetNode().SetPosition({-3, 0.4f});
    RunSteps(2);
    EXPECT_FALSE(loadedSword.IsIgnored(loadedSide));
    EXPECT_FALSE(Physics::IsCollisionIgnored(*loadedSword.bladeCollider, loadedSide));
    EXPECT_TRUE(loadedSword.RuntimeModel()->ignoredOCollisionControllers.empty());
}

}  // namespace
}  // namespace plonx
