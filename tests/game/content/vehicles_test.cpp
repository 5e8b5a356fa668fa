/*
 * Drives one spawned car through its wheel controller and checks the wheel speed that the
 * controller ramps up and down over game time. The speed is read from the controller's runtime
 * model, and the motors are read separately to see that they follow it. Except in the final test,
 * the wheels get the default speeds before the first Move, so the expected numbers can be worked
 * out by hand.
 */
#include "engine/physics/body.h"
#include "engine/physics/joints/wheel_joint.h"
#include "game/content/vehicles/motor_wheel.h"
#include "game/content/vehicles/transport_wheels_controller.h"
#include "game/functions_tools/tool_bench.h"
#include "game/objects/behaviours/object_flipper.h"
#include "game/objects/health/death_data.h"

namespace plonx {
namespace {

using enum EnumDirection;

/// A car on the ground.
class Vehicles : public ToolBench {
protected:
    void SetUp() override {
        ToolBench::SetUp();
        car = Spawn("car", {0, 0.5f});
        Game.Wait(0.5f);
    }

    /// Gives the wheels the speeds of the model's defaults. Saves and rewinds read the model itself, so it changes in
    /// place.
    void Untune() const { *Wheels().CurrentInitializationModel() = TransportWheelsControllerInitModel(); }

    // Looked up through the car on each call, so the helpers go on working once a test puts a
    // loaded object in place of the one it drove.
    TransportWheelsController& Wheels() const { return *car->FindSibling<TransportWheelsController>(); }
    float Speed() const { return Wheels().RuntimeModel()->currentWheelSpeed; }
    std::vector<MotorWheel*> Motors() const { return car->GetNode().GetComponentsInChildren<MotorWheel>(); }
    bool AnyMotorOn() const {
        return std::ranges::any_of(Motors(), [](const MotorWheel* motor) { return motor->wheel->UsesMotor(); });
    }

