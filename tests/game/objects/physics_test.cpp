/*
 * Checks the physical side of objects: body settings and their overrides, collision modes, overlap
 * solving, placement ghosts, searches, triggers, the stabilizer and the wing. Most cases spawn a
 * box, change it through its controllers and then read the engine's body, layer or solver, running
 * fixed steps where the effect needs time. Overrides and modes are laid over the authored values,
 * so the cases also take them back and expect those values again. The solver settings are shared
 * by the whole simulation, which is why a request for more precision has to end by itself.
 */
#include "engine/core/frame.h"
#include "engine/physics/physics.h"
#include "engine/storage/record_json.h"
#include "game/objects/behaviours/object_stabilizer.h"
#include "game/objects/behaviours/wing.h"
#include "game/objects/physics/object_collision_trigger_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/object_collisions_detector.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"
#include "game/objects/spawning/component_factory.h"
#include "game/objects/spawning/object_on_spawn_controller.h"
#include "game/services/debug/debug_options.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class ObjectPhysicsTest : public ObjectWorld {
protected:
    static ObjectsPhysicsController& PhysicsOf(const ObjectController& object) {
        return *object.ObjectsPhysicsController;
    }
    static Body& BodyOf(const ObjectController& object) { return *PhysicsOf(object).ObjectRigidbody; }
    static ObjectCollisionsController& CollisionsOf(const ObjectController& object) {
        return PartOf<ObjectCollisionsController>(object);
    }
    // The raised number of position iterations is the visible sign that some object is asking the
    // solver for help.
    static bool IsSolving() { return Physics::Solver().PositionIterations == 100; }

    ObjectController& SpawnFrozenBox(Vec2 position) {
        ObjectController& box = SpawnBox(position);
        // Freezing keeps the box at its place in the air or in the floor, so that neither gravity
        // nor the solver moves it during a case.
        PhysicsOf(box).ChangeObjectFreezeState(true);
        return box;
    }

    ObjectOnSpawnController& MakeGhost(const ObjectController& object) {
        auto& ghost = Service<ComponentFactory>().InstantiateComponent<ObjectOnSpawnController>(object.GetNode());
        // Switching the item off is what starts the ghost; switching it on again drops the object.
        ghost.SetActivityOfItem(false);
        return ghost;
    }
};

TEST_F(ObjectPhysicsTest, ChangesAddToTheAuthoredSettingsAndCanBeTakenBack) {
    const ObjectController& box = SpawnBox({0, 5}, [](ObjectBuilder& it) {
        // The authored values differ from the usual ones on purpose. Taking the changes back must
        // lead to these and not to plain defaults.
        PhysicsInitializationData& body = it.Body(materials::Wood);
        body.RigidbodyConstraints = BodyConstraints::FreezeRotation;
        body.GravityScale = 2;
    });
    ObjectsPhysicsController& physics = PhysicsOf(box);
    const Body& body = BodyOf(box);

    physics.ChangeObjectFreezeState(true);
    physics.ChangeGravityEnabledState(false);
    physics.OverrideMass(50);
    physics.OverrideRigidbodyType(BodyType::Kinematic);
    EXPECT_EQ(body.Constraints(), BodyConstraints::FreezeAll);
    EXPECT_EQ(body.Type(), BodyType::Kinematic);
    EXPECT_EQ(body.GravityScale(), 0);
    // The body gets a tenth of the override: 50 becomes 5.
    EXPECT_FLOAT_EQ(body.Mass(), 5);

    physics.ChangeObjectFreezeState(false);
    physics.ChangeGravityEnabledState(true);
    physics.ClearMassOverride();
    physics.ClearRigidbodyTypeOverride();
    EXPECT_EQ(body.Constraints(), BodyConstraints::FreezeRotation);
    EXPECT_EQ(body.Type(), BodyType::Dynamic);
    EXPECT_EQ(body.GravityScale(), 2);
    // Without the override the mass comes from the material and the shape again, hence the
    // tolerance.
    EXPECT_NEAR(body.Mass(), 60, 2);
}

