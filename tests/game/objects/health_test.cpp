/*
 * Checks how damage becomes lost hit points and death: through direct hits, collision speed and
 * forced destruction, and across copying, restoring and loading. The HealthTest cases work on a
 * box that SetUp spawns afresh; Hit and Crash feed its health controller, HitPoints reads the
 * result, and the deaths the box reports collect in _deaths. The protection layer is tested by
 * itself, without a world.
 */
#include <limits>

#include "game/objects/destruction/enable_sprite_on_destroy.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/health/protection_layer.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using enum DamageType;

/// A box of 100 hit points that stays when it dies.
class HealthTest : public ObjectWorld, public Object {
protected:
    static void AddHealth(ObjectBuilder& box) {
        HealthInitializationModel& limits = *box.Add<ObjectHealthController>().DefaultInitializationModel();
        limits.InitialHealth = 100;
        limits.CollisionMinVelocityToDamageObject = 5;
        limits.CollisionMinVelocityToInstantlyDestroyObject = 20;
        limits.CollisionVelocityDamageMult = 2;
        // Compared after the modifiers: a shot of 19.9 is halved to 9.95 and does nothing, while
        // one of 20 becomes 10 and counts.
        limits.MinimumRequiredDamage = 10;
    }

    void SetUp() override {
        ObjectWorld::SetUp();
        _box = SpawnBox({0, 0.5f}, [](ObjectBuilder& box) {
            AddHealth(box);
            auto weaknesses = std::make_shared<VulnerabilityInitializationModelContainer>();
            // The order matters. Shoot fits both entries and only the first that fits is applied,
            // so a shot of 20 does 10 and not 40.
            weaknesses->Model._modifiers = {{Shoot | Cut, 0.5f}, {Shoot, 2}};
            box.Get<ObjectHealthController>().VulnerabilitiesContainer = weaknesses;
            box.Add<EnableSpriteOnDestroy>();
        });
        _box->OnDeath.Subscribe(this, [this](ObjectController&, const DeathData& death) { _deaths.push_back(death); });
    }

    ObjectHealthController& Health() const { return PartOf<ObjectHealthController>(*_box); }
    // Asks the controller for the model each time, since a restore swaps it and a kept pointer
    // would go on showing the old one.
    float HitPoints() const { return Health().RuntimeModel()->CurrentHp; }
    void Hit(float damage, DamageType cause = Explosion, bool evenIfOff = false) {
        Health().Damage({}, damage, cause, evenIfOff, {});
    }
    void Crash(float speed) { Health().ApplyDamageFromCollision({.RelativeVelocity = {0, speed}}, Fall, false); }

    Ref<ObjectController> _box;
    std::vector<DeathData> _deaths;
};

TEST_F(HealthTest, TheFirstVulnerabilityThatFitsComesBeforeTheMinimum) {
    // The rows hit the same box without healing, so each Left continues from the row above. No
    // entry fits Explosion, so the last hit takes its full 20.
    const struct {
        float Damage;
        DamageType Cause;
        float Left;
    } hits[] = {{19.9f, Shoot, 100}, {20, Shoot, 90}, {20, Cut, 80}, {20, Explosion, 60}};
    for (const auto& [damage, cause, left] : hits) {
        Hit(damage, cause);
        EXPECT_EQ(HitPoints(), left) << damage;
    }
}

TEST_F(HealthTest, DiesOnceOfTheHitThatTakesAllAndLivesAgainWhenHealed) {
    int heard = 0;
    Health().OnDamaged.Subscribe(this, [&] { ++heard; });
    Hit(100);
    // This hit lands on a dead box: OnDamaged still fires, which makes heard 2, but OnDeath does
    // not fire again.
    Hit(100);
    ASSERT_EQ(_deaths.size(), 1);
    EXPECT_EQ(_deaths[0].Reason, Explosion);
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(_box->IsDead());

    Health().Heal();
    EXPECT_FALSE(_box->IsDead());
    EXPECT_EQ(HitPoints(), 100);
}

TEST_F(HealthTest, CrashesHurtFromOneSpeedAndDestroyFromAnother) {
    Crash(4.99f);
    EXPECT_EQ(HitPoints(), 100);
    // 5 times the multiplier of 2 is 10, exactly the minimum that counts.
    Crash(5);
    EXPECT_EQ(HitPoints(), 90);

    // 25 is above the 20 that destroys at once. This crash goes through the physics steps instead
    // of Crash, so the death also carries its collision.
    PartOf<Body>(*_box).SetVelocity({0, -25});
    _box->GetNode().SetPosition({0, 2});
    RunSteps(10);
    ASSERT_EQ(_deaths.size(), 1);
    EXPECT_EQ(_deaths[0].Reason, Fall);
    EXPECT_TRUE(_deaths[0].Collidion2d);
}

TEST_F(HealthTest, WhatIsSwitchedOffOrIndestructibleIsSpared) {
    _box->ChangeSelfEnabledState(false, false);
    Hit(30);
    // With evenIfOff set the hit passes although the box is off, so only these 10 points are lost
    // and not the 30 before.
    Hit(10, Explosion, true);
    EXPECT_EQ(HitPoints(), 90);

    _box->ChangeSelfEnabledState(true, false);
    Health().ChangeIsDestructibleState(false);
    Hit(1000);
    Crash(1000);
    EXPECT_EQ(HitPoints(), 90);
    // Being indestructible stops hits and crashes, but not a forced destruction.
    Health().ForceDestroy({});
    EXPECT_TRUE(_box->IsDead());
}

TEST_F(HealthTest, ACopyOrAnOldModelTakesNobodyWithIt) {
    PartOf<ObjectHealthController>(*Spawner().TryToSpawnCopy(*_box)).ForceDestroy({});
    // Copying the shared pointer keeps the old model alive after Restore has replaced it, so that
    // it can be killed on its own.
    const auto replaced = Health().RuntimeModel();
    Restore(*_box, Snapshot(*_box));
    replaced->ForceDestroy({});
    EXPECT_TRUE(_deaths.empty());
}

TEST_F(HealthTest, AnObjectWithoutEffectsHasEndlessHitPointsEvenAfterALoad) {
    // Has the same limits as _box but no EnableSpriteOnDestroy, and so it ends up with the largest
    // float instead of 100.
    SpawnBox({3, 0.5f}, AddHealth);
    Hit(100);
    const auto loaded = SaveAndLoad();
    EXPECT_TRUE(loaded.at(0)->IsDead());
    EXPECT_EQ(PartOf<ObjectHealthController>(*loaded.at(1)).RuntimeModel()->CurrentHp,
              std::numeric_limits<float>::max());
}

TEST(ProtectionLayerTest, SoaksUpHitsUntilItIsWornOut) {
    ProtectionLayer armour({});
    EXPECT_FLOAT_EQ(armour.Reduce(10), 10);
    EXPECT_NEAR(armour.Reduce(100), 15, 1e-4f);
    EXPECT_NEAR(armour.Value, 40, 1e-4f);
    // The calls depend on their order, because the layer wears down between them: this hit uses up
    // the remaining 40, and the next one passes whole.
    EXPECT_NEAR(armour.Reduce(1000), 900 - 40, 1e-2f);
    EXPECT_FLOAT_EQ(armour.Reduce(100), 100);
}

}  // namespace
}  // namespace plonx
