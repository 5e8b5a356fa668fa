/*
 * Flings hammers at crates and fires a flamethrower at a crate and into water, then reads the
 * damage, the recorded explosions and the state of the flame. StrikersTest supplies a tough frozen
 * crate and a throw that starts just short of it, so that the outcome depends on the speed and on
 * whether the hammer is held. FlamethrowerTest adds a frozen flamethrower that burns only while
 * shots keep being asked for, plus a short delay.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/weapons/flamethrower.h"
#include "game/content/weapons/hammers/hammer.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/ragdoll_world.h"

namespace plonx {
namespace {

class StrikersTest : public RagdollWorld {
protected:
    // The harmful speed lies far above any throw here and crash damage is zero, so health that a
    // crate loses comes from the hammer's strike and not from the bump.
    static constexpr Toughness Plain{.HarmfulSpeed = 1000, .CrashDamage = 0};

    const std::vector<ExplosionData>& Explosions() const { return Service<RecordedExplosions>().Requests; }

    ObjectController& SpawnCrate(Vec2 position) {
        ObjectController& crate = SpawnBox(position, [](ObjectBuilder& it) {
            HasHealth(it, 1000, Plain);
            Breaks(it, wreckage::Splinters);
        });
        // Frozen, so the crate neither falls nor gives way and its left side stays at x = 0.
        crate.ObjectsPhysicsController->ChangeObjectFreezeState(true);
        return crate;
    }
    static float Lost(const ObjectController& crate) {
        const auto& health = *crate.GetNode().RequireComponent<ObjectHealthController>().RuntimeModel();
        return health.StartHp - health.CurrentHp;
    }

    /// Flung head first at a crate whose left side is at x = 0.
    ObjectController& Fling(const std::string& id, float speed) {
        // Spawned well away from the crate, because the hammer has to exist before the reach of
        // its head can be measured.
        ObjectController& hammer = Spawn(id, {-10, 3});
        const Node& head = *Ref(hammer.GetNode().Find("Head"));
        const float reach = head.RequireComponent<BoxCollider>().Bounds().Max.x - hammer.GetNode().Position().x;
        // Puts the right side of the head at x = -0.02. With a reach of 0.5, say, the hammer goes
        // to -0.52. Even at speed 3 a step of 1/50 second covers 0.06, so contact comes within the
        // steps the tests run.
        hammer.GetNode().SetPosition({-reach - 0.02f, 3});
        Body& body = hammer.GetNode().RequireComponent<Body>();
        // Without gravity the hammer keeps its height and arrives at exactly the speed given.
        body.SetGravityScale(0);
        body.SetVelocity({speed, 0});
        return hammer;
    }
};

TEST_F(StrikersTest, AHammerFlungFastEnoughCutsAndBlowsUpAtItsHead) {
    // The two speeds sit on either side of the limit. Nothing here clears the recorded explosions,
    // so the slow throw comes first and expects none, and the fast one then expects exactly one.
    for (const auto& [speed, strikes] : {std::pair(39.0f, false), {40.5f, true}}) {
        ObjectController& crate = SpawnCrate({0.5f, 3});
        ObjectController& hammer = Fling("hammer", speed);
        RunSteps(3);
        EXPECT_FLOAT_EQ(Lost(crate), strikes ? 100 : 0) << speed;
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_EQ(Explosions().size(), strikes ? 1u : 0u) << speed;
        if (strikes) {
            const ExplosionData& blast = Explosions().back();
            EXPECT_EQ(blast.Power, 10);
            EXPECT_EQ(blast.Radius, 5);
            EXPECT_EQ(blast.UpwardModifer, 3);
            EXPECT_LT(Distance(Vec2(blast.Position), Ref(hammer.GetNode().Find("Head"))->Position()), 0.1f);
            EXPECT_TRUE(std::ranges::count(*blast.IgnoredBodies, Ref(hammer.GetNode())));
        }
        Destruction().DestroyAllObjects();
        RunFrames();
    }
}

TEST_F(StrikersTest, AHeldHammerStrikesLightlyAndSparesItsHolderEvenAfterItWasDropped) {
    // The holder stands 20 units away, so it is linked to the hammer by Attached alone and not by
    // touch.
    RagdollController& holder = SpawnRagdoll({20, HipHeight});
    RunFrames();
    ObjectController& crate = SpawnCrate({0.5f, 3});
    ObjectController& hammer = Fling("hammer", 3);
    auto& part = PartOf<Hammer>(hammer);
    part.Attached(*holder._balancerRoot);
    // Attached a second time on purpose: the last check wants the hip listed once, so repeated
    // grabs must not pile up duplicates.
    part.Attached(*holder._balancerRoot);
    RunSteps(3);
    EXPECT_FLOAT_EQ(Lost(crate), 100);
    ASSERT_EQ(Explosions().size(), 1u);
    // A held hammer blasts with half the power of its model and no upward push. The model must
    // still say 10 afterwards, so the halving may not be written back into it.
    EXPECT_EQ(Explosions()[0].Power, 5);
    EXPECT_EQ(Explosions()[0].UpwardModifer, 0);
    EXPECT_EQ(part.CurrentInitializationModel()->power, 10);
    const auto& spared = *Explosions()[0].IgnoredBodies;
    // Attached was given only the balancer root, yet a hand and the hip are both spared, so the
    // holder's other bones have to be gathered from that one part.
    EXPECT_TRUE(std::ranges::count(spared, Ref(BoneOf(holder, BoneType::HAND_FRONT))));
    EXPECT_EQ(std::ranges::count(spared, Ref(BoneOf(holder, BoneType::HIP_MID))), 1);
}

TEST_F(StrikersTest, TheSmallHammerCutsFromTwentyAndHeldFromFive) {
    RagdollController& holder = SpawnRagdoll({20, HipHeight});
    RunFrames();
    struct Case {
        float Speed;
        bool IsHeld;
        float Damage;
    };
    // Each pair lies on either side of its limit, 20 when flung free and 5 when held. The damage
    // is 70 in both cases, so holding lowers the limit and not the harm.
    for (const Case& each : {Case{19, false, 0}, {20.5f, false, 70}, {4.5f, true, 0}, {5.5f, true, 70}}) {
        ObjectController& crate = SpawnCrate({0.5f, 3});
        ObjectController& hammer = Fling("small_hammer", each.Speed);
        if (each.IsHeld) {
            PartOf<HammerSmall>(hammer).Attached(*holder._balancerRoot);
        }
        RunSteps(3);
        EXPECT_FLOAT_EQ(Lost(crate), each.Damage) << each.Speed;
        EXPECT_TRUE(Explosions().empty());
        // Only the crate and the hammer are removed, because the holder is needed again by later
        // cases.
        Destruction().DestroyByController(crate);
        Destruction().DestroyByController(hammer);
        RunFrames();
    }
}

class FlamethrowerTest : public StrikersTest {
protected:
    Flamethrower& SpawnFlamethrower() {
        ObjectController& object = Spawn("flamethrower", {0, 3});
        object.ObjectsPhysicsController->ChangeObjectFreezeState(true);
        RunFrames();
        return PartOf<Flamethrower>(object);
    }
    // The zone's local x scale serves as the length of the flame and is compared directly with the
    // range settings.
    static float Length(const Flamethrower& flame) { return flame._shotableZone->LocalScale().x; }
};

TEST_F(FlamethrowerTest, ItBurnsWhileAskedAndABitLongerAsTheFlameStretchesAndShrinks) {
    Flamethrower& flame = SpawnFlamethrower();
    const FlamethrowerInitializationModel& settings = *flame.CurrentInitializationModel();
    EXPECT_FALSE(flame._shotableZone->IsActiveSelf());
    int shots = 0;
    flame.OnShot.Subscribe(RunOwner(), [&shots] { ++shots; });

    // One request a frame, each accepted and each reported, so 60 frames must give exactly 60
    // shots.
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_TRUE(flame.TryStartShot());
        RunFrames();
    }
    EXPECT_TRUE(flame.IsBurning());
    EXPECT_TRUE(flame._shotableZone->IsActiveSelf());
    EXPECT_EQ(shots, 60);
    EXPECT_FLOAT_EQ(Length(flame), settings.maxRange);

    // The two waits end at 0.8 and 1.2 times the delay after the last request, one while the flame
    // still burns and one after it has gone out.
    RunFor(settings.deactivateDelay * 0.8f);
    EXPECT_TRUE(flame.IsBurning());
    RunFor(settings.deactivateDelay * 0.4f);
    EXPECT_FALSE(flame.IsBurning());
    EXPECT_FALSE(flame._shotableZone->IsActiveSelf());
    RunFor(1);
    // The length goes on shrinking to the minimum after the zone has been switched off, so the
    // next flame starts short.
    EXPECT_FLOAT_EQ(Length(flame), settings.minRange);
}

TEST_F(FlamethrowerTest, ACrateInTheFlameCatchesFire) {
    Flamethrower& flame = SpawnFlamethrower();
    ObjectController& crate = SpawnBox({1, 3}, [](ObjectBuilder& it) { Burns(it, fuels::Wood); });
    crate.ObjectsPhysicsController->ChangeObjectFreezeState(true);
    // Stops as soon as the crate burns; the cap of 120 frames turns a crate that never catches
    // fire into a failed check and not an endless loop.
    for (int frame = 0; frame < 120 && !PartOf<ObjectTemperatureController>(crate).IsBurning(); ++frame) {
        flame.TryStartShot();
        RunFrames();
    }
    EXPECT_TRUE(PartOf<ObjectTemperatureController>(crate).IsBurning());
}

TEST_F(FlamethrowerTest, WaterAtTheNozzlePutsItOutUntilTheLastPoolHasLeft) {
    Flamethrower& flame = SpawnFlamethrower();
    flame.TryStartShot();
    RunFrames();
    ASSERT_TRUE(flame.IsBurning());

    const Vec2 nozzle = Ref(flame.GetNode().Find("Nozzle"))->Position();
    std::vector<Ref<Node>> pools;
    // Two pools overlap at the nozzle, so that one can leave while the other still covers it.
    for (int i = 0; i < 2; ++i) {
        Node& pool = GetScene().AddRoot("Pool", nozzle);
        pool.SetLayer(GameObjectPhysicsLayer::Water);
        auto& water = pool.AddComponent<BoxCollider>();
        water.SetSize({0.5f, 0.5f});
        water.SetTrigger(true);
        pools.emplace_back(pool);
    }
    RunSteps(2);
    EXPECT_FALSE(flame.IsBurning());
    EXPECT_FALSE(flame.TryStartShot());

    pools[0]->Destroy();
    RunSteps(2);
    // The nozzle is still in the second pool. A plain flag cleared by whichever pool leaves first
    // would wrongly allow this shot.
    EXPECT_FALSE(flame.TryStartShot());
    pools[1]->Destroy();
    RunSteps(2);
    EXPECT_TRUE(flame.TryStartShot());
    EXPECT_TRUE(flame.IsBurning());
}

}  // namespace
}  // namespace plonx