TEST_F(ObjectPhysicsTest, BodyComesBackWithItsSettingsInTheSameFrameOrLater) {
    // With 0 frames the removed body is still listed on the node when the box is switched on
    // again, with 2 it is really gone. Either way exactly one working body must remain.
    for (const int framesOff : {0, 2}) {
        ObjectController& box = SpawnBox({3 * framesOff, 5});
        box.ChangeSelfEnabledState(false, true);
        RunFrames(framesOff);
        // The controller lets go of the body at once, before the engine has removed the component.
        EXPECT_EQ(PhysicsOf(box).Rigidbody(), nullptr);
        EXPECT_EQ(box.GetNode().GetComponents<Body>().empty(), framesOff > 0);

        box.ChangeSelfEnabledState(true, true);
        RunSteps(10);
        EXPECT_EQ(box.GetNode().GetComponents<Body>().size(), 1U);
        EXPECT_LT(box.GetNode().Position().y, 4.9f);
        EXPECT_NEAR(BodyOf(box).Mass(), 60, 2);
    }
}

TEST_F(ObjectPhysicsTest, StateSurvivesASaveAndTheMaterialComesFromTheTemplate) {
    const ObjectController& box = SpawnBox({0, 5});
    PhysicsOf(box).ChangeObjectPositionFreezeState(true);
    PhysicsOf(box).ChangeColliderEnabledState(false);
    CollisionsOf(box).ChangeIsDebrisState(true);

    const ObjectController& loaded = *SaveAndLoad().at(0);
    EXPECT_EQ(BodyOf(loaded).Constraints(), BodyConstraints::FreezePosition);
    // The state comes from the save, but the surface has to be found again through the template.
    EXPECT_EQ(BodyOf(loaded).Material(), materials::Wood.Surface);
    EXPECT_FALSE(PhysicsOf(loaded).ObjectCollider->IsEnabled());
    // 28 is the debris layer, so the mode is applied again on loading and not merely stored.
    EXPECT_EQ(loaded.GetNode().Layer(), 28);
}

TEST_F(ObjectPhysicsTest, NonsenseFromAFileLeavesABodyThatWorks) {
    const ObjectController& box = SpawnBox({0, 5});
    // Captures the messages logged while the bad values are turned down.
    const LogCapture refusals;
    PhysicsOf(box).Initialize(
        FromJson<std::shared_ptr<PhysicsInitializationData>>(
            R"({"RigidbodyType":9,"RigidbodyConstraints":64,"Density":-5,"RigidbodyDrag":-1})", PlainJson),
        nullptr);
    // Falling shows that the body ended up dynamic, unfrozen and with a usable mass, whatever was
    // made of each single value.
    RunSteps(10);
    EXPECT_LT(box.GetNode().Position().y, 4.9f);
}

TEST_F(ObjectPhysicsTest, RewindingDoesNotPileUpSubscriptions) {
    const ObjectController& box = SpawnBox();
    // Counted after spawning, when the object's own parts have subscribed. A restore initializes
    // them again and must replace those subscriptions, not add to them.
    const std::size_t count = CollisionsOf(box).CollisionEntered.SubscriberCount();
    Restore(box, Snapshot(box));
    EXPECT_EQ(CollisionsOf(box).CollisionEntered.SubscriberCount(), count);
}

TEST_F(ObjectPhysicsTest, ATurnedBodyIsSweptAndSmoothedAndThenAsAuthoredAgain) {
    // Both values are tried, because a reset to a fixed value would pass with one of them and fail
    // with the other.
    for (const bool authoredSmooth : {true, false}) {
        const ObjectController& box = SpawnBox({4 * static_cast<float>(authoredSmooth), 5});
        Body& body = BodyOf(box);
        body.SetInterpolated(authoredSmooth);

        PhysicsOf(box).MakeMoreResponsible(true);
        EXPECT_TRUE(body.IsContinuous());
        EXPECT_TRUE(body.IsInterpolated());

        PhysicsOf(box).MakeMoreResponsible(false);
        EXPECT_FALSE(body.IsContinuous());
        EXPECT_EQ(body.IsInterpolated(), authoredSmooth);
    }
}