    Placed car;
};

TEST_F(Vehicles, TheTargetFollowsTheDirectionAndTheMirroring) {
    Untune();
    struct Case {
        bool mirrored;
        EnumDirection direction;
        float target;
    };
    for (const Case& drive :
         {Case{false, Right, 500}, Case{false, Left, -150}, Case{true, Left, -500}, Case{true, Right, 150}}) {
        SCOPED_TRACE(testing::Message() << drive.mirrored << static_cast<int>(drive.direction));
        // The four rows share one car, so it is flipped just when its mirroring differs: once,
        // before the third row.
        if (car->GetNode().GetComponent<ObjectFlipper>()->IsFlipped() != drive.mirrored) {
            car->GetNode().GetComponent<ObjectFlipper>()->Flip();
        }
        Wheels().Move(drive.direction);
        // The first step comes at once, and each one is a tenth of a second.
        EXPECT_FLOAT_EQ(Speed(), drive.target > 0 ? 10 : -10);
        EXPECT_TRUE(AnyMotorOn());
        // Four more steps of 10 fall within 0.45 s, so 10 + 40 = 50; the tolerance lets one step
        // land early or late.
        Game.Wait(0.45f);
        EXPECT_NEAR(Speed(), drive.target > 0 ? 50 : -50, 10.01f);
        Game.Wait(5);
        EXPECT_FLOAT_EQ(Speed(), drive.target);
        for (const MotorWheel* motor : Motors()) {
            EXPECT_FLOAT_EQ(motor->GetMotorSpeed(), drive.target);
        }
        Wheels().Stop();
        Game.Wait(0.6f);
        EXPECT_EQ(Speed(), 0);
        EXPECT_FALSE(AnyMotorOn());
    }
}

TEST_F(Vehicles, TurningBackSlowsDownFirstAndStopHaltsOnce) {
    Untune();
    Wheels().Move(Right);
    Game.Wait(5);
    ASSERT_FLOAT_EQ(Speed(), 500);

    Wheels().Move(Left);
    EXPECT_TRUE(Wheels().IsActivated());
    // Braking goes by 100 a step, ten times as fast as the ramp up, so zero is four steps away,
    // and the 1.5 s after that cover the 15 steps of 10 to -150.
    EXPECT_FLOAT_EQ(Speed(), 400);
    Game.Wait(0.45f);
    EXPECT_LE(Speed(), 0);
    Game.Wait(1.5f);
    EXPECT_FLOAT_EQ(Speed(), -150);

    Wheels().Stop();
    EXPECT_FALSE(Wheels().IsActivated());
    EXPECT_EQ(Wheels().CurrentMoveDirection(), None);
    Game.Wait(0.3f);
    EXPECT_EQ(Speed(), 0);
    EXPECT_FALSE(AnyMotorOn());
    Wheels().Stop();
    EXPECT_EQ(Speed(), 0);
}

TEST_F(Vehicles, AZeroCoefficientEndsTheRampWithTheDirectionKept) {
    Untune();
    Wheels().Move(Right);
    Game.Wait(1);
    Wheels().JoysticSpeedCoefficient = 0;
    Game.Wait(1.5f);
    EXPECT_EQ(Speed(), 0);
    EXPECT_FALSE(AnyMotorOn());
    EXPECT_EQ(Wheels().CurrentMoveDirection(), Right);

    Wheels().JoysticSpeedCoefficient = 1;
    // The direction is still Right, so this Move starts no new ramp and the speed stays at 0, even
    // with the coefficient back at 1.
    Wheels().Move(Right);
    Game.Wait(0.5f);
    EXPECT_EQ(Speed(), 0);
}

TEST_F(Vehicles, PausedTimeHoldsTheRamp) {
    Untune();
    Wheels().Move(Right);
    SetTimeScale(0);
    const float held = Speed();
    Game.Wait(1);
    EXPECT_EQ(Speed(), held);
    SetTimeScale(1);
    Game.Wait(1);
    EXPECT_GT(Speed(), held + 50);
}

TEST_F(Vehicles, ARewindToRestStopsTheOldRampAndAHaltingOneHaltsOn) {
    Untune();
    const std::vector<ObjectModelPtr> atRest = Snapshot();
    Wheels().Move(Right);
    Game.Wait(3);
    const std::vector<ObjectModelPtr> driving = Snapshot();
    Wheels().Stop();
    Game.Wait(0.15f);
    const float halting = Speed();
    ASSERT_GT(halting, 0);
    const std::vector<ObjectModelPtr> halted = Snapshot();

    RewindTo(driving);
    // No frame passes between the two rewinds, so a ramp taken up by the first must be dropped by
    // the second, or the car would drive off from rest.
    RewindTo(atRest);
    Game.Wait(1);
    EXPECT_EQ(Speed(), 0);
    EXPECT_FALSE(Wheels().IsActivated());
    EXPECT_FALSE(AnyMotorOn());

    RewindTo(driving);
    Game.Wait(0.3f);
    EXPECT_GT(Speed(), 250);
    EXPECT_TRUE(AnyMotorOn());
    RewindTo(halted);
    Game.Wait(0.5f);
    EXPECT_EQ(Speed(), 0);
    EXPECT_FALSE(AnyMotorOn());
}

TEST_F(Vehicles, ASavedDriveGoesOnAfterLoading) {
    Untune();
    Wheels().Move(Left);
    Game.Wait(0.5f);
    SaveAndLoad();
    // Loading replaces the objects, so the checks have to go on with the loaded car.
    car = Objects(ObjectType::Environment).front();
    EXPECT_TRUE(Wheels().IsActivated());
    EXPECT_EQ(Wheels().CurrentMoveDirection(), Left);
    EXPECT_LT(Speed(), -40);
    Game.Wait(2);
    EXPECT_LT(Speed(), -140);
}

TEST_F(Vehicles, DeathStopsTheDriveAndTakesTheWheelsOff) {
    Untune();
    Wheels().Move(Right);
    Game.Wait(1);
    const float speed = Speed();
    car->RegisterDeath({.Reason = DamageType::Explosion});
    Game.Wait(0.5f);
    // Death ends the ramp where it is: the speed keeps its last value instead of falling to zero,
    // and the wheels come off through their disabled joints.
    EXPECT_EQ(Speed(), speed);
    for (const MotorWheel* motor : Motors()) {
        EXPECT_FALSE(motor->wheel->IsEnabled());
    }
}

// Untune is left out here, so the car's own tuning is what gets measured, with limits loose enough
// for simulated physics.
TEST_F(Vehicles, TheCarDrivesOffAndRollsToRestSoonAfter) {
    const float start = At(car).x;
    Wheels().Move(Right);
    Game.Wait(4);
    const float driven = At(car).x - start;
    EXPECT_GT(driven, 3);
    Wheels().Stop();
    Game.Wait(1.5f);
    EXPECT_LT(std::abs(car->ObjectsPhysicsController->Rigidbody()->Velocity().x), 0.3f);
    EXPECT_NEAR(AngleOf(car), 0, 10);
}

}  // namespace
}  // namespace plonx
