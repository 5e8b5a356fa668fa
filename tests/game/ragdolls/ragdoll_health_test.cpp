/*
 * Checks how hits, impacts and armour turn into lost health, and what death, healing, loading and
 * rewinding do to the body. Damage is dealt to the health part of a single bone and also counts
 * against the ragdoll's common health. Tests that compare exact losses first remove the armour a
 * ragdoll starts with, since it would swallow part of each hit. The later tests follow torn limbs
 * through their physics layer, their joint and the colour of the eyes.
 */
#include "engine/physics/joints/hinge_joint.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/behaviours/ignore_fall_collision.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/ragdolls/health/ragdoll_protection_layers_controller.h"
#include "game/ragdolls/skeleton/ragdoll_eyes.h"
#include "ragdoll_world.h"

namespace plonx {
namespace {

using enum BoneType;
using Layer = GameObjectPhysicsLayer;

class RagdollHealthTest : public RagdollWorld {
protected:
    static float Lost(const HealthModel& health) { return health.StartHp - health.CurrentHp; }
    static Color EyesOf(const RagdollController& ragdoll) { return PartOf<RagdollEyes>(ragdoll).eyeRenderer->Color; }

    RagdollController& SpawnWithoutArmour() {
        RagdollController& ragdoll = SpawnRagdoll();
        ragdoll.DestructionSystem->InitialProtectionLayers().clear();
        return ragdoll;
    }
};

TEST(ProtectionLayerTest, ReducesAndWearsDown) {
    struct Case {
        float Armour, Hit, Passed, ArmourLeft;
    };
    // Where the armour holds a hit back, it loses 0.6 of it: a hit of 100 leaves 40, one of 20
    // leaves 88, and one of 400 would take 240 and so stops at 0. The hit of 10 is too weak to be
    // reduced: it passes whole and wears nothing down. Without armour all 50 pass.
    for (const Case& each : {Case{100, 100, 15, 40}, Case{100, 10, 10, 100}, Case{100, 20, 0, 88},
                             Case{100, 400, 200, 0}, Case{0, 50, 50, 0}}) {
        ProtectionLayer layer(ProtectionLayerData{});
        layer.Value = each.Armour;
        EXPECT_NEAR(layer.Reduce(each.Hit), each.Passed, 0.001f) << each.Hit;
        EXPECT_NEAR(layer.Value, each.ArmourLeft, 0.001f) << each.Hit;
    }
}

TEST_F(RagdollHealthTest, DressArmourIsSharedByAllBonesAndGoesWithAnyPiece) {
    RagdollController& ragdoll = SpawnWithoutArmour();
    const ProtectionLayerData plate;
    ragdoll.SetProtectionLayer(HEAD_MID, &plate);
    Hit(ragdoll, THIGH_BACK, 100);
    EXPECT_NEAR(Lost(*HealthOf(ragdoll, THIGH_BACK).RuntimeModel()), 15, 0.001f);

    // Taking the piece off the foot strips every bone, although the armour was set through the
    // head. The chest then loses the full 100, and the common health shows 15 + 100 = 115.
    ragdoll.RemoveProtectionLayer(FOOT_FRONT);
    Hit(ragdoll, CHEST_MID, 100);
    EXPECT_NEAR(Lost(*PartOf<RagdollHealthController>(ragdoll).RuntimeModel()), 115, 0.001f);

    ragdoll.DestructionSystem->SetProtectionLayer(plate);
    Hit(ragdoll, FOOT_BACK, 100);
    EXPECT_NEAR(Lost(*HealthOf(ragdoll, FOOT_BACK).RuntimeModel()), 15, 0.001f);
}

TEST_F(RagdollHealthTest, AnImpactHurtsByBothSpeedsAndTheOtherMass) {
    struct Case {
        float Mass, Rate;
        BodyType Type = BodyType::Dynamic;
    };
    RagdollController& ragdoll = SpawnWithoutArmour();
    RagdollHealthControllerPart& chest = HealthOf(ragdoll, CHEST_MID);
    // The box stays far from the ragdoll, so the chest meets only the collisions built by hand
    // below.
    Node& other = SpawnBox({5, 5}).GetNode();
    auto& body = other.RequireComponent<Body>();
    Collision impact{.Other = other.GetComponent<Collider>()};
    const float perRate = chest._rigidbody->Mass() * chest.CurrentInitializationModel()->CollisionVelocityDamageMult;
    // Otherwise the body would work out its own mass, and the masses in the table would not hold.
    body.SetAutoMass(false);

    for (const Case& each : {Case{1, 0.05f}, Case{10, 0.1f}, Case{200, 0.15f}, Case{1, 0.15f, BodyType::Static}}) {
        chest.Heal();
        body.SetMass(each.Mass);
        body.SetVelocity(each.Type == BodyType::Static ? Vec2() : Vec2(8, 0));
        body.SetType(each.Type);
        // Relative velocity is the other's minus the chest's own, here -10. The two speeds count
        // separately, as 8 * 8 + 10 * 10 = 164 rather than 18 squared, and a static body leaves
        // 100. At mass 10 the loss is 164 * 0.1 = 16.4 times perRate; a static body takes the
        // highest rate whatever its mass.
        impact.RelativeVelocity = body.Velocity() - Vec2(-10, 0);
        chest.HandleCollision(impact, DamageType::Fall);
        EXPECT_NEAR(Lost(*chest.RuntimeModel()),
                    (each.Type == BodyType::Static ? 100.0f : 164.0f) * perRate * each.Rate, 0.01f)
            << each.Mass;
    }

    chest.Heal();
    // A relative speed of 1 is too slow to hurt. The impact after it is the static one that just
    // did damage, so only the added component can stop it.
    chest.HandleCollision({.Other = impact.Other, .RelativeVelocity = {1, 0}}, DamageType::Fall);
    other.AddComponent<IgnoreFallCollision>();
    chest.HandleCollision(impact, DamageType::Fall);
    EXPECT_EQ(Lost(*chest.RuntimeModel()), 0);
}

TEST_F(RagdollHealthTest, AHitPushesAndIsScaledButSparesARagdollThatIsSwitchedOff) {
    RagdollController& ragdoll = SpawnWithoutArmour();
    ragdoll.GetScaleController().SetScaleMultiplier({2, 2, 1});
    RagdollHealthControllerPart& chest = HealthOf(ragdoll, CHEST_MID);
    ragdoll.ChangeSelfEnabledState(false, false);
    chest.Damage(chest.GetNode().Position(), 40, DamageType::Shoot, false, {3, 0});
    EXPECT_EQ(Lost(*chest.RuntimeModel()), 0);

    // The fourth argument lets the damage through although the ragdoll is switched off. At scale 2
    // a hit of 40 costs 20.
    chest.Damage(chest.GetNode().Position(), 40, DamageType::Shoot, true, {3, 0});
    EXPECT_EQ(Lost(*chest.RuntimeModel()), 20);
    EXPECT_NEAR(chest._rigidbody->Velocity().x * chest._rigidbody->Mass(), 16, 0.01f);
}

TEST_F(RagdollHealthTest, ALostLimbKillsOnceAndHealingBringsAllBack) {
    RagdollController& ragdoll = SpawnWithoutArmour();
    auto& health = PartOf<RagdollHealthController>(ragdoll);
    int deaths = 0;
    int limbsLost = 0;
    ragdoll.OnDeath.Subscribe(ragdoll, [&] { ++deaths; });
    health.OnPartDestroyed.Subscribe(ragdoll, [&] { ++limbsLost; });
    RunFor(0.5f);

    // Takes all the health of the hip, yet neither kills nor counts as a lost limb. The two hits
    // after it tear off one limb each, but death is told only once.
    Hit(ragdoll, HIP_MID, HealthOf(ragdoll, HIP_MID).RuntimeModel()->StartHp);
    EXPECT_EQ(deaths, 0) << "the hip has no joint to lose";
    Hit(ragdoll, FOREARM_FRONT, 500);
    Hit(ragdoll, SHIN_BACK, 500);
    RunFor(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(limbsLost, 2);
    // The forearm was hit, but the hand hangs from it and becomes debris with it.
    EXPECT_EQ(BoneOf(ragdoll, HAND_FRONT).Layer(), Layer::Debris);
    EXPECT_EQ(EyesOf(ragdoll), colors::Black);
    EXPECT_LT(BoneOf(ragdoll, HEAD_MID).Position().y, 0.35f);

    health.Heal(HealthOf(ragdoll, CHEST_MID));
    RunFor(4);
    EXPECT_TRUE(Stands(ragdoll));
    EXPECT_EQ(BoneOf(ragdoll, HAND_FRONT).Layer(), Layer::Ragdoll);
    EXPECT_EQ(EyesOf(ragdoll), colors::White);
    const auto& elbow = BoneOf(ragdoll, FOREARM_FRONT).RequireComponent<HingeJoint>();
    // The anchors coincide only if the forearm is back in its place, not merely joined again where
    // it lay.
    EXPECT_LT(Distance(elbow.WorldAnchor(), elbow.WorldConnectedAnchor()), 0.01f);
}

TEST_F(RagdollHealthTest, ALimbStaysOffThroughALoadAndReturnsWithARewind) {
    RagdollController& ragdoll = SpawnRagdoll();
    RunFor(0.5f);
    const ObjectModelPtr whole = Snapshot(ragdoll);
    Hit(ragdoll, FOREARM_FRONT, 500);
    RunFor(1);

    RagdollController& loaded = Reload();
    RunFor(0.2f);
    EXPECT_TRUE(loaded.IsDead());
    EXPECT_TRUE(HealthOf(loaded, FOREARM_FRONT).IsTornOff());
    EXPECT_EQ(BoneOf(loaded, FOREARM_FRONT).Layer(), Layer::Debris);
    EXPECT_EQ(EyesOf(loaded), colors::Black);

    // The snapshot was taken from the ragdoll before the reload and is applied to the loaded one.
    Restore(loaded, whole);
    RunFor(1);
    EXPECT_EQ(EyesOf(loaded), colors::White);
    EXPECT_FALSE(HealthOf(loaded, FOREARM_FRONT).IsTornOff());
    EXPECT_EQ(BoneOf(loaded, FOREARM_FRONT).Layer(), Layer::Ragdoll);
    EXPECT_TRUE(Stands(loaded));
}

TEST_F(RagdollHealthTest, ALongFallKills) {
    // Ten times the height from which EveryKindLandsAndStandsStill expects a landing without any
    // loss.
    RagdollController& ragdoll = SpawnRagdoll({0, 15});
    RunFor(3);
    EXPECT_TRUE(ragdoll.IsDead());
}

}  // namespace
}  // namespace plonx