TEST_F(ObjectPhysicsTest, ModesRankAndEndOnTheAuthoredLayer) {
    const ObjectController& box = SpawnBox({0, 5}, [](ObjectBuilder& it) { it.GetNode().SetLayer(12); });
    ObjectCollisionsController& collisions = CollisionsOf(box);
    // The three modes are switched on together and the strongest decides the layer: bounds only
    // gives 27, ignoring everything 31 and debris 28. Switching them off from the top brings out
    // the next one each time, and at the end the authored 12.
    collisions.CollideOnlyWithBoundsEnabledState(true);
    collisions.IgnoreAllCollisions(true);
    collisions.ChangeIsDebrisState(true);
    EXPECT_EQ(box.GetNode().Layer(), 27);
    collisions.CollideOnlyWithBoundsEnabledState(false);
    EXPECT_EQ(box.GetNode().Layer(), 31);
    collisions.IgnoreAllCollisions(false);
    EXPECT_EQ(box.GetNode().Layer(), 28);
    collisions.ChangeIsDebrisState(false);
    EXPECT_EQ(box.GetNode().Layer(), 12);
}

TEST_F(ObjectPhysicsTest, ObjectThatGrowsWhileItsCollisionsAreOffCollidesAgain) {
    ObjectController& box = SpawnBox({0, 5});
    Node& item = SpawnBox({2, 5}).GetNode();
    CollisionsOf(box).CollideOnlyWithBoundsEnabledState(true);
    // Copied while the mode is on, so the piece starts from a box on layer 27. That layer must not
    // be mistaken for the authored one, or the piece would never get back to 0.
    Node& piece = Spawner().TryToSpawnCopy(box)->GetNode();
    item.SetParent(&box.GetNode());
    piece.SetParent(&box.GetNode());
    // A child takes on the mode of the object it joins, and loses it as soon as it is detached,
    // even though the box still has it.
    EXPECT_EQ(item.Layer(), 27);

    item.SetParent(nullptr);
    EXPECT_EQ(item.Layer(), 0);
    CollisionsOf(box).CollideOnlyWithBoundsEnabledState(false);
    Restore(box, Snapshot(box));
    EXPECT_EQ(box.GetNode().Layer(), 0);
    EXPECT_EQ(piece.Layer(), 0);
}

TEST_F(ObjectPhysicsTest, OverlapNeedsDepthInSomethingThatTheObjectWouldHit) {
    const ObjectController& wall = SpawnFrozenBox({0, 5});
    // For boxes one unit wide, centres 0.96 apart overlap by 0.04, which is still taken as
    // touching. At 0.94 the overlap is 0.06 and counts.
    const ObjectController& box = SpawnBox({0.96f, 5}, [](ObjectBuilder& it) { it.Box(); });
    const Ref<Collider> wallCollider = PhysicsOf(wall).ObjectCollider;
    EXPECT_FALSE(CollisionsOf(box).CheckForOverlap());
    box.GetNode().SetPosition({0.94f, 5});
    EXPECT_TRUE(CollisionsOf(box).CheckForOverlap());

    // Here true means that the collider is ignored, despite the method's name. Asking twice keeps
    // a single entry, so one call with false is enough to undo it.
    CollisionsOf(box).ChangeCollisionEnabledState(wallCollider, true);
    CollisionsOf(box).ChangeCollisionEnabledState(wallCollider, true);
    EXPECT_FALSE(CollisionsOf(box).CheckForOverlap());
    EXPECT_EQ(CollisionsOf(box).GetIgnoredColliders().size(), 1U);
    CollisionsOf(box).ChangeCollisionEnabledState(wallCollider, false);
    EXPECT_TRUE(CollisionsOf(box).CheckForOverlap());

    // The wall's own mode matters too: the box could not hit it now, so being inside it is no
    // overlap.
    CollisionsOf(wall).IgnoreAllCollisions(true);
    EXPECT_FALSE(CollisionsOf(box).CheckForOverlap());
}

