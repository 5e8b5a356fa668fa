/*
 * Steers a car, a helicopter and a saucer through the joystick window and checks the motion,
 * sprites and rays that result. A test places or spawns its vehicle, opens the window for it with
 * OpenSticksFor, then holds sticks with numbered fingers through Push until it lifts them.
 * Controllers are read directly for speeds and states, while probes on the physics step record
 * what changes too fast to be seen between waits. Saucer tests that depend on which rays are
 * unlocked bind the reward service before they spawn the saucer.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "authored/catalogue/functions/functions.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/controls/ui_stick.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/content/animals/animal_controller.h"
#include "game/content/saucer/carrier_controller.h"
#include "game/content/saucer/magnetic_ray_ignore_tag.h"
#include "game/content/saucer/ray_controllers.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/content/vehicles/helicopter_joystick_controller.h"
#include "game/content/vehicles/motor_wheel.h"
#include "game/content/vehicles/transport_wheels_controller.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/hud/joystick/joystick_gui.h"
#include "game/input_ui/buttons/button.h"
#include "game/objects/behaviours/object_flipper.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"
#include "game/scenarios/scenario_daily_reward_service.h"
#include "harness/function_bench.h"
#include "harness/step_probe.h"

namespace plonx {
namespace {

/// Vehicles steered in the joystick window by fingers on its sticks. Time runs.
class VehiclesJourney : public FunctionBench {
protected:
    // The base set-up comes first, as the time scale is reached through a service.
    void SetUp() override {
        FunctionBench::SetUp();
        SetTimeScale(1);
    }

    static void SetTimeScale(float scale) { Service<TimeScaleService>().SetTimeScale(scale); }
    static JoystickGUI& Window() { return Find<JoystickGUI>(); }
    static JoysticViewElement& Left() { return *Window()._leftJoystick; }
    static JoysticViewElement& Right() { return *Window()._rightJoystick; }

    // Selects the object by a tap, then presses the button that appears for it; the waits give
    // each window time to open. A failed ASSERT here leaves this method only, and the calling test
    // goes on.
    void OpenSticksFor(ObjectController& object) {
        Game.Tap(PointOn(object));
        Game.Wait(0.3f);
        Game.Tap("Joystick");
        Game.Wait(0.5f);
        ASSERT_TRUE(Window().State());
    }

    /// Puts a finger on the stick, or takes the one that is there, and pulls it by `pull`, where 1 is its rim: the
    /// stick reads that deflection.
    void Push(int finger, const JoysticViewElement& stick, Vec2 pull) {
        const std::string name = stick.GetNode().Name();
        const Vec2 center = Game.PointOf(name);
        if (Game.IsDown(finger)) {
            // A finger already down goes back to the centre first, so each pull is measured from
            // there and not from the last one.
            Game.Move(finger, center);
        } else {
            Game.Down(finger, center);
        }
        // The stick's extent on the screen, found from what it reads at a known pull the same way.
        constexpr float Probe = 40;
        // A stick that reads 0.4 at the probe's 40 has an extent of 40 / 0.4 = 100, so a pull of
        // {0.5, 0} ends 50 from the centre. `pull` needs a length, since the probe follows its
        // direction, and the probe has to stay where the reading still grows with the distance.
        Game.Move(finger, center + Normalized(pull) * Probe);
        const float extent = Probe / Length(stick.Joystic->Direction());
        Game.Move(finger, center + pull * extent);
    }

    /// Both rays of the saucer unlocked.
    ScenarioDailyRewardService rays = [] {
        // The lambda is called on the spot, so each test starts with both flags set; the test of a
        // single ray builds its own service.
        ScenarioDailyRewardService both;
        both.IsLaserUfoAvailable = both.IsMagneticUfoUnlocked = true;
        return both;
    }();
};

TEST_F(VehiclesJourney, ACarDrivesAtTheSticksDeflectionAndRollsToRestWhenLetGo) {
    ObjectController& car = Place("car", 0);
    auto& wheels = PartOf<TransportWheelsController>(car);
    OpenSticksFor(car);

    Push(0, Left(), {0.5f, 0});
    EXPECT_NEAR(Left().Horizontal(), 0.5f, 0.02f);
    Game.Wait(4);
    // The expected speed uses what the stick reads and not the 0.5 asked for, so the stick's own
    // tolerance does not add to the speed's.
    const TransportWheelsControllerInitModel& speeds = *wheels.CurrentInitializationModel();
    EXPECT_NEAR(wheels.RuntimeModel()->currentWheelSpeed, speeds.maxWheelSpeedForward * Left().Horizontal(), 1);
    EXPECT_GT(car.GetNode().Position().x, 2);

    // Let go, the wheels slow down in a step of a tenth of the loss a second every 100 ms, the first at once, with
    // their motors on until they stand.
    const auto motorsOn = [&] {
        const auto motors = car.GetNode().GetComponentsInChildren<MotorWheel>();
        return std::ranges::count_if(motors, [](const MotorWheel* motor) { return motor->wheel->UsesMotor(); });
    };
    // A loss of 300 a second, for example, makes steps of 30.
    const float step = speeds.speedLossPerSecond * 0.1f;
    float speed = wheels.RuntimeModel()->currentWheelSpeed;
    ASSERT_GT(speed, 2 * step) << "enough speed for a ramp of a few steps";
    Game.Up(0);
    std::vector<std::pair<double, float>> ramp;
    const double released = Time::Now();
    while (Time::Now() - released < 1) {
        Game.RunFrames(1);
        const float now = wheels.RuntimeModel()->currentWheelSpeed;
        // Frames between two steps leave the speed as it was, so `ramp` gets one entry for each
        // change, with its time since the release. The car has one second of game time to reach 0.
        if (now != speed) {
            ramp.emplace_back(Time::Now() - released, now);
            EXPECT_EQ(motorsOn(), now != 0 ? 2 : 0) << "at " << now;
            speed = now;
        }
    }
    ASSERT_GE(ramp.size(), 2u);
    EXPECT_LT(ramp.front().first, 0.02) << "the first step at once";
    EXPECT_EQ(ramp.back().second, 0) << "it comes to rest";
    for (std::size_t i = 1; i < ramp.size(); ++i) {
        EXPECT_NEAR(ramp[i].first - ramp[i - 1].first, 0.1, 0.01);
        // The last step may be cut short: with steps of 30, a ramp of 45, 15, 0 falls by 30 and
        // then by the 15 that were left.
        const float fell = ramp[i - 1].second - ramp[i].second;
        EXPECT_TRUE(std::abs(fell - step) < 0.01f || (ramp[i].second == 0 && fell > 0 && fell < step)) << fell;
    }
    EXPECT_EQ(motorsOn(), 0);

    // A short pull to the left on the right stick turns the car about. After that, driving left is
    // driving forward, so the speed below reaches the forward limit with a minus sign.
    Push(1, Right(), {-1, 0});
    Game.RunFrames(2);
    Game.Up(1);
    ASSERT_TRUE(car.GetNode().GetComponent<ObjectFlipper>()->IsFlipped());
    Push(0, Left(), {-1, 0});
    Game.Wait(4);
    EXPECT_FLOAT_EQ(wheels.RuntimeModel()->currentWheelSpeed, -speeds.maxWheelSpeedForward);
    Game.Up(0);
}

TEST_F(VehiclesJourney, TheMenuDrivesEitherWayAndHaltsWhatDrivesItsWay) {
    ObjectController& car = Place("car", 0);
    auto& wheels = PartOf<TransportWheelsController>(car);
    // The two entries exclude each other, and each is a switch: Left replaces Right without a stop
    // between them, and Left used again leaves no direction.
    Use("Drive Right", car);
    EXPECT_EQ(wheels.CurrentMoveDirection(), EnumDirection::Right);
    EXPECT_TRUE(IsOn(functions::DriveRight(), car));
    EXPECT_FALSE(IsOn(functions::DriveLeft(), car));

    Use("Drive Left", car);
    EXPECT_EQ(wheels.CurrentMoveDirection(), EnumDirection::Left);
    Use("Drive Left", car);
    EXPECT_EQ(wheels.CurrentMoveDirection(), EnumDirection::None);
    EXPECT_FALSE(IsOn(functions::DriveLeft(), car));
}

TEST_F(VehiclesJourney, AHelicopterHoversTiltsTurnsAboutAndSpinsItsRotorsWithItsSpeed) {
    ObjectController& helicopter = Spawn("helicopter", {0, 4});
    auto& flight = PartOf<HelicopterJoystickController>(helicopter);
    Body& body = *helicopter.ObjectsPhysicsController->Rigidbody();
    OpenSticksFor(helicopter);
    Game.Wait(1);
    EXPECT_GT(body.Velocity().y, -0.21f);
    EXPECT_LT(Length(body.Velocity()), 0.21f);
    const int frameAtRest = flight.CurrentSpriteIndex();
    Game.Wait(0.5f);
    EXPECT_EQ(flight.CurrentSpriteIndex(), frameAtRest) << "the rotors stand at rest";

    // Whatever spin the landing left is gone: the tilt alone turns it.
    body.SetAngularVelocity(0);
    // Angles are read as signed differences from 0, so tilts to either side can be subtracted from
    // one another.
    const float level = DeltaAngle(0, helicopter.GetNode().Rotation());
    Push(1, Right(), {0, 1});
    Game.Wait(2);
    // 20 degrees in 2 seconds is a rate of 10 a second. Three more seconds are enough to reach the
    // limit, where the tilt has to stay.
    EXPECT_NEAR(DeltaAngle(0, helicopter.GetNode().Rotation()) - level, 20, 1.5f);
    Game.Wait(3);
    EXPECT_NEAR(DeltaAngle(0, helicopter.GetNode().Rotation()), flight._maxRotationAngle, 0.5f);
    Game.Move(1, Game.PointOf(Right().GetNode().Name()));
    Game.Up(1);
    // Fully down, it tilts back at the same rate.
    Push(1, Right(), {0, -1});
    // At 10 degrees a second, 4.5 seconds take it 45 degrees back from the limit.
    Game.Wait(4.5f);
    Game.Up(1);
    ASSERT_NEAR(DeltaAngle(0, helicopter.GetNode().Rotation()), flight._maxRotationAngle - 45, 1.5f);

    // Held fully left, it mirrors in the first step and stays mirrored for as long as the stick is held.
    const auto& flipper = *helicopter.GetNode().GetComponent<ObjectFlipper>();
    ASSERT_FALSE(flipper.IsFlipped());
    Push(1, Right(), {-1, 0});
    Game.RunFrames(2);
    int unmirrored = 0;
    // Looks at 30 frames in a row, because a mirroring repeated while the stick is held would turn
    // it back and forth, and a single look could miss that.
    for (int frame = 0; frame < 30; ++frame) {
        unmirrored += flipper.IsFlipped() ? 0 : 1;
        Game.RunFrames(1);
    }
    EXPECT_EQ(unmirrored, 0) << "mirrored once, and it stays so";
    Game.Up(1);
    // It has sunk near the ground, which would right it: the left stick lifts it clear first.
    Push(0, Left(), {0, 0.4f});
    Game.Wait(1);
    Game.Up(0);
    Game.Wait(0.5f);
    const float mirrored = DeltaAngle(0, helicopter.GetNode().Rotation());
    // The same upward pull gave +20 before the helicopter was mirrored, so the tilt has to follow
    // the side it faces.
    Push(1, Right(), {0, 1});
    Game.Wait(2);
    EXPECT_NEAR(DeltaAngle(0, helicopter.GetNode().Rotation()) - mirrored, -20, 1.5f)
        << "mirrored, it tilts the other way";
    Game.Up(1);

    Push(0, Left(), {1, 0});
    Game.Wait(1.5f);
    ASSERT_NEAR(Length(body.Velocity()), flight._maxSpeed, 0.3f);
    // The frame index moves on once for each rotor in every physics step, and never more.
    std::vector<int> frames;
    auto& probe = helicopter.GetNode().AddComponent<StepProbe>();
    // Sampled in the physics step, as a frame may hold no step or several, and the index is
    // compared from one step to the next.
    probe.OnStep = [&] { frames.push_back(flight.CurrentSpriteIndex()); };
    Game.Wait(0.5f);
    // Taken off before the samples are read; the callback refers to `frames`, which ends with this
    // test.
    probe.OnStep = nullptr;
    ASSERT_GE(frames.size(), 20u);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // The rotors share one index, and each moves it on and wraps it by its own sprite count.
        // Two rotors of 4 sprites take 3 to 0 and then to 1, so it advances by two a step.
        int expected = frames[i - 1];
        for (const HelicopterBlades& rotor : flight._helicopterBlades) {
            expected = (expected + 1) % static_cast<int>(rotor.FlightSprites.size());
        }
        EXPECT_EQ(frames[i], expected) << "step " << i;
    }
    Game.Up(0);
}

TEST_F(VehiclesJourney, ASaucerWithBothRaysFiresTheBeamAndSwitchesToTheMagneticRayByKey) {
    // Bound before the spawn, so the saucer finds both rays unlocked from its start.
    Scenes::Active().Services().BindInstance<IDailyRewardService>(rays);
    ObjectController& saucer = Spawn("saucer", {0, 3});
    auto& ufo = PartOf<UfoController>(saucer);
    Game.RunFrames(2);
    OpenSticksFor(saucer);
    EXPECT_TRUE(Right()._alternativeButton->GetNode().IsActiveInHierarchy()) << "the second fire button shows";
    // The two sprites have to differ, or the next check would pass with no ray chosen.
    ASSERT_NE(ufo._laserSprite, ufo._noWeaponSprite);
    EXPECT_EQ(ufo._hatchLaserRenderer->Sprite(), ufo._laserSprite) << "the hatch shows a ray chosen";

    // One sideways pull does two things: it fires the chosen ray and tilts the saucer up to its
    // clamp.
    Push(1, Right(), {1, 0});
    Game.Wait(1.5f);
    EXPECT_TRUE(ufo._deathRayController->IsShooting());
    EXPECT_NEAR(DeltaAngle(0, saucer.GetNode().Rotation()), ufo._rotationAngelClamp, 1.5f);

    // The stick is still held, so the key alone has to stop one ray and start the other.
    Game.PressKey(Key::Z);
    Game.RunFrames(2);
    EXPECT_EQ(ufo.CurrentRayType, UfoController::RayType::Magnetic);
    EXPECT_FALSE(ufo._deathRayController->IsShooting());
    EXPECT_TRUE(ufo._magneticRayControler->IsShooting());
    Game.Up(1);
    Game.RunFrames(2);
    EXPECT_FALSE(ufo._magneticRayControler->IsShooting());
}

TEST_F(VehiclesJourney, TheSaucersCarrierFlownOntoAWalkingCowStopsIt) {
    ObjectController& cow = Place("cow", -2);
    const auto& animal = PartOf<AnimalController>(cow);
    Use("Walk", cow);
    Game.Tap(EmptySky);
    Game.Wait(0.5f);
    ASSERT_EQ(animal.CurrentAnimation(), Animations::Walk);
    // This saucer shows its carrier, as the saucer levels' do.
    ObjectController& saucer = Spawn("saucer", {cow.GetNode().Position().x + 3, 3});
    auto& ufo = PartOf<UfoController>(saucer);
    ufo.SetIsCarrierEnabled(true);
    Game.RunFrames(2);
    OpenSticksFor(saucer);

    const Collider& carrier = ufo._carrierController->GetNode().RequireComponent<Collider>();
    // Joins the bounds of all the cow's colliders, starting from one of them so that no empty
    // rectangle takes part. It is worked out anew at each call because the cow moves.
    const auto cowBounds = [&] {
        Rect bounds = cow.GetNode().GetComponentInChildren<Collider>()->Bounds();
        for (const Collider* part : cow.GetNode().GetComponentsInChildren<Collider>()) {
            bounds.Encapsulate(part->Bounds());
        }
        return bounds;
    };
    // Down and back over the cow, which walks on below it, until the carrier's zone reaches its back.
    const float start = cow.GetNode().Position().x;
    // Ends when the cow stops walking, or after 600 frames so that a carrier that never reaches it
    // cannot hang the test; the check of the animation afterwards tells which it was.
    for (int frame = 0; frame < 600 && animal.CurrentAnimation() == Animations::Walk; frame += 2) {
        const Rect back = cowBounds();
        // Aims the carrier's centre at a point 0.1 above the cow's back, from where both are now.
        const Vec2 aim = Vec2(back.Center().x, back.Max.y + 0.1f) - carrier.Bounds().Center();
        // The pull shrinks with the distance, so the saucer slows as it arrives: 2 away asks for 1
        // and is cut to 0.6, while 0.4 away asks for 0.2. Finger 0 stays down through the loop.
        Push(0, Left(), ClampLength(aim * 0.5f, 0.6f));
        Game.RunFrames(2);
    }
    Game.Up(0);
    EXPECT_EQ(animal.CurrentAnimation(), Animations::Idle) << "the carrier stops it";
    EXPECT_GT(cow.GetNode().Position().x, start + 1) << "it had walked on";
    EXPECT_TRUE(carrier.Bounds().Overlaps(cowBounds())) << "where the carrier reached it";
    // A second later it must still be idle and nearly still, so the stop is not a passing one.
    Game.Wait(1);
    EXPECT_LT(std::abs(cow.GetNode().RequireComponent<Body>().Velocity().x), 0.2f);
    EXPECT_EQ(animal.CurrentAnimation(), Animations::Idle);
}

TEST_F(VehiclesJourney, ASaucerWithTheMagneticRayAloneFiresItAndShowsNoSecondButton) {
    ScenarioDailyRewardService magneticOnly;
    magneticOnly.IsMagneticUfoUnlocked = true;
    Scenes::Active().Services().BindInstance<IDailyRewardService>(magneticOnly);
    ObjectController& saucer = Spawn("saucer", {0, 3});
    auto& ufo = PartOf<UfoController>(saucer);
    Game.RunFrames(2);
    OpenSticksFor(saucer);
    // With one ray unlocked, that ray is chosen from the start, without a key press.
    EXPECT_EQ(ufo.CurrentRayType, UfoController::RayType::Magnetic);
    EXPECT_FALSE(Right()._alternativeButton->GetNode().IsActiveInHierarchy());

    Push(1, Right(), {0, -1});
    Game.Wait(0.5f);
    EXPECT_TRUE(ufo._magneticRayControler->IsShooting());
    EXPECT_FALSE(ufo._deathRayController->IsShooting());
    Game.PressKey(Key::Z);
    Game.RunFrames(2);
    EXPECT_EQ(ufo.CurrentRayType, UfoController::RayType::Magnetic) << "the key switches nothing";
    Game.Up(1);
}

TEST_F(VehiclesJourney, TheDeathBeamEndsAtTheFirstSurfaceWithSparksAndShovesACrateOnItsAxisLeftOnceAStep) {
    Scenes::Active().Services().BindInstance<IDailyRewardService>(rays);
    ObjectController& saucer = Spawn("saucer", {0, 4.5f});
    auto& ufo = PartOf<UfoController>(saucer);
    Game.RunFrames(2);
    OpenSticksFor(saucer);
    // With both rays unlocked the beam comes first, so no key is pressed before firing.
    ASSERT_EQ(ufo.CurrentRayType, UfoController::RayType::Death);
    // A crate of three colliders, floating still in the beam's way.
    ObjectController& crate = Spawn("crate", {saucer.GetNode().Position().x, 1.5f});
    // Two colliders join the crate's own on the same body. A shove given for each collider would
    // show as three times the expected gain.
    for (const float y : {-0.15f, 0.15f}) {
        Node& extra = crate.GetNode().AddChild("Extra");
        extra.SetLocalPosition({0, y});
        extra.AddComponent<BoxCollider>().SetSize({0.3f, 0.2f});
    }
    Body& body = crate.GetNode().RequireComponent<Body>();
    // Without weight or speed the crate hangs below the saucer, and its speed across changes by
    // the beam alone.
    body.SetGravityScale(0);
    body.SetVelocity({0, 0});
    Game.RunFrames(1);

    // What the crate's speed across gains in each step.
    std::vector<float> gains;
    float last = body.Velocity().x;
    auto& probe = crate.GetNode().AddComponent<StepProbe>();
    // Speeds of 0, -0.2 and -0.4 in three steps are kept as gains of 0, -0.2 and -0.2.
    probe.OnStep = [&] {
        gains.push_back(body.Velocity().x - last);
        last = body.Velocity().x;
    };
    Push(1, Right(), {0, -1});
    const auto& beam = *ufo._deathRayController;
    ASSERT_TRUE(beam.IsShooting());
    Game.Wait(0.1f);
    const ParticleSystem& sparks = *beam._explosionParticles;
    EXPECT_TRUE(sparks.IsPlaying());
    const float top = crate.GetNode().RequireComponent<Collider>().Bounds().Max.y;
    EXPECT_NEAR(sparks.GetNode().Position().y, top, 0.1f) << "the beam stops at the crate's top";
    // From the step the beam reaches it on, shoved left by the beam's power once a step for all three colliders, as
    // it lies on the beam's axis and then left of it.
    Game.Wait(0.1f);
    probe.OnStep = nullptr;
    // Power times step is taken as a gain in speed, with no division by the crate's mass: a power
    // of 10 and a step of 0.02 would give 0.2.
    const float shove = beam._forcePower * Time::FixedStep();
    // Skips the steps before the beam arrives, whose gain is exactly 0. From there on, each step
    // has to show one full shove, to within 5 percent.
    const auto reached = std::ranges::find_if(gains, [](float gain) { return gain != 0; });
    ASSERT_GE(gains.end() - reached, 6);
    for (auto gain = reached; gain != gains.end(); ++gain) {
        EXPECT_NEAR(*gain, -shove, shove * 0.05f) << "step " << gain - gains.begin();
    }
    Game.Up(1);
}

TEST_F(VehiclesJourney, TheMagneticRayLiftsACowFadesItEvenInAPauseAndCollectsItOnceButLeavesATaggedCrate) {
    Scenes::Active().Services().BindInstance<IDailyRewardService>(rays);
    ObjectController& saucer = Spawn("saucer", {0, 3});
    auto& ufo = PartOf<UfoController>(saucer);
    Game.RunFrames(2);
    OpenSticksFor(saucer);
    Game.PressKey(Key::Z);
    ASSERT_EQ(ufo.CurrentRayType, UfoController::RayType::Magnetic);
    const float x = saucer.GetNode().Position().x;
    // Held as a Ref because the ray destroys the cow, and the checks below ask whether it still
    // exists.
    const Ref cow(Spawn("cow", {x, 0.5f}));
    ObjectController& crate = Spawn("crate", {x + 0.9f, 0.3f});
    // The tag goes on the node that carries the collider, which may lie below the crate's root.
    crate.GetNode().GetComponentInChildren<Collider>()->GetNode().AddComponent<MagneticRayIgnoreTag>();
    Game.Wait(0.5f);
    const float crateY = crate.GetNode().Position().y;
    int collected = 0;
    // Counts only what the magnetic ray collects, so an object collected in another way does not
    // disturb the total.
    Service<BonusObjectCollectionService>().OnObjectCollected.Subscribe(
        saucer, [&](ObjectController&, BonusCollectionType type) {
            collected += type == BonusCollectionType::UfoMagneticRay ? 1 : 0;
        });

    Push(1, Right(), {0, -1});
    const float ground = cow->GetNode().Position().y;
    Game.WaitUntil([&] { return cow->GetNode().Position().y > ground + 0.5f; }, 2);
    // It fades as it reaches the hatch, by the wall clock: a pause does not hold it.
    const ParticleSystem& taken = *ufo._magneticRayControler->_onDestroyParticle;
    Game.WaitUntil([&] { return taken.IsPlaying(); }, 3);
    ASSERT_TRUE(cow);
    // Time stops once the particles play. The cow must still exist after 0.15 seconds and be gone
    // after 0.25, so the whole end of the fade falls within the pause.
    SetTimeScale(0);
    Game.Wait(0.15f);
    EXPECT_TRUE(cow) << "still fading";
    EXPECT_EQ(collected, 0);
    Game.Wait(0.1f);
    EXPECT_FALSE(cow);
    EXPECT_EQ(collected, 1);
    SetTimeScale(1);
    // With time running again, a second is left for a repeated collection to show itself.
    Game.Wait(1);
    EXPECT_EQ(collected, 1) << "once";
    EXPECT_NEAR(crate.GetNode().Position().y, crateY, 0.05f) << "the tagged crate stays";
    Game.Up(1);
}

}  // namespace
}  // namespace plonx
