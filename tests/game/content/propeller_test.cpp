/*
 * Spins a propeller up and down and checks that lift, damage and the toss of its pieces go with
 * the thrust. SetUp fixes the thrust rate at 0.5 a second, so waiting times turn straight into
 * thrust: 1 s gives half and 2 s the full value of 1. Part looks the component up through the
 * propeller handle on every call, so replacing the handle after a load redirects the helpers that
 * follow it.
 */
#include "engine/physics/body.h"
#include "game/content/vehicles/propeller.h"
#include "game/functions_tools/tool_bench.h"
#include "game/objects/destruction/add_random_force_to_pieces_on_destroy.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {
namespace {

/// A propeller held off the ground, spun up at half its thrust a second.
class Propellers : public ToolBench {
protected:
    void SetUp() override {
        ToolBench::SetUp();
        propeller = Spawn("propeller", {0, 2});
        Part().CurrentInitializationModel()->thrustPercentPerSecond = 0.5f;
        Game.RunFrames(1);
    }

    Propeller& Part() const { return *propeller->FindSibling<Propeller>(); }
    float Health(const Placed& object) const {
        return object->FindSibling<ObjectHealthController>()->RuntimeModel()->CurrentHp;
    }

    // The factor by which this object's health takes cut damage; dividing a loss by it gives back
    // the raw damage of the strike.
    static float CutFactorOf(const Placed& object) {
        return object->FindSibling<ObjectHealthController>()->VulnerabilitiesContainer->Model.GetVulnerability(
            DamageType::Cut);
    }

    Placed propeller;
};

TEST_F(Propellers, TheThrustClimbsAndFallsAtItsRate) {
    propeller->ObjectsPhysicsController->ChangeObjectFreezeState(true);
    Part().ChangeActivatedState(true);
    // A second switch on must not double the rate, which would bring full thrust after 1 s.
    Part().ChangeActivatedState(true);
    Game.Wait(1);
    EXPECT_NEAR(Part().CurrentThrust(), 0.5f, 0.03f);
    Game.Wait(1.05f);
    // After 2.05 s the rate alone would give 1.025, so this shows the cap at 1; the fall below
    // stops at 0 in the same way.
    EXPECT_FLOAT_EQ(Part().CurrentThrust(), 1);

    Part().ChangeActivatedState(false);
    Game.Wait(1);
    EXPECT_NEAR(Part().CurrentThrust(), 0.5f, 0.03f);
    Game.Wait(1.05f);
    EXPECT_EQ(Part().CurrentThrust(), 0);
}

TEST_F(Propellers, SwitchedOnItLiftsAndRightsItself) {
    propeller->GetNode().SetRotation(60);
    Part().ChangeActivatedState(true);
    Game.Wait(4);
    EXPECT_NEAR(AngleOf(propeller), 0, 15);
    EXPECT_GT(At(propeller).y, 2.5f);
}

TEST_F(Propellers, AStrikeAtHalfThrustCutsAndCostsHalf) {
    propeller->ObjectsPhysicsController->ChangeObjectFreezeState(true);
    Part().ChangeActivatedState(true);
    Game.Wait(1);
    const float thrust = Part().CurrentThrust();
    ASSERT_NEAR(thrust, 0.5f, 0.03f);
    EXPECT_NEAR(Part().Damage(),
                PhysicsValuesValidationService::GetScaleDependentValue(
                    Part().CurrentInitializationModel()->damageOnCollision, propeller->GetNode()) *
                    thrust,
                1e-4f);

    const float ownBefore = Health(propeller);
    const Placed crate = Spawn("crate", At(propeller) + Vec2(0, 0.41f));
    const float crateBefore = Health(crate);
    const float cut = Part().Damage();
    Game.Wait(0.06f);
    // The thrust still climbs by a few hundredths until the crate lands.
    const float dealt = crateBefore - Health(crate);
    EXPECT_NEAR(dealt, cut * CutFactorOf(crate), 0.04f * dealt);
    // Works back from the crate: a loss of 30 at a cut factor of 1.5 is 20 raw, and a self-damage
    // multiplier of 0.1 then makes 2 for the propeller, before its own cut factor.
    const float own = dealt / CutFactorOf(crate) * Part().CurrentInitializationModel()->selfDamageMult;
    EXPECT_NEAR(ownBefore - Health(propeller), own * CutFactorOf(propeller), 0.01f * own);
}

TEST_F(Propellers, OffItCutsNothingWhileItWindsDown) {
    propeller->ObjectsPhysicsController->ChangeObjectFreezeState(true);
    Part().ChangeActivatedState(true);
    Game.Wait(2);
    Part().ChangeActivatedState(false);
    const float ownBefore = Health(propeller);
    const Placed crate = Spawn("crate", At(propeller) + Vec2(0, 0.6f));
    const float crateBefore = Health(crate);
    Game.Wait(0.3f);
    // At 0.5 a second, 0.3 s take the thrust from 1 to about 0.85, so it still spins; it is the
    // switch, not the thrust, that stops the damage.
    EXPECT_GT(Part().CurrentThrust(), 0);
    EXPECT_EQ(Health(crate), crateBefore);
    EXPECT_EQ(Health(propeller), ownBefore);
}

TEST_F(Propellers, ItsPiecesFlyAsHardAsItSpins) {
    auto& toss = *Part().AddRandomForceComponent;
    Game.Wait(0.1f);
    EXPECT_EQ(toss.ForceMultiplier, 0);
    Part().ChangeActivatedState(true);
    Game.Wait(2.1f);
    EXPECT_FLOAT_EQ(toss.ForceMultiplier, 1);

    propeller->RegisterDeath({.Reason = DamageType::Explosion});
    Game.Wait(0.2f);
    bool flies = false;
    for (const Placed& piece : Objects(ObjectType::ObjectPart)) {
        flies = flies || Length(piece->ObjectsPhysicsController->Rigidbody()->Velocity()) > 2;
    }
    EXPECT_TRUE(flies);
}

TEST_F(Propellers, ASavedRunningPropellerRunsAfterLoading) {
    Part().ChangeActivatedState(true);
    Game.Wait(0.2f);
    SaveAndLoad();
    // The old handle belongs to the object from before the load, so it is replaced before Part is
    // used again.
    propeller = Objects(ObjectType::Environment).front();
    EXPECT_TRUE(Part().IsActivated());
    Game.Wait(1);
    // About 0.1 was reached before saving, so more than 0.3 has to come from spinning on after the
    // load.
    EXPECT_GT(Part().CurrentThrust(), 0.3f);
}

}  // namespace
}  // namespace plonx