TEST_F(ObjectPhysicsTest, SolverRequestEndsWhenTheObjectIsClearOrGone) {
    for (const bool isDestroyed : {false, true}) {
        // Centred on the floor line, the box is half sunk, and being frozen it cannot be pushed
        // out. The request therefore lasts until the case moves or destroys the box.
        ObjectController& box = SpawnFrozenBox({0, 0});
        CollisionsOf(box).CollideOnlyWithBoundsEnabledState(true);
        RunSteps(3);
        EXPECT_TRUE(IsSolving());
        if (isDestroyed) {
            Destruction().DestroyByController(box);
        } else {
            box.GetNode().SetPosition({0, 5});
        }
        RunSteps(2);
        EXPECT_FALSE(IsSolving());
    }
}

TEST_F(ObjectPhysicsTest, BlockSpawnRefusesTheModeWhileSunk) {
    // Has to be set before the mode is asked for, as the option decides what happens to an object
    // that is sunk at that moment.
    DebugOptions::Current().OnSpawnOverlapSolvingType = OnSpawnOverlapSolvingType::BlockSpawn;
    ObjectCollisionsController& collisions = CollisionsOf(SpawnBox({0, 0}));
    collisions.CollideOnlyWithBoundsEnabledState(true);
    EXPECT_FALSE(collisions.CollideOnlyWithBounds());
}

TEST_F(ObjectPhysicsTest, GhostHangsFaintTurnsRedInOthersAndIsPushedOutWhenDropped) {
    SpawnFrozenBox({0, 5});
    const ObjectController& box = SpawnBox({3, 5});
    const Ref<ObjectOnSpawnController> ghost = MakeGhost(box);
    // A reference to the sprite's own colour, so the checks below see each change without fetching
    // it again.
    const Color& color = PartOf<SpriteRenderer>(box).Color;
    RunSteps(5);
    EXPECT_EQ(box.GetNode().Position(), Vec2(3, 5));
    EXPECT_EQ(color, colors::White.WithAlpha(0.3f));

    // The centres are now half a unit apart, deep enough to count as an overlap.
    box.GetNode().SetPosition({0.5f, 5});
    RunSteps(2);
    EXPECT_EQ(color, colors::Red.WithAlpha(0.3f));

    int solvedSteps = 0;
    // Looks during the solving phase of each step, because the solver is back to normal by the
    // time RunSteps returns.
    Frame::On(Phase::Solve).Subscribe(ghost, [&] { solvedSteps += IsSolving() ? 1 : 0; });
    ghost->SetActivityOfItem(true);
    EXPECT_EQ(color, colors::White);
    RunSteps(3);
    EXPECT_EQ(solvedSteps, 1);
    EXPECT_FALSE(IsSolving());
    // The ghost component removes itself once the object is dropped and clear.
    EXPECT_FALSE(ghost);
    EXPECT_GT(box.GetNode().Position().x, 0.9f);
}

TEST_F(ObjectPhysicsTest, ObjectSavedAsAGhostFallsWhenLoaded) {
    MakeGhost(SpawnBox({0, 5}));
    const ObjectController& loaded = *SaveAndLoad().at(0);
    // A loaded object is no longer being placed, so it must have its gravity back and fall.
    RunSteps(10);
    EXPECT_LT(loaded.GetNode().Position().y, 4.9f);
}

TEST_F(ObjectPhysicsTest, DetectorRepeatsItsSearchAndFiltersByTag) {
    SpawnFrozenBox({2, 5}).GetNode().SetTag("Wanted");
    SpawnFrozenBox({-2, 5});
    // Has the right tag but lies three units above the detector, out of reach of both searches.
    SpawnFrozenBox({0, 8}).GetNode().SetTag("Wanted");
    Node& origin = GetScene().AddRoot("Detector", {0, 5});
    auto& detector = origin.AddComponent<ObjectCollisionsDetector>();
    std::vector<std::size_t> counts;
    detector.OnSearchPerformed.Subscribe(RunOwner(),
                                         [&](std::span<const Ref<Node>> found) { counts.push_back(found.size()); });
    EXPECT_FALSE(detector.TryToStopSearching());

    // The radius of 1 reaches 1.73 on an unscaled node.
    detector.StartSearching(std::make_shared<CircleSearchStrategy>(origin, 1, 10), "Wanted", AllLayers);
    RunFor(0.4f);
    origin.SetRotation(90);
    // Turned by 90 degrees, the long side lies along x and meets the boxes at 2 and -2; the empty
    // tag lets both through. Starting replaces the earlier search, so a single stop ends
    // everything.
    detector.StartSearching(std::make_shared<BoxSearchStrategy>(origin, Vec2(1, 4), 10), "", AllLayers);
    EXPECT_TRUE(detector.TryToStopSearching());
    // No further count may arrive in this second. The 2 was heard although the search was stopped
    // before any time had passed.
    RunFor(1);
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 2}));
}

