/*
 * Sets off seasonal and small props in a stepped physics world and checks their motion, effects
 * and end. A test spawns a prop, reaches its controller with PartOf, activates, damages or moves
 * it, and then runs a chosen number of steps or seconds. Props that may destroy themselves are
 * watched through a Ref, which reads false once the object is gone. Explosions are counted from
 * the requests that RecordedExplosions has kept, and timing checks usually look just before and
 * just after the expected moment.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/joints/hinge_joint.h"
#include "game/content/props/seasonal_props.h"
#include "game/content/props/small_props.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/variants/sprites_changer.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using SeasonalPropsTest = ObjectWorld;

Body& BodyOf(const ObjectController& object) {
    return object.GetNode().RequireComponent<Body>();
}

TEST_F(SeasonalPropsTest, AFireworkFliesAlongItsNoseAndBurstsInItsLooksEffectWhichOutlivesIt) {
    ObjectController& firework = Spawn("firework", {0, 2});
    firework.GetNode().SetRotation(-30);
    auto& rocket = PartOf<FireworksController>(firework);
    // The look's ID is the index into `_particles`: with ID 2 the burst at index 2 has to play,
    // and the one at index 0 must not.
    PartOf<SpritesChanger>(firework).RuntimeModel()->ID = 2;
    // Taken before the launch, because the firework is gone by the time its burst is examined.
    const Ref<Node> burst(rocket._particles.at(2)->GetNode());
    const Ref<Node> other(rocket._particles.at(0)->GetNode());
    const Vec2 nose = rocket._flyDirection->Up();

    rocket.ChangeActivatedState(true);
    RunSteps(1);
    const Vec2 firstPush = BodyOf(firework).Velocity();
    // A dot product above 0.9 of the length keeps the push within about 26 degrees of the nose,
    // which leaves room for gravity's share.
    EXPECT_GT(Dot(firstPush, nose), 0.9f * Length(firstPush));
    RunSteps(5);
    rocket.ChangeActivatedState(true);
    RunSteps(1);
    EXPECT_GT(Length(BodyOf(firework).Velocity()), 1.5f * Length(firstPush)) << "each activation is a launch";
    EXPECT_FALSE(rocket.IsActivated());

    const Ref<ObjectController> alive(firework);
    // Seven steps at 50 a second have passed since the first launch, so this wait ends at about
    // 1.44 seconds and the next at about 1.84, on either side of the burst at 1.5.
    RunFor(1.3f);
    EXPECT_TRUE(alive);
    RunFor(0.4f);
    EXPECT_FALSE(alive) << "burst 1.5 s after the first launch";
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->IsActiveSelf());
    EXPECT_EQ(burst->Parent(), nullptr);
    EXPECT_TRUE(burst->RequireComponent<ParticleSystem>().IsPlaying());
    // An unused burst may be either destroyed or left inactive; both count as not shown.
    EXPECT_FALSE(other && other->IsActiveSelf());
    RunFor(0.3f);
    EXPECT_EQ(Service<RecordedExplosions>().Requests.size(), 0u);
}

TEST_F(SeasonalPropsTest, AFireworkOfALookWithoutABurstGoesOffWithoutOne) {
    // No look at all: a firework whose sprites changer is gone.
    constexpr int NoChanger = -2;
    // None of these IDs picks a burst: -1 is below the list, and 3 comes right after the index 2
    // used above. NoChanger is a marker of this test only and is never written as an ID.
    for (const int look : {NoChanger, -1, 3, 1000}) {
        ObjectController& firework = Spawn("firework", {0, 2});
        auto& looks = PartOf<SpritesChanger>(firework);
        if (look == NoChanger) {
            looks.Destroy();
            RunSteps(1);
            // Inactive parts are included in the search, so this proves the changer is really gone
            // and not just switched off.
            ASSERT_EQ(firework.GetNode().GetComponentInChildren<SpritesChanger>(Inactive::Include), nullptr);
        } else {
            looks.RuntimeModel()->ID = look;
        }
        std::vector<Ref<Node>> bursts;
        for (const Ref<ParticleSystem>& burst : PartOf<FireworksController>(firework)._particles) {
            bursts.emplace_back(burst->GetNode());
        }
        PartOf<FireworksController>(firework).ChangeActivatedState(true);
        const Ref<ObjectController> alive(firework);
        // Longer than the 1.5 seconds of flight, so the firework must have ended by itself, taking
        // its burst nodes with it.
        RunFor(1.7f);
        EXPECT_FALSE(alive) << look;
        EXPECT_TRUE(std::ranges::none_of(bursts, [](const Ref<Node>& burst) { return static_cast<bool>(burst); }))
            << look;
    }
}

TEST_F(SeasonalPropsTest, AFireworkKilledByAHitOrByFireGoesWithoutABurst) {
    for (const DamageType cause : {DamageType::Cut, DamageType::Burned, DamageType::Explosion}) {
        for (const bool isFlying : {false, true}) {
            ObjectController& firework = Spawn("firework", {0, 2});
            auto& rocket = PartOf<FireworksController>(firework);
            std::vector<Ref<Node>> bursts;
            for (const Ref<ParticleSystem>& burst : rocket._particles) {
                bursts.emplace_back(burst->GetNode());
            }
            if (isFlying) {
                rocket.ChangeActivatedState(true);
            }
            // Half a second is well short of the burst at 1.5, so a flying rocket is killed in the
            // middle of its flight.
            RunFor(0.5f);
            const Ref<ObjectController> alive(firework);
            PartOf<ObjectHealthController>(firework).Damage({0, 2}, 1000, cause, true, {});
            RunSteps(2);
            EXPECT_FALSE(alive) << static_cast<int>(cause) << " " << isFlying;
            // Carries the time past the moment the rocket would have burst, so that a burst still
            // pending from the launch would be noticed.
            RunFor(1.5f);
            EXPECT_TRUE(std::ranges::none_of(bursts, [](const Ref<Node>& burst) { return static_cast<bool>(burst); }))
                << static_cast<int>(cause) << " " << isFlying;
        }
    }
}

TEST_F(SeasonalPropsTest, SantaBecomesTheFlyingSantaMirroredAsSantaWas) {
    for (const bool isFlipped : {false, true}) {
        ObjectController& santa = Spawn("santa", {4, 0.5f});
        if (isFlipped) {
            PartOf<AbstractObjectFlipper>(santa).Flip();
        }
        const Ref<ObjectController> old(santa);
        PartOf<SantaController>(santa).ChangeActivatedState(true);
        RunFrames();
        EXPECT_FALSE(old);
        const FlyingSantaController* flying = nullptr;
        // `flying` ends up with the result for the last tracked object, so the new sled has to be
        // alone in the scene. That is why each round finishes by destroying everything.
        for (const TrackedObjectData& tracked : Tracker().GetAllTrackedObjects()) {
            flying = tracked.SceneObject->GetComponent<FlyingSantaController>();
        }
        ASSERT_NE(flying, nullptr);
        EXPECT_EQ(flying->_objectFlipper->IsFlipped(), isFlipped);
        EXPECT_NEAR(flying->GetNode().Position().x, 4, 0.3f);
        Destruction().DestroyAllObjects();
        RunFrames();
    }
}

TEST_F(SeasonalPropsTest, TheFlyingSantaLiftsBacksDashesAndExplodesEightAndAHalfSecondsOn) {
    ObjectController& sled = Spawn("flying_santa", {0, 0.5f});
    const Ref<ObjectController> alive(sled);
    RunSteps(2);
    EXPECT_TRUE(PartOf<FlyingSantaController>(sled).HasTakenOff());
    EXPECT_GT(BodyOf(sled).Velocity().y, 1);
    // Counted from the spawn, the checks fall at about 1.64 seconds while backing up, 3.64 while
    // dashing, 8.34 just before the explosion and 8.64 just after it.
    RunFor(1.6f);
    EXPECT_LT(BodyOf(sled).Velocity().x, 0) << "backing up";
    RunFor(2);
    EXPECT_GT(BodyOf(sled).Velocity().x, 0) << "dashing";
    RunFor(4.7f);
    EXPECT_TRUE(alive);
    // It goes off where a player who set it flying still sees it.
    EXPECT_LT(sled.GetNode().Position().y, 3);
    EXPECT_LT(std::abs(sled.GetNode().Position().x), 6);
    RunFor(0.3f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Service<RecordedExplosions>().Requests.size(), 1u);

    // Ten seconds is longer than the whole flight above, yet a sled put this high neither takes
    // off nor falls. Its velocity is cleared so that nothing else moves it.
    ObjectController& stranded = Spawn("flying_santa", {20, 101});
    BodyOf(stranded).SetVelocity({0, 0});
    RunFor(10);
    EXPECT_FALSE(PartOf<FlyingSantaController>(stranded).HasTakenOff());
    EXPECT_NEAR(stranded.GetNode().Position().y, 101, 0.01f) << "it hangs where it is";
}

TEST_F(SeasonalPropsTest, ABaubleHangsFromTheTreeOnALimitedHingeAndAFreshEntryAddsOne) {
    const ObjectController& tree = Spawn("christmas_tree", {0, 0.8f});
    RunFor(0.5f);
    const ObjectController& bauble = Spawn("bauble", {0.1f, 1});
    RunSteps(2);
    const auto hinges = bauble.GetNode().GetComponents<HingeJoint>();
    ASSERT_EQ(hinges.size(), 1u);
    EXPECT_EQ(hinges[0]->ConnectedBody(), &BodyOf(tree));
    EXPECT_EQ(hinges[0]->Limits(), (JointLimits{-40, 30}));
    EXPECT_TRUE(hinges[0]->UsesLimits());
    // The anchor is in the bauble's local space, so it is turned into a world position before the
    // heights are compared.
    EXPECT_GT(bauble.GetNode().TransformPoint(hinges[0]->Anchor()).y, bauble.GetNode().Position().y)
        << "it hangs at its top";

    // Leaving the tree does not remove the first hinge, and coming back adds another, so code that
    // reads the hinges must not count on there being one.
    bauble.GetNode().SetPosition({5, 1});
    RunSteps(2);
    bauble.GetNode().SetPosition({0.1f, 1});
    RunSteps(2);
    EXPECT_EQ(bauble.GetNode().GetComponents<HingeJoint>().size(), 2u);
}

TEST_F(SeasonalPropsTest, ABarrelThatDiesFliesOnItsFlameUntilItHitsSomething) {
    ObjectController& barrel = Spawn("flying_barrel", {0, 0.3f});
    RunFor(0.5f);
    auto& flight = PartOf<BarrelFlyAnimation>(barrel);
    SpawnBox({0, 2});
    RunFor(1);
    EXPECT_FALSE(flight.IsFlying()) << "a hit at rest does nothing";

    // Clears the first barrel and the box, since the second barrel spawns on the same spot.
    Destruction().DestroyAllObjects();
    RunFrames();
    ObjectController& flyer = Spawn("flying_barrel", {0, 0.3f});
    RunFor(0.5f);
    auto& animation = PartOf<BarrelFlyAnimation>(flyer);
    SpawnBox({0, 6});
    // Death starts the flight and does not remove the barrel at once, so `animation` can still be
    // used afterwards.
    PartOf<ObjectHealthController>(flyer).ForceDestroy({.Reason = DamageType::Shoot});
    RunSteps(3);
    EXPECT_TRUE(animation.IsFlying());
    EXPECT_TRUE(animation._flyParticle->IsPlaying());
    std::set<const Sprite*> shown;
    // Collects the distinct sprites seen, one sample a step. Two different ones are enough to show
    // cycling, and the cap of 60 ends the loop if the flight goes on.
    for (int step = 0; step < 60 && animation.IsFlying(); ++step) {
        RunSteps(1);
        shown.insert(animation._spriteRenderer->Sprite().get());
    }
    EXPECT_GE(shown.size(), 2u) << "its sprites cycle";
    RunFor(3);
    EXPECT_FALSE(animation.IsFlying());
    EXPECT_EQ(animation._spriteRenderer->Sprite(), animation._animatedSprites.front());
}

TEST_F(SeasonalPropsTest, APathMoverHeadsForTheBezierPointsOfEachSpanAndStopsAtTheirEnds) {
    Node& path = GetScene().AddRoot("Path");
    const Vec2 corners[] = {{0, 2}, {3, 2}, {1.5f, 5}};
    std::vector<Ref<Node>> points;
    for (const Vec2 corner : corners) {
        points.emplace_back(path.AddChild("Point", corner));
    }
    Node& mover = GetScene().AddRoot("Mover", corners[0]);
    auto& body = mover.AddComponent<Body>();
    body.SetType(BodyType::Kinematic);
    auto& movement = mover.AddComponent<BezierPathMovement>();
    movement._rigidbody = body;
    movement._pathPoints = points;
    // Closing the path makes the index wrap from 2 to 0, so the fourth span has the same target as
    // the first.
    movement.isClosedPath = true;
    movement._interpolateFactor = 0.5f;
    movement._speed = 40;  // Far more than the distance left in a step.

    // A cubic Bezier at 0.5 weighs its four points by 1/8, 3/8, 3/8 and 1/8. For corners 0, 1, 2,
    // 0 that gives x = 1.125 + 0.5625 = 1.6875 and y = 0.25 + 0.75 + 1.875 + 0.25 = 3.125.
    const auto bezier = [&](int a, int b, int c, int d) {
        return 0.125f * corners[a] + 0.375f * corners[b] + 0.375f * corners[c] + 0.125f * corners[d];
    };
    const Vec2 expected[] = {bezier(0, 1, 2, 0), bezier(1, 2, 0, 1), bezier(2, 0, 1, 2), bezier(0, 1, 2, 0)};
    for (int span = 0; span < 4; ++span) {
        EXPECT_LT(Distance(movement.Target(), expected[span]), 1e-4f) << span;
        EXPECT_EQ(movement.CurrentPointIndex(), span % 3);
        // Ends when the index moves on, which happens on arrival. The mover is then compared with
        // the point of the span it has just finished, while Target already belongs to the next
        // one.
        for (int step = 0; step < 20 && movement.CurrentPointIndex() == span % 3; ++step) {
            RunSteps(1);
        }
        EXPECT_LT(Distance(mover.Position(), expected[span]), 0.01f) << "it arrives rather than swings about";
    }
}

using SmallPropsTest = ObjectWorld;

TEST_F(SmallPropsTest, AMineGoesOffUnderACrateButNotUnderItsKindOrTheSceneEdge) {
    const ObjectController& mine = Spawn("mine", {0, 0.1f});
    RunFor(0.5f);
    const Ref<ObjectController> kin(Spawn("mine", {0, 0.5f}));
    RunFor(1);
    EXPECT_TRUE(Service<RecordedExplosions>().Requests.empty()) << "two mines of one kind";
    EXPECT_FALSE(mine.IsDead());
    // Removed so that only the first mine is left to react to what follows.
    Destruction().DestroyByController(*kin);
    RunFrames();

    Node& edge = GetScene().AddRoot("Edge", {0, 0.4f});
    edge.SetLayer(26);
    edge.AddComponent<Body>().SetType(BodyType::Static);
    edge.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f});
    RunFor(0.5f);
    EXPECT_FALSE(mine.IsDead()) << "the scene's edge";
    // The box hangs fixed right over the mine and would catch the crate that is dropped there
    // later.
    edge.Destroy();

    Spawn("crate", {2, 0.6f});
    RunFor(1);
    EXPECT_TRUE(Service<RecordedExplosions>().Requests.empty()) << "out of reach";
    Spawn("crate", {0, 1.2f});
    RunFor(1);
    EXPECT_FALSE(Service<RecordedExplosions>().Requests.empty()) << "a crate dropped on it";
}

TEST_F(SmallPropsTest, ARotatorAtMinusNinetyTurnsAQuarterTurnClockwiseASecond) {
    const ObjectController& rotator = Spawn("rotator", {0, 3});
    RunSteps(1);
    const float start = rotator.GetNode().Rotation();
    // Fifty steps make one second, so -90 degrees a second comes to -90 here. The start is read
    // after one step and only the difference is compared.
    RunSteps(50);
    EXPECT_NEAR(rotator.GetNode().Rotation() - start, -90, 0.5f);
    EXPECT_NEAR(rotator.GetNode().Position().y, 3, 0.001f) << "it stays where it is put";
}

}  // namespace
}  // namespace plonx
