/*
 * Drives two moving props through simulated physics: one that hops while switched on, and a funnel
 * that catches bodies, spins and lifts them, then lets go. For the first, HopsWithin turns the
 * body's vertical speed into a list of signed hops, which the tests compare with the switch state,
 * the facing and a restored or loaded state. For the funnel, the tests ask which bodies it holds
 * as its phases pass, so the amount of time run before a check decides which phase is read.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/content/props/jumping_prop.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class JumpingPropTest : public ObjectWorld {
protected:
    ObjectController& Chomper() {
        ObjectController& chomper = Spawn("chomper", {0, 0.3f});
        RunFor(0.5f);
        return chomper;
    }

    /// The hops over that time, each by the sign of its sideways push.
    std::vector<int> HopsWithin(const ObjectController& prop, float seconds) {
        std::vector<int> hops;
        const Body& body = prop.GetNode().RequireComponent<Body>();
        // Seeded with the present speed, so a hop already rising isn't counted.
        float before = body.Velocity().y;
        // Rounded, since the quotient of two floats may land just under a whole number and a plain
        // cast would lose a step.
        for (int step = 0; step < RoundToInt(seconds / Time::FixedStep()); ++step) {
            RunSteps(1);
            // A hop is the step in which the upward speed passes 1: going from 0.2 to 3 counts
            // once, and 3 followed by 2.5 does not count again.
            if (body.Velocity().y > 1 && before < 1) {
                hops.push_back(body.Velocity().x > 0 ? 1 : -1);
            }
            before = body.Velocity().y;
        }
        return hops;
    }

    static SkibidiToiletController& Prop(const ObjectController& object) {
        return PartOf<SkibidiToiletController>(object);
    }
};

TEST_F(JumpingPropTest, OnItHopsItsFacingWayAtIntervalsAndOffItStops) {
    ObjectController& chomper = Chomper();
    auto& prop = Prop(chomper);
    EXPECT_FALSE(prop.IsActivated());
    EXPECT_FALSE(prop._laserParticles->GetNode().IsActiveSelf());
    EXPECT_FALSE(prop._temperatureTrigger->IsActiveSelf());
    EXPECT_TRUE(HopsWithin(chomper, 2).empty());

    prop.ChangeActivatedState(true);
    prop.ChangeActivatedState(true);
    const std::vector<int> hops = HopsWithin(chomper, 6);
    EXPECT_GE(hops.size(), 4u);
    EXPECT_LE(hops.size(), 8u) << "one hop loop, however often it is switched on";
    EXPECT_EQ(std::ranges::count(hops, 1), static_cast<long>(hops.size()));
    EXPECT_TRUE(prop._laserParticles->IsPlaying());
    EXPECT_TRUE(prop._temperatureTrigger->IsActiveSelf());
    EXPECT_NEAR(chomper.GetNode().Rotation(), 0, 20) << "it keeps upright";

    PartOf<AbstractObjectFlipper>(chomper).Flip();
    const std::vector<int> mirrored = HopsWithin(chomper, 3);
    ASSERT_FALSE(mirrored.empty());
    EXPECT_EQ(std::ranges::count(mirrored, -1), static_cast<long>(mirrored.size()));

    prop.ChangeActivatedState(false);
    EXPECT_TRUE(HopsWithin(chomper, 3).empty());
    EXPECT_FALSE(prop._laserParticles->GetNode().IsActiveSelf());
}

TEST_F(JumpingPropTest, ACharacterThatTouchesItIsBittenWhetherItIsOnOrOff) {
    const ObjectController& chomper = Chomper();
    const auto& prop = Prop(chomper);
    ASSERT_FALSE(prop.IsActivated());
    Spawn("human_ragdoll", chomper.GetNode().Position() + Vec2(0.1f, 0.6f));
    bool bit = false;
    // Checked after every step, because the bite state passes again within about half a second and
    // a single look at the end could miss it.
    for (int step = 0; step < 50 && !bit; ++step) {
        RunSteps(1);
        bit = prop._animator->CurrentState().State == AnimationName("Bite");
    }
    EXPECT_TRUE(bit);
    RunFor(0.5f);
    EXPECT_EQ(prop._animator->CurrentState().State, AnimationName("Idle"));
}

TEST_F(JumpingPropTest, SavedOrRewoundItActsAsItsStateReads) {
    ObjectController& chomper = Chomper();
    const ObjectModelPtr off = Snapshot(chomper);
    Prop(chomper).ChangeActivatedState(true);
    const ObjectModelPtr on = Snapshot(chomper);

    // Both snapshots are of the same prop. Going back to off while it runs, then to on while it
    // rests, makes each restore change the state and its effects, not merely confirm them.
    Restore(chomper, off);
    RunFrames();
    EXPECT_FALSE(Prop(chomper).IsActivated());
    EXPECT_FALSE(Prop(chomper)._temperatureTrigger->IsActiveSelf()) << "it no longer heats";
    EXPECT_TRUE(HopsWithin(chomper, 3).empty());

    Restore(chomper, on);
    RunFrames();
    EXPECT_TRUE(Prop(chomper)._temperatureTrigger->IsActiveSelf());
    EXPECT_FALSE(HopsWithin(chomper, 3).empty()) << "it hops again";

    const Ref<ObjectController> loaded = SaveAndLoad().at(0);
    RunFrames();
    EXPECT_TRUE(Prop(*loaded).IsActivated());
    EXPECT_FALSE(HopsWithin(*loaded, 3).empty());
}

using TornadoTest = ObjectWorld;

TEST_F(TornadoTest, ACrateIsPulledAndSpunThenLiftedThenDroppedAndNotCaughtAgainWhileInside) {
    // The forces as they come, and a zone so large that the crate stays inside.
    Node& funnel = GetScene().AddRoot("Funnel", {0, 6});
    auto& zone = funnel.AddComponent<BoxCollider>();
    zone.SetSize({12, 12});
    zone.SetTrigger(true);
    auto& wind = funnel.AddComponent<TornadoController>();
    RunFrames();
    ObjectController& crate = SpawnBox({2, 0.2f});
    crate.GetNode().SetLocalScale({0.3f, 0.3f, 1});
    Body& body = crate.GetNode().RequireComponent<Body>();
    body.SetGravityScale(0);
    RunSteps(1);
    ASSERT_TRUE(wind.Holds(body));

    float turned = 0;
    float last = crate.GetNode().Rotation();
    const float startDistance = Distance(crate.GetNode().Position(), funnel.Position());
    for (int step = 0; step < 240; ++step) {
        RunSteps(1);
        turned += crate.GetNode().Rotation() - last;
        last = crate.GetNode().Rotation();
    }
    EXPECT_TRUE(wind.Holds(body));
    // The 240 steps last 4.8 s at 0.02 s a step, so 10 degrees a second give 48 degrees.
    EXPECT_NEAR(turned, 10 * 4.8f, 5) << "spun at its rate";
    EXPECT_LT(Distance(crate.GetNode().Position(), funnel.Position()), startDistance) << "pulled in";

    RunFor(0.5f);
    body.SetVelocity({0, 0});
    RunFor(1);
    EXPECT_TRUE(wind.Holds(body));
    // From rest, a force of 50 for 1 s gives a speed of 50 divided by the mass; the factor 0.9
    // leaves a tenth for losses.
    EXPECT_GT(body.Velocity().y, 0.9f * 50 / body.Mass()) << "lifted";
    RunFor(0.6f);
    EXPECT_FALSE(wind.Holds(body)) << "let go after 7 s";
    // Stopped again, or the speed from the lift could carry it out of the zone and the next check
    // would prove nothing.
    body.SetVelocity({0, 0});
    RunFor(1);
    EXPECT_FALSE(wind.Holds(body)) << "not caught again while inside";
}

TEST_F(TornadoTest, ItCatchesOnlyPlacedObjectsByTheBodyOnTheColliderAndGrowsWithItsSize) {
    const ObjectController& tornado = Spawn("tornado", {0, 1.6f});
    RunFor(0.3f);
    auto& wind = PartOf<TornadoController>(tornado);
    EXPECT_EQ(wind.CaughtCount(), 0u) << "not the ground";

    // It has a body and a collider but no object controller, so it must not be counted.
    Node& loose = GetScene().AddRoot("Loose", {0.2f, 0.4f});
    loose.AddComponent<Body>();
    loose.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f});
    // The handle is a second collider on the same box, which would be counted twice if colliders
    // were counted. The box is shrunk while far off and then placed in the funnel, so that it
    // enters at its final size.
    ObjectController& box = SpawnBox(
        {3, 5}, [](ObjectBuilder& box) { box.Child("Handle", {0.6f, 0}).Add<BoxCollider>().SetSize({0.2f, 0.2f}); });
    box.GetNode().SetLocalScale({0.2f, 0.2f, 1});
    box.GetNode().SetPosition({-0.2f, 1.2f});
    RunSteps(2);
    EXPECT_EQ(wind.CaughtCount(), 1u) << "the box's own collider only";
    EXPECT_TRUE(wind.Holds(box.GetNode().RequireComponent<Body>()));

    const float pull = wind._pullForce;
    PartOf<ObjectScaleController>(tornado).SetScaleMultiplier(Vec3(1));
    // The factor is the length of the vector (1, 1, 1), about 1.73, so a multiplier of one on
    // every axis still raises the force.
    EXPECT_NEAR(wind._pullForce, pull * std::sqrt(3.0f), 0.01f);
}

}  // namespace
}  // namespace plonx