TEST_F(ObjectPhysicsTest, TriggerTellsOfWhatPassesThroughIt) {
    const ObjectController& zone = SpawnFrozenBox({0, 3});
    zone.GetNode().RequireComponent<Collider>().SetTrigger(true);
    auto& trigger = zone.GetNode().AddComponent<ObjectCollisionTriggerController>();
    std::vector<std::pair<bool, Ref<Collider>>> passes;
    trigger.TriggerEntered.Subscribe(RunOwner(), [&](Collider& other) { passes.emplace_back(true, other); });
    trigger.TriggerExited.Subscribe(RunOwner(), [&](Collider& other) { passes.emplace_back(false, other); });

    const Ref<Collider> falling = PhysicsOf(SpawnBox({0, 6})).ObjectCollider;
    // Long enough to fall from 6 right through the zone around 3, giving one entry and one exit by
    // the same collider.
    RunFor(2);
    EXPECT_EQ(passes, (std::vector<std::pair<bool, Ref<Collider>>>{{true, falling}, {false, falling}}));
}

TEST_F(ObjectPhysicsTest, ScaledValuesGrowWithTheLengthOfTheScaleInThreeDimensions) {
    Node& node = GetScene().AddRoot("Scaled");
    // The factor is the length of the scale vector, so even an unscaled node multiplies by the
    // root of 3: 2 becomes 3.46. The physical variant also takes a tenth: 10 * 0.1 * 1.414 =
    // 1.414.
    for (const auto& [scale, value, physical, expected] : {std::tuple{Vec3(1), 2.0f, false, 3.4641016f},
                                                           {Vec3(0), 2.0f, false, 0.0f},
                                                           {Vec3(1, 1, 0), 10.0f, true, 1.4142135f}}) {
        node.SetLocalScale(scale);
        EXPECT_FLOAT_EQ(physical ? PhysicsValuesValidationService::GetScaleDependentPhysicsValue(value, node)
                                 : PhysicsValuesValidationService::GetScaleDependentValue(value, node),
                        expected);
    }
}

TEST_F(ObjectPhysicsTest, StabilizerTurnsBackByTheSquareOfTheTilt) {
    // 270 degrees is the same as -90, so the push has equal strength and the opposite sign: the
    // box turns back the shorter way.
    for (const float tilt : {90.0f, 270.0f}) {
        const ObjectController& box =
            SpawnBox({0, tilt}, [](ObjectBuilder& it) { it.Add<ObjectStabilizer>()._rigidbody = it.Get<Body>(); });
        box.GetNode().SetRotation(tilt);
        PartOf<ObjectStabilizer>(box).StartStabilize();
        // About 974. It is there right after StartStabilize, without a step in between, so the
        // body's spin shows this one impulse and nothing else.
        const float impulse = 0.02f * 90 * 0.5f * 125 * 5 * std::sqrt(3.0f);
        EXPECT_NEAR(ToRadians(BodyOf(box).AngularVelocity()) * BodyOf(box).Inertia(), tilt == 90 ? -impulse : impulse,
                    1);
    }
}

