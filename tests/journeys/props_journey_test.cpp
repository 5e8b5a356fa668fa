/*
 * Plays with props the way a player does, from the library, the object menu and finger gestures,
 * and measures the physics and the timing that follow. PropsJourney supplies the gestures and the
 * rewind; BricksJourney adds joints, resizing and tilting for toy bricks on another base fixture.
 * Many tests pause with StartStopToggle to set up a pose or a switch and then let time run, so
 * that a measurement starts from a known moment. Effects are timed with Time::Now(), and a Ref
 * shows whether a prop still exists.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/joints/fixed_joint.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/common/time/time_scale_service.h"
#include "game/content/animals/animal_controller.h"
#include "game/content/props/jumping_prop.h"
#include "game/content/props/seasonal_props.h"
#include "game/content/scoreboard/sport_scoreboard_controller.h"
#include "game/content/vehicles/motor_wheel.h"
#include "game/content/vehicles/propeller.h"
#include "game/content/vehicles/transport_wheels_controller.h"
#include "game/functions_tools/activation/activation_command_source.h"
#include "game/functions_tools/panels/object_resize_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/objects/variants/sprites_changer.h"
#include "harness/function_bench.h"
#include "harness/hud_test.h"
#include "harness/step_probe.h"

namespace plonx {
namespace {

class PropsJourney : public HudTest {
protected:
    /// Taps the object, and a function of its menu.
    void Use(std::string_view function, ObjectController& object) {
        Hud.Select(object);
        Hud.PressFunction(function);
        // The tap on the sky closes the menu, so the next use begins with a new selection. Tests
        // that must read a value right after a press call Select and PressFunction themselves and
        // skip this tap.
        Choose(EmptySky);
    }

    static Body& BodyOf(const ObjectController& object) { return object.GetNode().RequireComponent<Body>(); }

    // Counts how often the upward speed rises past 1, sampled every 0.02 s. Samples of 0.2, 2.5,
    // 1.8, 0.1 and 3 make two hops: 1.8 adds nothing, because the sample before it was above 1
    // already.
    int HopsWithin(const ObjectController& chomper, float seconds) {
        int hops = 0;
        float before = BodyOf(chomper).Velocity().y;
        for (float waited = 0; waited < seconds; waited += 0.02f) {
            Game.Wait(0.02f);
            const float now = BodyOf(chomper).Velocity().y;
            hops += now > 1 && before < 1 ? 1 : 0;
            before = now;
        }
        return hops;
    }

    /// Holds the object, and circles a second finger an eighth of a turn about it, counterclockwise.
    void Tip(const ObjectController& object) {
        const Vec2 center = object.GetNode().Position();
        Game.Down(0, Game.ToScreen(center));
        // The first finger must be down already, as it holds the object that the second one turns.
        // The two lift in the reverse order, so the object is still held when the turn ends.
        Game.Down(1, Game.ToScreen(center + DirectionOf(0)));
        Game.Slide(1, Game.ToScreen(center + DirectionOf(45)), 0.1f);
        Game.RunFrames(2);
        Game.Up(1);
        Game.Up(0);
    }

    static float Health(const ObjectController& object) {
        return PartOf<ObjectHealthController>(object).RuntimeModel()->CurrentHp;
    }

    /// Drags a ball out of the library just over the hoop's basket, lets it fall through, and carries it well away.
    void Shoot(const ObjectController& hoop) {
        const Ref ball(Hud.DragOut("Ball", Ref(hoop.GetNode().Find("Basket"))->Position() + Vec2(0, 0.6f)));
        Game.Wait(0.5f);
        // Read anew, since the ball has fallen since it was let go. Taken 3 to the side, it is out
        // of the way of the next ball through the basket.
        const Vec2 under = ball->GetNode().Position();
        Game.Drag(Game.ToScreen(under), Game.ToScreen(under + Vec2(3, 0.3f)), 0.2f);
        Game.Wait(0.5f);
    }

    /// Rewinds for a while with the button, and plays on from there.
    void RewindFor(float seconds) {
        Game.Tap("RewindButton");
        Game.Wait(seconds);
        Choose("RewindButton");
    }
};

TEST_F(PropsJourney, ACowWalksByItsMenuStopsAtOnceWalksBackMirroredAndStopsForGoodWhenItBurns) {
    ObjectController& cow = Place("cow", 0);
    auto& animal = PartOf<AnimalController>(cow);
    // The shipped cow is quicker: this one walks at the walkers' own top speed.
    animal._maxSpeed = 0.5f;
    Use("Walk", cow);
    Game.Wait(1);
    EXPECT_GT(BodyOf(cow).Velocity().x, 0.42f);
    EXPECT_LT(BodyOf(cow).Velocity().x, 0.55f) << "up to 0.5";

    // The first step after the tap finds it standing still, before the ground's friction could have slowed it.
    std::optional<float> stood;
    // Time runs on while the menu is being pressed, so a check after PressFunction could come too
    // late. The probe looks at every step in between.
    auto& probe = cow.GetNode().AddComponent<StepProbe>();
    probe.OnStep = [&] {
        if (!stood && animal.CurrentAnimation() == Animations::Idle) {
            stood = Length(BodyOf(cow).Velocity());
        }
    };
    Hud.Select(cow);
    Hud.PressFunction("Stand");
    // Unhooked once the press is over. By then the probe must have seen the cow in its idle
    // animation, or the assertion below ends the test.
    probe.OnStep = nullptr;
    ASSERT_TRUE(stood);
    EXPECT_LT(*stood, 0.05f) << "at once";
    Choose(EmptySky);

    // Walking follows the way the cow faces, so after the flip the same function gives a negative
    // speed.
    Use("Flip", cow);
    Use("Walk", cow);
    Game.Wait(1);
    EXPECT_LT(BodyOf(cow).Velocity().x, -0.42f);

    Use("Ignite", cow);
    auto& heat = PartOf<ObjectTemperatureController>(cow);
    Game.WaitUntil([&] { return heat.BurningPercent() >= 0.5f; }, 30);
    // Gives the change of animation its own duration, with 0.1 s to spare, before the animation is
    // read.
    Game.Wait(animal._animationSpeed + 0.1f);
    // The fire may destroy the cow while the menu is worked. The Ref tells that case apart from a
    // cow that wrongly walks.
    const Ref<const AnimalController> burning = animal;
    EXPECT_EQ(burning->CurrentAnimation(), Animations::Idle);
    // Paused, so that the cow is still there to refuse once the menu has been worked.
    Service<TimeScaleService>().SetTimeScale(0);
    Use("Walk", cow);
    ASSERT_TRUE(burning) << "the cow burned away";
    EXPECT_EQ(burning->CurrentAnimation(), Animations::Idle) << "a burned animal refuses to walk";
}

TEST_F(PropsJourney, ABallThroughTheHoopCountsAndTheCountComesBackWithASave) {
    ObjectController& hoop = Place("basketball_hoop", 0);
    Shoot(hoop);
    EXPECT_EQ(PartOf<SportScoreboardController>(hoop)._scoreText->Text(), "1");

    Shortcuts.Save("Hoop");
    Shortcuts.Load("Hoop");
    Game.Wait(0.5f);
    // The hoop from before the load is not used again. The loaded one is found through its
    // scoreboard, by going up from the board to the object that owns it.
    ObjectController* loaded = nullptr;
    for (auto* board : Scenes::FindComponents<SportScoreboardController>()) {
        loaded = board->GetNode().GetComponentInParent<ObjectController>();
    }
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(PartOf<SportScoreboardController>(*loaded)._scoreText->Text(), "1");
    Shoot(*loaded);
    EXPECT_EQ(PartOf<SportScoreboardController>(*loaded)._scoreText->Text(), "2");

    // The hoop counts from the start, so the first press of this switch turns it off. The score is
    // then read from the controller, since the board itself is hidden.
    Use("Activate", *loaded);
    EXPECT_FALSE(PartOf<SportScoreboardController>(*loaded)._scroreboard->IsActiveSelf()) << "off, the board hides";
    Shoot(*loaded);
    EXPECT_EQ(PartOf<SportScoreboardController>(*loaded).Score(), 2) << "and counts nothing";
}

TEST_F(PropsJourney, TwoZonesOfAHoopAddToItsOneScoreAndItsDigitsReadRightMirrored) {
    ObjectController& hoop = Hud.DragOut("Basketball Hoop", {0, 0.9f});
    Game.Wait(1);
    auto& board = PartOf<SportScoreboardController>(hoop);
    Node& basket = *Ref(hoop.GetNode().Find("Basket"));
    // This hoop has a second counting zone, under the basket.
    Node& second = hoop.GetNode().AddChild("Second", basket.LocalPosition() + Vec2(0, -0.3f));
    second.AddComponent<BoxCollider>().SetSize({0.2f, 0.05f});
    // As a trigger the zone notices the ball but does not stop it, so one ball can pass through
    // both zones.
    second.RequireComponent<BoxCollider>().SetTrigger(true);
    // Both zones report to the same controller, so a single ball brings 1 + 1 = 2.
    second.AddComponent<ScoreboardTrigger>()._scoreboardController = board;

    const Ref ball(Hud.DragOut("Ball", basket.Position() + Vec2(0, 0.6f)));
    // Waits until the ball is well below the lower zone, so that neither zone can still be waiting
    // for it when the score is read.
    Game.WaitUntil([&] { return ball->GetNode().Position().y < second.Position().y - 0.3f; }, 2);
    EXPECT_EQ(board.Score(), 2) << "one ball through both zones";
    EXPECT_EQ(board._scoreText->Text(), "2");

    // The sign of the scale in the world tells whether the digits are mirrored. A flip gives the
    // hoop a scale of -1 in x, so the board needs -1 of its own to come out at 1 again.
    const auto readsRight = [&] { return board._scroreboard->LossyScale().x > 0; };
    ASSERT_TRUE(readsRight());
    Use("Flip", hoop);
    EXPECT_LT(hoop.GetNode().LossyScale().x, 0) << "mirrored";
    EXPECT_TRUE(readsRight()) << "the digits are not mirrored with it";
    Use("Flip", hoop);
    EXPECT_GT(hoop.GetNode().LossyScale().x, 0);
    EXPECT_TRUE(readsRight());
}

TEST_F(PropsJourney, ABirdLetGoHighDropsToHoverTwoAboveTheGroundUpright) {
    // Let go tipped over, as a pause holds it.
    Game.Tap("StartStopToggle");
    ObjectController& bird = Hud.DragOut("Bird", {0, 5});
    Tip(bird);
    ASSERT_GT(std::abs(DeltaAngle(0, bird.GetNode().Rotation())), 30) << "tipped";
    const auto& flyer = PartOf<FlyingAnimalController>(bird);
    // The hover height expected below rests on this distance, so another value ends the test here.
    // A release above 4 is well out of the cast's reach, and the bird first has to fall.
    ASSERT_FLOAT_EQ(flyer._groundCheckDistance, 2);
    const float released = bird.GetNode().Position().y;
    ASSERT_GT(released, 4);
    Game.Tap("StartStopToggle");
    Game.Wait(0.3f);
    EXPECT_LT(bird.GetNode().Position().y, released - 0.2f) << "its cast finds nothing up there, and it falls";
    Game.Wait(3);
    EXPECT_NEAR(bird.GetNode().Position().y, 2, 0.05f) << "it hovers over the ground";
    EXPECT_NEAR(DeltaAngle(0, bird.GetNode().Rotation()), 0, 0.5f) << "upright";
    EXPECT_LT(std::abs(BodyOf(bird).Velocity().y), 0.25f);
}

TEST_F(PropsJourney, TheChomperHopsWhileItIsSwitchedOnByItsMenu) {
    ObjectController& chomper = Place("chomper", 0);
    const auto& prop = PartOf<SkibidiToiletController>(chomper);
    Use("Activate", chomper);
    EXPECT_TRUE(prop.IsActivated());
    const float start = chomper.GetNode().Position().x;
    // A hop is an impulse up and its facing way, which a landing is not: it takes speed its facing way.
    const Body& body = BodyOf(chomper);
    // The speed that one hop should add, impulse over mass. With a side force of 2, a jump force
    // of 6 and a mass of 2, that is 1 sideways and 3 up.
    const Vec2 leap = Vec2(prop.sideJumpForce, prop.jumpForce) / body.Mass();
    std::vector<double> hops;
    Vec2 before = body.Velocity();
    for (int frame = 0; frame < 720; ++frame) {
        Game.RunFrames(1);
        const Vec2 gained = body.Velocity() - before;
        // Compares the gain of a single frame with the expected leap, with room for what else acts
        // on the body. For a leap of (1, 3) the frame must add more than 2.1 up and more than 0.5
        // forward.
        if (gained.y > leap.y * 0.7f && gained.x > leap.x * 0.5f) {
            hops.push_back(Time::Now());
        }
        before = body.Velocity();
    }
    // Three hops give at least two gaps to measure. Each gap must lie within the prop's own range
    // of waiting times, give or take 0.03 s.
    ASSERT_GE(hops.size(), 3u);
    for (std::size_t i = 1; i < hops.size(); ++i) {
        EXPECT_GE(hops[i] - hops[i - 1], prop._jumpTime.first - 0.03) << "hop " << i;
        EXPECT_LE(hops[i] - hops[i - 1], prop._jumpTime.second + 0.03) << "hop " << i;
    }
    EXPECT_GT(chomper.GetNode().Position().x, start + 0.2f) << "it hops its facing way";

    // Switched off, it hops no more from the tap on, not even when the wait it was in runs out.
    int hopsWhenOff = 0;
    Vec2 last = body.Velocity();
    auto& probe = chomper.GetNode().AddComponent<StepProbe>();
    // Watches every step, because time passes while the menu switches the prop off. The last speed
    // is updated while the prop is still on as well, so the first step after the switch is
    // compared with the step just before it.
    probe.OnStep = [&] {
        const Vec2 gained = body.Velocity() - last;
        hopsWhenOff += !prop.IsActivated() && gained.y > leap.y * 0.7f && gained.x > leap.x * 0.5f ? 1 : 0;
        last = body.Velocity();
    };
    Use("Activate", chomper);
    ASSERT_FALSE(prop.IsActivated());
    Game.Wait(3);
    probe.OnStep = nullptr;
    EXPECT_EQ(hopsWhenOff, 0);
}

TEST_F(PropsJourney, TheChomperBitesACharacterDroppedOnItWhileItIsOff) {
    ObjectController& chomper = Place("chomper", 0);
    const auto& prop = PartOf<SkibidiToiletController>(chomper);
    ASSERT_FALSE(prop.IsActivated());
    Hud.DragOut("Human", chomper.GetNode().Position() + Vec2(0.1f, 1.2f));
    bool bit = false;
    // Looks every 0.02 s and stops at the first sight of the bite, since a single look at the end
    // could come after the animation is over.
    for (float waited = 0; waited < 2 && !bit; waited += 0.02f) {
        Game.Wait(0.02f);
        bit = prop._animator->CurrentState().State == AnimationName("Bite");
    }
    EXPECT_TRUE(bit);
    EXPECT_FALSE(prop.IsActivated()) << "and stays off";
}

TEST_F(PropsJourney, AToyBrickDroppedOnAnotherSnapsOntoItAndTheyLiftTogether) {
    ObjectController& lower = Hud.DragOut("Toy Brick", {0, 0.4f});
    Game.Wait(1);
    const Vec2 top = Ref(lower.GetNode().Find("Top0"))->Position();
    // The way from the brick's first bottom point to its node. Added to a top point, it gives the
    // node position at which an equal brick sits exactly on that point.
    const Vec2 bottom = lower.GetNode().Position() - Ref(lower.GetNode().Find("Bottom0"))->Position();
    ObjectController& upper = Hud.DragOut("Toy Brick", top + bottom + Vec2(0.03f, 0.05f));
    Game.Wait(1);
    EXPECT_FALSE(upper.GetNode().GetComponents<FixedJoint>().empty()) << "it snapped";
    // The brick was let go 0.03 to the side, so a brick that merely fell straight down would miss
    // this tolerance of 0.02. The snap has to pull it into line.
    EXPECT_NEAR(Ref(upper.GetNode().Find("Bottom0"))->Position().x, top.x, 0.02f);

    // The finger carries the upper brick up, and the lower one comes with it.
    const float lowerY = lower.GetNode().Position().y;
    const Vec2 grip =
        (Ref(upper.GetNode().Find("Top0"))->Position() + Ref(upper.GetNode().Find("Bottom0"))->Position()) / 2.0f;
    Game.Down(0, Game.ToScreen(grip));
    // The finger holds the upper brick alone, so the lower one can rise only through the joint
    // between them.
    Game.Slide(0, Game.ToScreen(grip + Vec2(0, 1.5f)), 0.8f);
    Game.Wait(1);
    EXPECT_GT(lower.GetNode().Position().y, lowerY + 0.5f) << "they lift together";
    Game.Up(0);
}

TEST_F(PropsJourney, AFireworkSwitchedOnByItsMenuFliesAlongItsNoseAndBurstsAMomentLater) {
    // Tipped over in a pause, so that its nose points up and to the left, and launched there.
    Game.Tap("StartStopToggle");
    const Ref firework(Hud.DragOut("Firework", {0, 0.8f}));
    Tip(*firework);
    const auto& rocket = PartOf<FireworksController>(*firework);
    // Read before the launch, as the direction against which the speed and the flight are
    // measured. Tipped by 45 degrees it would be about (-0.71, 0.71).
    const Vec2 nose = rocket._flyDirection->Up();
    ASSERT_LT(nose.x, -0.3f) << "tipped";
    // The look picks which of the particle effects will go off, so the index is checked against
    // the list before it is used.
    const int look = PartOf<SpritesChanger>(*firework).RuntimeModel()->ID;
    ASSERT_LT(look, std::ssize(rocket._particles));
    // Taken now, while the firework exists: its list of effects goes with it, but this node is
    // expected to outlive it.
    const Ref<Node> burst(rocket._particles[look]->GetNode());
    const Vec2 start = firework->GetNode().Position();
    Hud.Select(*firework);
    const ObjectMenuPanel& menu = *Gui().ObjectMenuPanel;
    const ListViewItem* activate = menu.GetFunctionView("Activate");
    ASSERT_NE(activate, nullptr);
    Game.Tap(Hud.Reveal(*menu.QuickMenuItems, *activate));
    const double launched = Time::Now();
    // Time still stands, so this is the launch speed itself, before gravity or any flight has
    // changed it.
    const Vec2 launch = BodyOf(*firework).Velocity();
    EXPECT_GT(Length(launch), 1);
    // With a nose of length 1, a share of 0.99 allows about 8 degrees between the two directions.
    // The flight below is given 0.95, about 18 degrees, as gravity bends it.
    EXPECT_GT(Dot(launch, nose), 0.99f * Length(launch)) << "launched along its nose";
    Game.Tap("StartStopToggle");
    Game.Wait(0.3f);
    ASSERT_TRUE(firework) << "it flies for a while first";
    const Vec2 flown = firework->GetNode().Position() - start;
    EXPECT_GT(Length(flown), 0.5f);
    EXPECT_GT(Dot(flown, nose), 0.95f * Length(flown)) << "and flies that way";
    Game.WaitUntil([&] { return !firework; }, 3);
    EXPECT_FALSE(firework) << "it has burst";
    EXPECT_NEAR(Time::Now() - launched, 1.5, 0.03);
    ASSERT_TRUE(burst) << "its look's burst outlives it";
    EXPECT_TRUE(burst->RequireComponent<ParticleSystem>().IsPlaying());
    const auto& bang = burst->RequireComponent<AudioSource>();
    EXPECT_TRUE(bang.IsPlaying()) << "and so does its sound";
    EXPECT_EQ(bang.Clip(), AudioClip::Load("christmas/firework_burst"));
}

TEST_F(PropsJourney, AFireworkWiredToAButtonPressedTwiceQuicklyIsPushedTwiceAndBurstsOnce) {
    ObjectController& buttonObject = Hud.DragOut("Activation Button", {2.5f, 0.3f});
    Game.Wait(0.5f);
    // Fixes the button where it has settled, so that neither the wire nor the falling weight can
    // move it.
    Use("Freeze", buttonObject);
    const Ref firework(Hud.DragOut("Firework", {-2, 0.4f}));
    Game.Wait(1);
    Hud.PickTool("Activation Wire");
    Game.Drag(Game.ToScreen(buttonObject.GetNode().Position()), Game.ToScreen(firework->GetNode().Position()), 0.1f);
    Hud.LeaveToolMode();
    ASSERT_FALSE(Scenes::FindComponents<ActivationCommandSource>().empty()) << "wired";
    // Carried beside the button, so that the wire hangs slack over its flight.
    Game.Drag(PointOn(*firework), Game.ToScreen({1.5f, 0.5f}), 0.3f);
    Game.Wait(1);
    const auto& rocket = PartOf<FireworksController>(*firework);
    const int look = PartOf<SpritesChanger>(*firework).RuntimeModel()->ID;
    const Ref<Node> burst(rocket._particles.at(look)->GetNode());
    const Body& body = BodyOf(*firework);
    // The speed that one launch adds: a force of 10 on a mass of 2 gives 5, of which each press
    // must show more than 3.5.
    const float push = rocket._launchForce / body.Mass();

    // A weight dropped on the button presses it; lifted by a finger and let fall, it presses it once more.
    const auto& button = PartOf<IActivatable>(buttonObject);
    std::vector<double> presses;
    std::vector<float> pushes;
    bool wasPressed = false;
    bool lifted = false;
    Vec2 before = body.Velocity();
    ObjectController& weight = Hud.DragOut("Weight", buttonObject.GetNode().Position() + Vec2(0, 0.35f));
    double gone = 0;
    for (int frame = 0; frame < 480; ++frame) {
        // The exchange is reached only when both earlier conditions hold, and it returns the old
        // value. The weight is therefore lifted once, 0.3 s after the first press, well before the
        // 1.5 s are over.
        if (presses.size() == 1 && Time::Now() > presses[0] + 0.3 && !std::exchange(lifted, true)) {
            Game.Drag(PointOn(weight), Game.ToScreen(weight.GetNode().Position() + Vec2(0, 0.5f)), 0.05f);
        }
        Game.RunFrames(1);
        // Must come before the body is read, because the reference to it dies with the firework.
        if (!firework) {
            gone = Time::Now();
            break;
        }
        // Counts a press when the button goes from up to down, so a weight that stays on it is not
        // counted in every frame.
        if (button.IsActivated() && !wasPressed) {
            presses.push_back(Time::Now());
            pushes.push_back(Length(body.Velocity() - before));
        }
        wasPressed = button.IsActivated();
        before = body.Velocity();
    }
    ASSERT_EQ(presses.size(), 2u) << "pressed twice while it flew";
    EXPECT_LT(presses[1] - presses[0], 1.5);
    for (const float each : pushes) {
        EXPECT_GT(each, push * 0.7f) << "each press launches it anew";
    }
    // Measured from the first press: the second one pushes the firework again but does not start
    // the wait anew.
    EXPECT_NEAR(gone - presses[0], 1.5, 0.03) << "it bursts 1.5 s after the first";
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->RequireComponent<ParticleSystem>().IsPlaying());
    // The second launch's wait ends with the firework already gone, and nothing more goes off.
    const std::string name = burst->Name();
    Game.WaitUntil([&] { return Time::Now() > presses[1] + 1.6; }, 2);
    std::size_t bursts = 0;
    for (const ParticleSystem* effect : Scenes::FindComponents<ParticleSystem>()) {
        bursts += effect->GetNode().Name() == name ? 1 : 0;
    }
    // One effect of that name is expected as long as the burst's node is there, and none if it has
    // been removed by now. A second burst would raise the count.
    EXPECT_EQ(bursts, burst ? 1u : 0u) << "it bursts once";
}

TEST_F(PropsJourney, SantaSwitchedOnByItsMenuBecomesTheFlyingSantaWhichTakesOffAndGoesOffInSight) {
    const Ref santa(Hud.DragOut("Santa", {0, 0.6f}));
    Game.Wait(1);
    const float groundY = santa->GetNode().Position().y;
    Hud.Select(*santa);
    const ObjectMenuPanel& menu = *Gui().ObjectMenuPanel;
    const ListViewItem* activate = menu.GetFunctionView("Activate");
    ASSERT_NE(activate, nullptr);
    Game.Tap(Hud.Reveal(*menu.QuickMenuItems, *activate));
    const double appeared = Time::Now();
    // Santa is already gone right after the tap, and another object has taken its place, which has
    // to be looked up in the scene.
    EXPECT_FALSE(santa);
    const Ref flying(Scenes::Active().FindComponent<FlyingSantaController>());
    ASSERT_TRUE(flying);
    Game.Wait(1.5f);
    EXPECT_GT(flying->GetNode().Position().y, groundY + 1) << "it lifts";
    // Stops 0.2 s before the expected end, while the flying Santa still exists and its place on
    // the screen can be read.
    Game.WaitUntil([&] { return Time::Now() - appeared > 8.3; }, 8);
    ASSERT_TRUE(flying);
    const Vec2 screen = Game.ToScreen(flying->GetNode().Position());
    const bool inSight = screen.x > 0 && screen.x < static_cast<float>(Game.Options().Width) && screen.y > 0 &&
                         screen.y < static_cast<float>(Game.Options().Height);
    EXPECT_TRUE(inSight) << "it goes off where it can be seen";
    Game.WaitUntil([&] { return !flying; }, 1);
    EXPECT_FALSE(flying) << "it has gone off";
    EXPECT_NEAR(Time::Now() - appeared, 8.5, 0.05) << "8.5 s after it appeared";
}

TEST_F(PropsJourney, AMirroredSantaBecomesAMirroredFlyingSantaWhichBacksRightAndDashesLeft) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "not mirrored");
        const Ref santa(Hud.DragOut("Santa", {0, 0.6f}));
        Game.Wait(1);
        if (mirrored) {
            Use("Flip", *santa);
        }
        ASSERT_EQ(PartOf<AbstractObjectFlipper>(*santa).IsFlipped(), mirrored);
        Hud.Select(*santa);
        Hud.PressFunction("Activate");
        ASSERT_FALSE(santa);
        const Ref flying(Scenes::Active().FindComponent<FlyingSantaController>());
        ASSERT_TRUE(flying);
        EXPECT_EQ(flying->_objectFlipper->IsFlipped(), mirrored) << "mirrored as Santa was";
        // The controller sits somewhere below the object it belongs to, so the body is taken from
        // the object above it.
        const Body& body = BodyOf(*flying->GetNode().GetComponentInParent<ObjectController>());
        // Having lifted, it backs up, and dashes 2 s later, each way by its mirroring.
        const float forward = mirrored ? -1.f : 1.f;
        std::optional<double> backed;
        std::optional<double> dashed;
        for (float waited = 0; waited < 5 && !dashed; waited += 0.02f) {
            Game.Wait(0.02f);
            // Speed along the way it faces. Mirrored, a velocity of 3 to the right reads as -3,
            // which is backing up, so one pair of thresholds serves both rounds.
            const float speed = body.Velocity().x * forward;
            if (!backed && speed < -1) {
                backed = Time::Now();
            }
            // A dash counts only after the backing has been seen, so a quick move during the lift
            // is not mistaken for it. Both times are taken at their first occurrence.
            if (backed && speed > 2) {
                dashed = Time::Now();
            }
        }
        ASSERT_TRUE(backed) << "it backs up";
        ASSERT_TRUE(dashed) << "it dashes";
        EXPECT_NEAR(*dashed - *backed, 2, 0.05);
        // Copied while the flying Santa exists, for use after it has gone.
        const float delay = flying->_explosionDelay;
        Game.WaitUntil([&] { return !flying; }, 8);
        EXPECT_NEAR(Time::Now() - *dashed, delay, 0.05) << "it goes off after its delay";
        Game.Wait(0.5f);
    }
}

TEST_F(PropsJourney, ATornadoCatchesACrateSpinsItLiftsItAndLetsItGo) {
    ObjectController& tornado = Hud.DragOut("Tornado", {0, 0.5f});
    Game.Wait(1);
    const auto& wind = PartOf<TornadoController>(tornado);
    ObjectController& crate = Hud.DragOut("Crate", tornado.GetNode().Position() + Vec2(0.5f, 1.5f));
    Game.WaitUntil([&] { return wind.CaughtCount() == 1; }, 2);
    const float turned = crate.GetNode().Rotation();
    Game.Wait(1);
    EXPECT_GT(std::abs(crate.GetNode().Rotation() - turned), 90) << "it spins";
    // The waits add up from the catch: 1 + 3.5 = 4.5 s still caught, 5.1 s in the lift, 5.6 s for
    // the second height, and 7 s for the release.
    Game.Wait(3.5f);
    EXPECT_EQ(wind.CaughtCount(), 1);
    // From 5 s on it is lifted.
    Game.Wait(0.6f);
    const float low = crate.GetNode().Position().y;
    Game.Wait(0.5f);
    EXPECT_GT(crate.GetNode().Position().y, low + 0.5f) << "lifted";
    Game.Wait(1.4f);
    EXPECT_EQ(wind.CaughtCount(), 0) << "let go after 7 s";
}

TEST_F(PropsJourney, ACrateHeldInTheTornadoAfterItIsLetGoIsNotCaughtAgainWhileItStaysInside) {
    ObjectController& tornado = Hud.DragOut("Tornado", {0, 0.5f});
    Game.Wait(1);
    const auto& wind = PartOf<TornadoController>(tornado);
    const Collider& funnel = wind.GetNode().RequireComponent<Collider>();
    ObjectController& crate = Hud.DragOut("Crate", tornado.GetNode().Position() + Vec2(0.5f, 1.5f));
    Game.WaitUntil([&] { return wind.CaughtCount() == 1; }, 2);
    const double caught = Time::Now();
    // Compares the boxes round the two colliders, so the crate counts as inside as soon as the
    // boxes overlap.
    const auto inside = [&] {
        const Rect box = crate.GetNode().GetComponentInChildren<Collider>()->Bounds();
        return box.Overlaps(funnel.Bounds());
    };

    // Taken by a finger as it begins to be lifted, before the wind throws it out of the top, and held in the wind as
    // it is let go.
    Game.WaitUntil([&] { return Time::Now() - caught > 5.1; }, 6);
    ASSERT_EQ(wind.CaughtCount(), 1);
    Game.Down(0, PointOn(crate));
    // The crate is drawn to the middle of the funnel and held there, so it is still in the wind
    // when the 7 s run out.
    Game.Slide(0, Game.ToScreen(funnel.Bounds().Center()), 0.3f);
    Game.WaitUntil([&] { return wind.CaughtCount() == 0; }, 2.5f);
    EXPECT_NEAR(Time::Now() - caught, 7, 0.05) << "let go after 7 s";
    Game.Wait(1);
    // A count of 0 would prove nothing for a crate that had left the funnel, so its place is
    // checked first, here and after the fall.
    ASSERT_TRUE(inside());
    EXPECT_EQ(wind.CaughtCount(), 0) << "held inside, it is not caught again";
    Game.Up(0);
    Game.Wait(2);
    ASSERT_TRUE(inside()) << "it fell to the funnel's foot";
    EXPECT_EQ(wind.CaughtCount(), 0) << "nor once it lies there";
}

TEST_F(PropsJourney, ACrateDroppedOnAMineSetsItOffButASecondMineDoesNot) {
    const Ref mine(Hud.DragOut("Mine", {-2, 0.3f}));
    // Lands on the first mine from above. Both have to survive that for two seconds.
    const Ref other(Hud.DragOut("Mine", {-2, 1.2f}));
    Game.Wait(2);
    EXPECT_TRUE(mine) << "mines of one kind leave each other alone";
    EXPECT_TRUE(other);

    // Four units from the other pair, so the crate meets this mine alone.
    const Ref lone(Hud.DragOut("Mine", {2, 0.3f}));
    Game.Wait(1);
    const Ref crate(Hud.DragOut("Crate", lone->GetNode().Position() + Vec2(0, 1.5f)));
    // The mine may be seen dead or may already have been removed, and the empty Ref is tested
    // first so that it is not dereferenced.
    Game.WaitUntil([&] { return !lone || lone->IsDead(); }, 3);
    Game.Wait(1);
    EXPECT_FALSE(crate) << "the blast broke it";
    EXPECT_FALSE(lone) << "the crate set it off";
}

TEST_F(PropsJourney, AMineWhosePlateTouchesTheGroundSetsNothingOff) {
    // Turned upside down in a pause, a finger holding it while a second circles it a half turn.
    Game.Tap("StartStopToggle");
    const Ref mine(Hud.DragOut("Mine", {0, 1.5f}));
    const Vec2 center = mine->GetNode().Position();
    Game.Down(0, Game.ToScreen(center));
    Game.Down(1, Game.ToScreen(center + DirectionOf(0)));
    // Six short slides of 30 degrees keep the finger circling. A single straight slide to 180
    // degrees would run right through the centre and would not describe a turn.
    for (const float degrees : {30, 60, 90, 120, 150, 180}) {
        Game.Slide(1, Game.ToScreen(center + DirectionOf(degrees)), 0.05f);
    }
    Game.RunFrames(2);
    Game.Up(1);
    Game.Up(0);
    ASSERT_GT(std::abs(DeltaAngle(0, mine->GetNode().Rotation())), 170);
    Game.Tap("StartStopToggle");
    Game.Wait(2);

    ASSERT_TRUE(mine);
    const Collider& plate = Ref(mine->GetNode().Find("Plate"))->RequireComponent<Collider>();
    // Makes sure the plate really touches the ground. Without that, a mine that stayed whole would
    // show nothing.
    EXPECT_LT(plate.Bounds().Min.y, 0) << "its plate is in the ground";
    EXPECT_FALSE(mine->IsDead()) << "the scene's edge sets nothing off";
}

TEST_F(PropsJourney, ARotatorTurnsAQuarterTurnClockwiseASecond) {
    ObjectController& rotator = Hud.DragOut("Rotator", {0, 1.5f});
    Game.Wait(0.5f);
    const float before = rotator.GetNode().Rotation();
    Game.Wait(1);
    // Angles grow counterclockwise, as in Tip, so a quarter turn clockwise reads as -90.
    EXPECT_NEAR(rotator.GetNode().Rotation() - before, -90, 3);
}

TEST_F(PropsJourney, RewoundACarRestsOrDrivesAsItsStateReads) {
    ObjectController& car = Place("car", -5);
    const auto& wheels = PartOf<TransportWheelsController>(car);
    const auto speed = [&] { return wheels.RuntimeModel()->currentWheelSpeed; };
    // Collects the wheels anew on each call and asks their joints. The wheel speed in the model
    // could read 0 while a joint is still being driven, so the test checks both.
    const auto anyMotorOn = [&] {
        const auto motors = car.GetNode().GetComponentsInChildren<MotorWheel>();
        return std::ranges::any_of(motors, [](const MotorWheel* motor) { return motor->wheel->UsesMotor(); });
    };
    Game.Wait(2);
    Use("Drive Right", car);
    Game.Wait(0.5f);
    ASSERT_GT(speed(), 0);
    // Has to reach back past the half second of driving into the two seconds of rest before it.
    // The assertion after it catches a rewind that stops too early.
    RewindFor(2.5f);
    ASSERT_FALSE(wheels.IsActivated()) << "rewound to a moment at rest";
    // The rewind leaves each body the speed it had, so the car rolls on freely, but nothing drives it.
    const float rolling = BodyOf(car).Velocity().x;
    // A ramp left over from before the rewind would raise the speed only as time goes by, so a
    // second passes before the speed is read.
    Game.Wait(1);
    EXPECT_EQ(speed(), 0) << "the old ramp is stopped";
    EXPECT_FALSE(anyMotorOn());
    EXPECT_LE(BodyOf(car).Velocity().x, rolling);

    Use("Drive Right", car);
    Game.Wait(1.3f);
    // The same function stops the car that it started, so this rewind leads from rest back into
    // driving, the opposite of the first.
    Use("Drive Right", car);
    Game.Wait(1);
    ASSERT_EQ(speed(), 0);
    ASSERT_FALSE(anyMotorOn());
    RewindFor(3);
    ASSERT_TRUE(wheels.IsActivated()) << "rewound to a moment it drove";
    Game.Wait(0.3f);
    EXPECT_GT(speed(), 250) << "and it drives on";
    EXPECT_TRUE(anyMotorOn());
    Use("Drive Right", car);
    Game.Wait(1);
    EXPECT_EQ(speed(), 0) << "the menu halts it";
    EXPECT_FALSE(anyMotorOn());
}

TEST_F(PropsJourney, RewoundTheChomperAndTheHoopActAsTheirStateReads) {
    ObjectController& chomper = Place("chomper", -3);
    const auto& prop = PartOf<SkibidiToiletController>(chomper);
    Use("Activate", chomper);
    Game.Wait(2);
    Use("Activate", chomper);
    ASSERT_FALSE(prop.IsActivated());
    RewindFor(1.5f);
    ASSERT_TRUE(prop.IsActivated()) << "rewound to a moment it was on";
    // The switch and the trigger object are two things, and the rewind has to bring back both. The
    // hops that follow show that the prop's own timing runs again as well.
    EXPECT_TRUE(prop._temperatureTrigger->IsActiveSelf());
    EXPECT_GE(HopsWithin(chomper, 3), 1) << "and it hops again";

    ObjectController& hoop = Place("basketball_hoop", 2);
    const auto& board = PartOf<SportScoreboardController>(hoop);
    Game.Wait(1);
    Shoot(hoop);
    ASSERT_EQ(board._scoreText->Text(), "1");
    // Goes back to before the ball fell through. The score must drop to 0 and the text must follow
    // it, although no ball has been counted to refresh the board.
    RewindFor(1.5f);
    EXPECT_EQ(board.Score(), 0);
    EXPECT_EQ(board._scoreText->Text(), "0") << "the board shows the score it holds";
}

TEST_F(PropsJourney, APropellerSwitchedOnSpinsUpInTwoSecondsRightsItselfAndWindsDownInTwo) {
    Game.Tap("StartStopToggle");
    ObjectController& propeller = Hud.DragOut("Propeller", {0, 0.6f});
    Tip(propeller);
    ASSERT_GT(std::abs(DeltaAngle(0, propeller.GetNode().Rotation())), 30) << "tipped";
    // Switched on while time stands, so the thrust starts from 0 when time runs again and the
    // waits below measure the whole rise.
    Use("Activate", propeller);
    Game.Tap("StartStopToggle");
    const auto& part = PartOf<Propeller>(propeller);
    Game.Wait(1);
    EXPECT_NEAR(part.CurrentThrust(), 0.5f, 0.02f);
    Game.Wait(1);
    EXPECT_FLOAT_EQ(part.CurrentThrust(), 1);
    Game.WaitUntil([&] { return std::abs(DeltaAngle(0, propeller.GetNode().Rotation())) < 5; }, 3);

    // Off, it loses half its thrust a second.
    Hud.Select(propeller);
    Hud.PressFunction("Activate");
    // Read after the press, because time may have passed while the menu was worked and the thrust
    // may be below 1 already. The expectations start from this value.
    const float off = part.CurrentThrust();
    Game.Wait(0.5f);
    EXPECT_NEAR(part.CurrentThrust(), off - 0.25f, 0.02f);
    // Winding down takes twice the thrust in seconds, of which half a second has passed; 0.05 s is
    // added to be past the end. From a thrust of 1 that makes 1.55 s.
    Game.Wait(off * 2 - 0.5f + 0.05f);
    EXPECT_FLOAT_EQ(part.CurrentThrust(), 0);
}

TEST_F(PropsJourney, AHeldDownPropellerCutsByItsThrustPaysForItAndCutsNothingOnceOff) {
    ObjectController& propeller = Place("Propeller", 0);
    // Frozen, the propeller cannot lift off, so its blade stays where the crates are dropped.
    Use("Freeze", propeller);
    Game.Tap("StartStopToggle");
    Use("Activate", propeller);
    Game.Tap("StartStopToggle");
    const auto& part = PartOf<Propeller>(propeller);
    Game.Wait(1);
    // Halts time at about half thrust. The crate can be brought out and the handlers attached
    // while the thrust stands still.
    Game.Tap("StartStopToggle");
    ASSERT_NEAR(part.CurrentThrust(), 0.5f, 0.05f);

    // A crate dropped onto the blade at half thrust takes half the cut, and is pushed off.
    const Vec2 blade = Ref(propeller.GetNode().Find("Hub"))->Position();
    ObjectController& crate = Hud.DragOut("Crate", blade + Vec2(0, 0.45f));
    const float cutShare =
        PartOf<ObjectHealthController>(crate).VulnerabilitiesContainer->Model.GetVulnerability(DamageType::Cut);
    const float ownShare =
        PartOf<ObjectHealthController>(propeller).VulnerabilitiesContainer->Model.GetVulnerability(DamageType::Cut);
    std::vector<float> cuts;
    float thrust = 0;
    PartOf<ObjectHealthController>(crate).OnDamaged.Subscribe(crate, [&](Vec2, float damage) {
        cuts.push_back(damage);
        // Keeps the thrust of the first cut and leaves it alone at later ones, since the damage is
        // compared for that first cut.
        thrust = cuts.size() == 1 ? part.CurrentThrust() : thrust;
    });

    const float own = Health(propeller);
    Game.Tap("StartStopToggle");
    Game.WaitUntil([&] { return !cuts.empty(); }, 2);
    float speed = 0;
    // Takes the highest speed of ten frames, as the push may not show yet in the frame in which
    // the cut is reported.
    for (int frame = 0; frame < 10; ++frame) {
        Game.RunFrames(1);
        speed = std::max(speed, Length(BodyOf(crate).Velocity()));
    }
    // The full cut grows with the size, which at scale 1 is the length of (1, 1, 1).
    const float fullCut = 60 * std::sqrt(3.f);
    EXPECT_NEAR(thrust, 0.5f, 0.15f) << "it struck about half way up";
    // The full cut is about 103.9. At a thrust of 0.5 and a vulnerability of 1 the crate loses
    // about 52, and the propeller pays a quarter of that, about 13, times its own vulnerability.
    EXPECT_NEAR(cuts.front(), fullCut * thrust * cutShare, 0.1f);
    EXPECT_NEAR(own - Health(propeller), fullCut * thrust * 0.25f * ownShare, 0.05f) << "it paid a quarter";
    // The push, an impulse, grows with the size as the cut does; the rest of the crate's speed is its bounce.
    const float fullPush = 50 * PhysicsValuesValidationService::PhysicsMultiplier * std::sqrt(3.f);
    const float pushed = fullPush * thrust / BodyOf(crate).Mass();
    EXPECT_NEAR(speed, pushed, pushed * 0.25f) << "pushed off by its thrust's share";

    // Switched off in a pause, it still spins as a crate comes down on it, and cuts nothing as it winds down.
    Game.Tap("StartStopToggle");
    Hud.Select(propeller);
    Hud.PressFunction("Activate");
    ObjectController& second = Hud.DragOut("Crate", blade + Vec2(0, 0.45f));
    std::vector<float> secondCuts;
    PartOf<ObjectHealthController>(second).OnDamaged.Subscribe(
        second, [&](Vec2, float damage) { secondCuts.push_back(damage); });
    // The limit fits the fall below: from 0.3 the thrust loses 0.25 in half a second, which still
    // leaves some when the crate lands.
    ASSERT_GT(part.CurrentThrust(), 0.3f);
    Game.Tap("StartStopToggle");
    // It falls onto the blade in about a third of a second.
    Game.Wait(0.5f);
    EXPECT_GT(part.CurrentThrust(), 0) << "it landed while the blade still spun";
    Game.Wait(1.5f);
    EXPECT_FLOAT_EQ(part.CurrentThrust(), 0);
    EXPECT_TRUE(secondCuts.empty());
}

TEST_F(PropsJourney, APropellerKilledAtFullThrustThrowsItsPiecesAndOneSavedOnIsOnAfterLoading) {
    ObjectController& propeller = Place("Propeller", 0);
    Use("Freeze", propeller);
    Use("Activate", propeller);
    Game.Wait(2);
    ASSERT_FLOAT_EQ(PartOf<Propeller>(propeller).CurrentThrust(), 1);
    // Saved at full thrust, before any bomb goes off, so that the end of the test can bring back a
    // whole propeller that is switched on.
    Shortcuts.Save("Spinning");
    // Bombs set off beside it until it breaks; the piece over its hub is thrown hard.
    const Ref<ObjectController> whole(propeller);
    // A bomb has a few uses at a time: enough of them for every try.
    Service<ConsumableObjectsManager>().AddObjectAmount("bomb", 8, false, false, "Test");
    float fastest = 0;
    // Ends as soon as the propeller is dead or gone, and after eight bombs at the latest. The Ref
    // is tested before it is used, since a blast may remove the object.
    for (int bomb = 0; bomb < 8 && whole && !whole->IsDead(); ++bomb) {
        Hud.Select(Hud.DragOut("Bomb", propeller.GetNode().Position() + Vec2(0.9f, 0)));
        Hud.PressFunction("Activate");
        for (int frame = 0; frame < 30; ++frame) {
            Game.RunFrames(1);
            for (ObjectController* object : Scenes::FindComponents<ObjectController>()) {
                // The name alone is not enough: the piece must also be its own root keeper, so one
                // that still hangs on another keeper is not counted.
                if (object->GetNode().Name() == "scrap_red" && object->Keeper()->IsRootKeeper()) {
                    fastest = std::max(fastest, Length(BodyOf(*object).Velocity()));
                }
            }
        }
    }
    ASSERT_FALSE(whole && !whole->IsDead()) << "it broke";
    EXPECT_GT(fastest, 3) << "its pieces fly";

    Shortcuts.Load("Spinning");
    Game.RunFrames(2);
    const auto& loaded = Find<Propeller>();
    EXPECT_TRUE(loaded.IsActivated());
    Game.Wait(1);
    // More than 0.4 after a second agrees with a thrust that rises by half a second from 0, so the
    // loaded propeller really runs and is not merely marked as on.
    EXPECT_GT(loaded.CurrentThrust(), 0.4f);
}

TEST_F(PropsJourney, ABaubleDroppedOnATreeHangsOnAHingeFromMinus40To30Degrees) {
    ObjectController& tree = Place("Christmas Tree", 0);
    Use("Freeze", tree);
    const Vec2 top = tree.GetNode().Position() + Vec2(0.3f, 1.2f);
    ObjectController& bauble = Hud.DragOut("Bauble", top);
    Game.Wait(1.5f);
    const auto* hinge = bauble.GetNode().GetComponent<HingeJoint>();
    ASSERT_TRUE(hinge) << "it hangs";
    EXPECT_EQ(hinge->Limits().Lower, -40);
    EXPECT_EQ(hinge->Limits().Upper, 30);
    // It was let go 1.2 above the tree's own position, so after 1.5 s this height shows that the
    // joint is carrying it.
    EXPECT_GT(bauble.GetNode().Position().y, tree.GetNode().Position().y + 0.5f) << "it has not fallen";
}

TEST_F(PropsJourney, AFlyingBarrelThatDiesFliesOnItsFlameCyclingItsPicturesUntilItHitsSomething) {
    ObjectController& barrel = Place("Flying Barrel", 0);
    const auto& flight = PartOf<BarrelFlyAnimation>(barrel);
    const auto& flame = *flight._flyParticle;
    EXPECT_FALSE(flame.GetNode().IsActiveInHierarchy());
    Hud.Select(Hud.DragOut("Bomb", barrel.GetNode().Position() + Vec2(1, 0)));
    Hud.PressFunction("Activate");
    // Death does not remove the barrel at once: the object stays in the scene and flies, so its
    // reference is still used below.
    ASSERT_TRUE(barrel.IsDead());
    EXPECT_TRUE(flight.IsFlying());
    EXPECT_TRUE(flame.IsPlaying());
    std::set<const Sprite*> shown;
    float highest = 0;
    // Collects different pictures by their address, so a repeated one adds nothing. The loop also
    // ends when the flight does, and the count after it then shows how many were seen.
    while (flight.IsFlying() && shown.size() < 3) {
        Game.RunFrames(2);
        shown.insert(flight._spriteRenderer->Sprite().get());
        highest = std::max(highest, barrel.GetNode().Position().y);
    }
    EXPECT_EQ(shown.size(), 3u) << "its pictures cycle";
    EXPECT_GT(highest, 1) << "it took off";
    Game.WaitUntil([&] { return !flight.IsFlying(); }, 10);
    EXPECT_EQ(flight._spriteRenderer->Sprite(), flight._animatedSprites.front()) << "it rests when it lands";
}

/// Bricks resized by the menu's handles, while time runs.
class BricksJourney : public FunctionBench {
protected:
    void SetUp() override {
        FunctionBench::SetUp();
        // Set after the base's own preparation, so that nothing done there replaces it. Snapping
        // and falling need time to run.
        Service<TimeScaleService>().SetTimeScale(1);
    }

    // Leaves out joints that are switched off or about to be destroyed, because those are still
    // listed on the node. A snap may put its joint on either brick, so tests that expect none add
    // up both bricks.
    static std::size_t JointsOf(const ObjectController& brick) {
        std::size_t count = 0;
        for (const FixedJoint* joint : brick.GetNode().GetComponents<FixedJoint>()) {
            count += joint->IsEnabled() && !joint->IsBeingDestroyed() ? 1 : 0;
        }
        return count;
    }

    static Vec2 Point(const ObjectController& brick, const char* name) {
        return Ref(brick.GetNode().Find(name))->Position();
    }

    /// Drags a brick out of the library so that its first bottom point comes down just over `top`.
    ObjectController& DropOnto(Vec2 top, Vec2 bottomToNode) {
        // The offset is a direction in the world, so it has to be measured on a level brick of the
        // same size as the one dropped. The small shift leaves a gap for the snap to close.
        return Hud.DragOut("Toy Brick", top + bottomToNode + Vec2(0.03f, 0.05f));
    }

    /// Drags the brick's corner handle out until the panel reads half as large again.
    void ResizeByHalf(ObjectController& brick) {
        Use("Resize", brick);
        // How much the scale grows for each pixel of the drag. At 0.005 a pixel, half a size more
        // takes 100 pixels.
        const float perPixel =
            Menu(brick)->TryToGetFunctionData<ResizeFunctionData>()->InputMult() * Camera::Main()->OrthographicSize;
        DragHandle({1, 1}, Vec2(0.5f / perPixel));
        // Confirms the resize on the panel itself, so a drag that fell short ends here and does
        // not confuse the checks on joints.
        ASSERT_TRUE(Service<ObjectResizePanel>().widthSizeText->Text().ends_with("(x1.5)"));
        Choose(EmptySky);
    }

    /// Holds the brick, and circles a second finger about it by `degrees`, counterclockwise.
    void Tilt(const ObjectController& brick, float degrees) {
        const Vec2 center = brick.GetNode().Position();
        Game.Down(0, Game.ToScreen(center));
        Game.Down(1, Game.ToScreen(center + DirectionOf(0)));
        Game.Slide(1, Game.ToScreen(center + DirectionOf(degrees)), 0.1f);
        Game.RunFrames(2);
        Game.Up(1);
        Game.Up(0);
    }

    static int OrderOf(const ObjectController& brick) {
        return brick.GetNode().RequireComponent<ObjectRenderLayersController>().Order();
    }

    /// Across from the brick's first top point to the nearest bottom point of another, in x.
    static float Across(const ObjectController& upper, const ObjectController& lower) {
        // Goes through the four pairs of the upper brick's bottom points and the lower one's top
        // points and keeps the smallest distance, height included.
        float nearest = std::numeric_limits<float>::max();
        for (const char* name : {"Bottom0", "Bottom1"}) {
            for (const char* top : {"Top0", "Top1"}) {
                nearest = std::min(nearest, Distance(Point(upper, name), Point(lower, top)));
            }
        }
        return nearest;
    }
};

TEST_F(BricksJourney, ABrickSnapsWithinATenthOfAStudButNotBeyondAndAStackDrawsInOrdersFromItsCountDown) {
    ObjectController& lower = Hud.DragOut("Toy Brick", {0, 0.4f});
    Game.Wait(1);
    Use("Freeze", lower);
    const Vec2 bottomToNode = lower.GetNode().Position() - Point(lower, "Bottom0");
    // Studs stand closer together than the snap distance, so only past the last one does a brick miss them all.
    const Vec2 last = Point(lower, "Top1");
    // Let go about 0.119 from the point, and still 0.115 to the side once it has come down, so it
    // stays outside the 0.1 at which bricks snap.
    ObjectController& beyond = Hud.DragOut("Toy Brick", last + bottomToNode + Vec2(0.115f, 0.03f));
    Game.Wait(1);
    EXPECT_EQ(JointsOf(beyond) + JointsOf(lower), 0u) << "just beyond the snap distance, it does not snap";
    EXPECT_GT(Across(beyond, lower), 0.1f);
    EXPECT_LT(Across(beyond, lower), 0.13f) << "it rests on the edge where it was let go";
    // Removed, because it lies where the next brick has to come down.
    Use("Delete", beyond);

    // Here the distance is about 0.09, sqrt(0.085 squared + 0.03 squared), and so within the limit
    // from the moment it is let go.
    ObjectController& within = Hud.DragOut("Toy Brick", last + bottomToNode + Vec2(0.085f, 0.03f));
    Game.Wait(1);
    ASSERT_GT(JointsOf(within), 0u) << "just within it, the brick snaps";
    EXPECT_NEAR(Distance(Point(within, "Bottom0"), last), 0, 0.02f) << "onto the point";
    EXPECT_GT(within.GetNode().Position().y, lower.GetNode().Position().y + 0.1f);

    ObjectController& third = DropOnto(Point(within, "Top0"), bottomToNode);
    Game.Wait(1);
    ASSERT_GT(JointsOf(third), 0u);
    // From the count down to one, the bottom brick lowest.
    EXPECT_EQ(OrderOf(third), 3);
    EXPECT_EQ(OrderOf(within), 2);
    EXPECT_EQ(OrderOf(lower), 1);
}

TEST_F(BricksJourney, ABrickDroppedOnATiltedOneTakesItsAngle) {
    ObjectController& lower = Hud.DragOut("Toy Brick", {0, 0.4f});
    Game.Wait(1);
    // Measured before the tilt, while the brick is level, because the brick dropped later comes
    // out of the library level too.
    const Vec2 bottomToNode = lower.GetNode().Position() - Point(lower, "Bottom0");
    // Turned in a pause, where a second finger turns what the first holds.
    Game.Tap("StartStopToggle");
    Tilt(lower, 10);
    // Frozen before time runs again, so the brick keeps its angle and does not fall flat.
    Use("Freeze", lower);
    Game.Tap("StartStopToggle");
    const float tilt = DeltaAngle(0, lower.GetNode().Rotation());
    // The gesture need not give exactly 10 degrees. The angle reached is read back, has to be
    // clearly more than the later tolerance of 0.5, and is what the upper brick is compared with.
    ASSERT_GT(tilt, 4);
    ASSERT_LT(tilt, 15);

    ObjectController& upper = DropOnto(Point(lower, "Top0"), bottomToNode);
    Game.Wait(1);
    ASSERT_GT(JointsOf(upper), 0u);
    EXPECT_NEAR(DeltaAngle(0, upper.GetNode().Rotation()), tilt, 0.5f) << "it turned to the lower brick's angle";
}

TEST_F(BricksJourney, AResizePartsABrickFromItsStackAndBricksOfTwoSizesNeverSnap) {
    ObjectController& lower = Hud.DragOut("Toy Brick", {0, 0.4f});
    Game.Wait(1);
    const Vec2 bottomToNode = lower.GetNode().Position() - Point(lower, "Bottom0");
    ObjectController& middle = DropOnto(Point(lower, "Top0"), bottomToNode);
    Game.Wait(1);
    ASSERT_GT(JointsOf(middle) + JointsOf(lower), 0u) << "equal bricks snap";
    ObjectController& upper = DropOnto(Point(middle, "Top0"), bottomToNode);
    Game.Wait(1);
    ASSERT_GT(JointsOf(upper), 0u);

    // The middle brick has a neighbour on each side, so this one resize must undo the joints both
    // below and above it.
    ResizeByHalf(middle);
    Game.RunFrames(2);
    EXPECT_EQ(JointsOf(lower) + JointsOf(middle) + JointsOf(upper), 0u) << "parted from the one below and above";
    EXPECT_NEAR(middle.GetNode().RequireComponent<ObjectScaleController>().ScaleMultiplier().x, 1.5f, 0.02f);

    // Dropped just as the equal ones were, a brick of the first size takes no hold on one half as large again.
    ObjectController& big = Hud.DragOut("Toy Brick", {3, 0.4f});
    Game.Wait(1);
    ResizeByHalf(big);
    Game.Wait(1);
    // The offset from the first brick still fits, since the dropped brick has that same size. The
    // larger brick only moves the top point, and that is read after its resize.
    ObjectController& onBig = DropOnto(Point(big, "Top0"), bottomToNode);
    Game.Wait(1);
    EXPECT_EQ(JointsOf(onBig) + JointsOf(big), 0u) << "sizes 1 and 1.5 never snap";
}

}  // namespace
}  // namespace plonx