TEST_F(ObjectPhysicsTest, AStabilizerStartedTwiceTurnsTwiceAsHardUntilTheNewerOneStops) {
    const ObjectController& box = SpawnBox({0, 50}, [](ObjectBuilder& it) {
        it.Body(materials::Wood).GravityScale = 0;
        it.Add<ObjectStabilizer>()._rigidbody = it.Get<Body>();
    });
    auto& stabilizer = PartOf<ObjectStabilizer>(box);
    Body& body = BodyOf(box);
    const auto turnInAStep = [&] {
        // Every measurement begins with the same tilt and no spin, which makes the turns of single
        // steps comparable.
        box.GetNode().SetRotation(10);
        body.SetAngularVelocity(0);
        RunSteps();
        return body.AngularVelocity();
    };
    // The stabilizer already works without being started, and this first turn is the unit for the
    // others.
    const float once = turnInAStep();
    stabilizer.StartStabilize();
    const float twice = turnInAStep();
    stabilizer.StopStabilize();
    EXPECT_LT(once, 0);
    EXPECT_NEAR(twice / once, 2, 0.1f);
    EXPECT_NEAR(turnInAStep() / once, 1, 0.05f);
    // Another stop changes nothing: it ends what StartStabilize added, and the stabilizing that
    // was there from the beginning goes on.
    stabilizer.StopStabilize();
    EXPECT_NEAR(turnInAStep() / once, 1, 0.05f);
}

TEST_F(ObjectPhysicsTest, WingLiftsByItsAngleOfAttackUnlessTheLiftJumps) {
    // Gives the lift as a force, worked back from the upward speed gained in one step. Gravity is
    // off so that nothing else adds to that speed. Each call uses a new box and removes it, since
    // they all spawn at the same place.
    const auto climbAfterOneStep = [this](float angle, float speed) {
        ObjectController& box = SpawnBox({0, 50}, [](ObjectBuilder& it) {
            it.Body(materials::Wood).GravityScale = 0;
            it.Add<Wing>();
        });
        box.GetNode().SetRotation(angle);
        BodyOf(box).SetVelocity({speed, 0});
        RunSteps();
        const float force = BodyOf(box).Velocity().y * BodyOf(box).Mass() / Time::FixedStep();
        Destruction().DestroyByController(box);
        RunFrames();
        return force;
    };
    // About 472: the lift grows with the angle in radians, so it is nothing for the level wing
    // below.
    EXPECT_NEAR(climbAfterOneStep(10, 1), 0.8f * ToRadians(10) * 1950 * std::sqrt(3.0f), 1);
    EXPECT_EQ(climbAfterOneStep(0, 1), 0);
    // At this speed the lift would leap too far within one step, and it is dropped altogether
    // instead of being limited.
    EXPECT_EQ(climbAfterOneStep(10, 5), 0);
}

TEST_F(ObjectPhysicsTest, AGlidingWingSinksSlowlyAndPushesOnOnlyUnderGravity) {
    std::vector<float> speeds;
    float mass = 0;
    for (const bool hasGravity : {true, false}) {
        ObjectController& box = SpawnBox({10 * static_cast<float>(hasGravity), 50}, [](ObjectBuilder& it) {
            it.Body(materials::Wood).RigidbodyDrag = 0.5f;
            it.Add<Wing>();
        });
        Body& body = BodyOf(box);
        // The wing takes away the authored drag of 0.5 at first. A call that sets gravity, on or
        // off, brings it back.
        EXPECT_LT(body.Drag(), 1e-30f);
        PhysicsOf(box).ChangeGravityEnabledState(hasGravity);
        EXPECT_FLOAT_EQ(body.Drag(), 0.5f);

        body.SetVelocity({2, -5});
        PartOf<Wing>(box).Gliding();
        // Gliding slows the fall from 5 to 1 only while gravity acts, and leaves the forward speed
        // alone until the next step.
        EXPECT_EQ(body.Velocity(), hasGravity ? Vec2(2, -1) : Vec2(2, -5));
        RunSteps();
        speeds.push_back(body.Velocity().x);
        mass = body.Mass();
    }
    // 0.1 of the authored 200 on an unscaled object, less the drag of one step.
    const float push = 0.1f * 200 * std::sqrt(3.0f) * Time::FixedStep() / (mass * (1 + 0.5f * Time::FixedStep()));
    // Both boxes start at 2 and lose the same share to drag, so the difference is the push alone.
    // With a mass of 60 and a step of 0.02 it is about 0.0114.
    EXPECT_NEAR(speeds[0] - speeds[1], push, 1e-3f);
}
}  // namespace
}  // namespace plonx
