/*
 * Drives bodies through a stepped world and checks where they end up, how fast they go and whether
 * they sleep. Tests build nodes, bodies and colliders through the fixture's helpers, call Step to
 * simulate and then read the state back; some read between steps on purpose, where a change must
 * already show. The expected numbers rest on a fixed step of 0.02 seconds, so Step(50) is one
 * second. Positions given along with a parent are local to it.
 */
#include "engine/physics/colliders/capsule_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polyline_collider.h"
#include "engine/physics/effectors/area_effector.h"
#include "engine/physics/effectors/buoyancy_effector.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, ThinShapesRestOnTheGroundWithoutAVisibleGapAndSleep) {
    AddGround();
    Body& box = AddBox("Box", {0, 0.5f}, {0.2f, 0.05f});
    auto& ball = AddNode("Ball", {1, 0.5f}).AddComponent<Body>();
    Add<CircleCollider>(ball).SetRadius(0.025f);
    auto& limb = AddNode("Limb", {2, 0.5f}).AddComponent<Body>();
    Add<CapsuleCollider>(limb).SetSize({0.2f, 0.05f});
    Step(100);
    // Box, ball and capsule are all 0.05 high, so a centre at 0.025 means that they touch the
    // ground at y = 0.
    for (const Body* body : {&box, &ball, &limb}) {
        EXPECT_NEAR(body->Position().y, 0.025f, 0.003f) << body->GetNode().Name();
        EXPECT_TRUE(body->IsSleeping());
    }
}

TEST_F(BodyTest, MassAndInertiaFollowShapeScaleAndFactor) {
    Body& body = AddBox("Box", {0, 0}, {2, 1});
    body.SetInertiaFactor(10);
    body.SetAutoMass(true);
    body.Colliders()[0]->SetDensity(3);
    AddBlock("Zone", {5, 0}, {1, 1}, &body.GetNode()).SetTrigger(true);
    // Area 2 times density 3 gives 6, and the trigger adds nothing. Inertia is m(w² + h²)/12 = 6 *
    // 5 / 12 = 2.5, times the factor 10.
    EXPECT_FLOAT_EQ(body.Mass(), 6);
    EXPECT_NEAR(body.Inertia(), 10 * 6 * 5 / 12.0f, 1e-3);

    // The mirrored x scale counts by its size: 4 by 2 at density 3 weighs 24.
    body.GetNode().SetLocalScale({-2, 2, 0});
    EXPECT_FLOAT_EQ(body.Mass(), 24);
    body.SetAutoMass(false);
    body.SetMass(3);
    body.SetConstraints(BodyConstraints::FreezeAll);
    EXPECT_FLOAT_EQ(body.Mass(), 3);
    body.SetConstraints(BodyConstraints::None);

    // Mass 3 turns the impulse of 6 into a speed of 2. Its arm of 1 gives an angular impulse of 6
    // against an inertia of 50, so 0.12 radians, or about 6.9 degrees, per second.
    body.AddForceAt({0, 6}, {1, 0}, ForceMode::Impulse);
    EXPECT_THAT(body.Velocity(), IsNear({0, 2}));
    EXPECT_NEAR(body.AngularVelocity(), ToDegrees(6 / (10 * 3 * 20 / 12.0f)), 1e-2);
}

TEST_F(BodyTest, ConstraintsDenyOnlyTheirOwnMotion) {
    for (int bits = 0; bits <= 7; ++bits) {
        const Vec2 start{10 * bits, 0};
        Body& body = AddBox("Box", start);
        body.SetConstraints(static_cast<BodyConstraints>(bits));
        // A push half a unit above the centre gives both sideways speed and spin, and gravity
        // supplies the fall, so all three motions occur unless frozen. Bit 1 holds x, bit 2 holds
        // y and bit 4 holds the rotation.
        body.AddForceAt({1, 0}, start + Vec2(0, 0.5f), ForceMode::Impulse);
        Step(10);
        EXPECT_EQ(std::abs(body.Position().x - start.x) < 1e-3f, (bits & 1) != 0) << bits;
        EXPECT_EQ(std::abs(body.Position().y) < 1e-3f, (bits & 2) != 0) << bits;
        EXPECT_EQ(body.Rotation() == 0, (bits & 4) != 0) << bits;
    }
}

TEST_F(BodyTest, ACollidersBodyIsTheNearestAboveIt) {
    Body& hand = AddBox("Hand", {0, 0});
    Body& gun = AddBox("Gun", {2, 0}, {1, 1}, &hand.GetNode());
    Collider& barrel = AddBlock("Barrel", {1, 0}, {1, 1}, &gun.GetNode());
    Node& gunNode = gun.GetNode();
    EXPECT_EQ(barrel.AttachedBody(), &gun);

    gun.Destroy();
    Step();
    EXPECT_EQ(barrel.AttachedBody(), &hand);
    // With the gun's body gone, its own collider and the barrel pass to the hand, which makes
    // three. The barrel keeps its place at 2 + 1 = 3.
    EXPECT_EQ(hand.Colliders().size(), 3u);
    EXPECT_NEAR(barrel.Bounds().Center().x, 3, 1e-3);

    Body& replacement = gunNode.AddComponent<Body>();
    EXPECT_EQ(barrel.AttachedBody(), &replacement);
    barrel.GetNode().SetParent(nullptr);
    EXPECT_EQ(barrel.AttachedBody(), nullptr);
}

TEST_F(BodyTest, ANestedBodyGoesItsOwnWayUnlessItIsNotSimulated) {
    AddGround();
    Body& parent = AddBox("Parent", {0, 5});
    parent.SetGravityScale(0);
    Body& sleeper = AddBox("Sleeper", {0, -4.5f}, {1, 1}, &parent.GetNode());
    Body& carried = AddBox("Carried", {0, 2}, {1, 1}, &parent.GetNode());
    carried.SetSimulated(false);
    Collider& attached = AddBlock("Attached", {0, 1}, {1, 1}, &parent.GetNode());
    Step(50);
    ASSERT_TRUE(sleeper.IsSleeping());

    parent.SetVelocity({5, 0});
    Step(10);
    // Ten steps at speed 5 move the parent by 1. The sleeper is simulated by itself and stays,
    // while the body that is not simulated is carried from (0, 7) to (1, 7).
    EXPECT_THAT(sleeper.Position(), IsNear({0, 0.5f}));
    EXPECT_THAT(carried.Colliders()[0]->Bounds().Center(), IsNear({1, 7}));

    attached.GetNode().SetLocalPosition({3, 0});
    EXPECT_THAT(attached.Bounds().Center(), IsNear({4, 5}));
    // Placing the parent's node by hand differs from its simulated motion: the shift from (1, 5)
    // to (11, 6) takes the nested body along, from (0, 0.5) to (10, 1.5).
    parent.GetNode().SetPosition({11, 6});
    EXPECT_THAT(sleeper.CenterOfMass(), IsNear({10, 1.5f}));
}

TEST_F(BodyTest, MovesReachTheirTargetInOneStepOrAtOnceWhenPaused) {
    Body& body = AddBox("Box", {0, 0});
    // The offset puts the centre of mass away from the node's origin, so a turn about it would
    // shift the position unless the move allows for that. Drag would likewise cut the move short.
    body.Colliders()[0]->SetOffset({0.5f, 0});
    body.SetDrag(5);
    body.MovePosition({0.3f, 0.2f});
    body.MoveRotation(340);
    EXPECT_THAT(body.Position(), IsNear({0, 0}));
    Step();
    EXPECT_THAT(body.Position(), IsNear({0.3f, 0.2f}, 1e-4f));
    // 340 is the same turn as -20. The speed that carried the body there must be gone after the
    // step, leaving only gravity to act on it.
    EXPECT_NEAR(body.Rotation(), -20, 1e-2);
    EXPECT_THAT(body.Velocity(), IsNear({0, 0}));
    Step(5);
    EXPECT_LT(body.Position().y, 0.19f);

    // With time stopped, no step would come to carry out the move, so it has to take effect at
    // once.
    Time::SetScale(0);
    body.MovePosition({7, 7});
    EXPECT_THAT(body.Position(), IsNear({7, 7}));
}

TEST_F(BodyTest, SleepersFallWhenWhatBearsThemGoes) {
    // Each takes the support away differently: moved off, disabled, made a trigger, put on a layer
    // that collides with nothing, or given a body that is not simulated. The box is asleep by
    // then, so it falls only if the change wakes it.
    const std::function<void(BoxCollider&)> removals[] = {
        [](BoxCollider& shelf) { shelf.GetNode().SetPosition({-50, 0}); },
        [](BoxCollider& shelf) { shelf.SetEnabled(false); },
        [](BoxCollider& shelf) { shelf.SetTrigger(true); },
        [](BoxCollider& shelf) { shelf.GetNode().SetLayer(31); },
        [](BoxCollider& shelf) { Add<Body>(shelf).SetSimulated(false); },
    };
    Physics::SetCollisionMask(31, 0);
    float x = 0;
    for (const auto& remove : removals) {
        x += 5;
        BoxCollider& shelf = AddBlock("Shelf", {x, -0.5f});
        Body& box = AddBox("Box", {x, 0.5f});
        Step(40);
        ASSERT_TRUE(box.IsSleeping());
        remove(shelf);
        Step(20);
        EXPECT_LT(box.Position().y, 0) << x;
    }
}

// Between two steps, sleepers are woken by many hands and bodies come and go; a moved collider still wakes every
// sleeper that it touches, however many of the others are left.
TEST_F(BodyTest, AMovedColliderWakesWhatItTouchesAfterOtherSleepersWereWokenOrTakenAway) {
    AddGround();
    Body& first = AddBox("First", {0, 0.5f});
    Body& second = AddBox("Second", {5, 0.5f});
    Body& third = AddBox("Third", {10, 0.5f});
    Body& fourth = AddBox("Fourth", {15, 0.5f});
    BoxCollider& hand = AddBlock("Hand", {0, 20}, {0.5f, 0.5f});
    Step(60);
    for (const Body* box : {&first, &second, &third, &fourth}) {
        ASSERT_TRUE(box->IsSleeping()) << box->GetNode().Name();
    }

    hand.GetNode().SetPosition({5, 1.1f});
    EXPECT_FALSE(second.IsSleeping());
    EXPECT_TRUE(fourth.IsSleeping());
    // The last made goes, and another is woken by other means.
    fourth.SetEnabled(false);
    third.WakeUp();
    Body& newcomer = AddBox("Newcomer", {20, 0.5f});
    // No step has run since the hand's first move, so finding the sleepers must cope with those
    // woken, disabled and added in the meantime.
    hand.GetNode().SetPosition({0, 1.1f});
    EXPECT_FALSE(first.IsSleeping());
    EXPECT_FALSE(newcomer.IsSleeping());

    // Once none is left asleep, the hand's moves wake nothing and the next step finds sleepers again.
    hand.GetNode().SetPosition({10, 20});
    Step(80);
    EXPECT_TRUE(third.IsSleeping());
    hand.GetNode().SetPosition({10, 1.1f});
    EXPECT_FALSE(third.IsSleeping());
}

TEST_F(BodyTest, NothingFastPassesThroughAThinFloor) {
    auto& floor = AddNode("Floor", {0, 0}).AddComponent<PolylineCollider>();
    floor.SetPoints({{-5, 0}, {0, 0}, {0, 0}, {50, 0}});
    std::vector<Body*> bodies;
    for (const float speed : {2.0f, 9.0f, 30.0f, 49.0f, 120.0f, 500.0f}) {
        for (const float side : {1.0f, -1.0f}) {
            // Chips come in pairs from above and below, 3 apart so that they do not meet. At speed
            // 500 one step covers 10 units, far past the floor 1.37 away.
            Body& body = AddBox("Chip", {static_cast<float>(bodies.size()) * 3, side * 1.37f}, {0.1f, 0.04f});
            body.SetGravityScale(side);
            body.SetVelocity({0, -side * speed});
            body.SetAngularVelocity(700);
            bodies.push_back(&body);
        }
    }
    Step(60);
    for (const Body* body : bodies) {
        // Gravity pulls towards the floor on both sides, so a positive product means that the chip
        // is still on the side where it began.
        EXPECT_GT(body->Position().y * body->GravityScale(), 0) << body->Position().x;
    }
}

TEST_F(BodyTest, ABulletKeepsItsSpeedAndHitsALimb) {
    Physics::SetGravity({0, 0});
    float y = 0;
    for (const float speed : {15.0f, 45.0f, 100.0f, 300.0f}) {
        y += 10;
        Body& limb = AddBox("Limb", {7.31f, y}, {0.05f, 0.2f});
        auto& bullet = AddNode("Bullet", {0, y}).AddComponent<Body>();
        Add<CircleCollider>(bullet).SetRadius(0.01f);
        auto& heard = Add<ContactRecorder>(limb);
        bullet.SetVelocity({speed, 0});
        Step();
        // Even 300 * 0.02 = 6 stops short of the limb's near face at 7.31 - 0.025 = 7.285, so the
        // first step shows the speed before the hit.
        EXPECT_NEAR(bullet.Position().x, speed * Time::DefaultFixedStep, 1e-2);
        Step(30);
        ASSERT_FALSE(heard.Heard.empty()) << speed;
        EXPECT_THAT(heard.Last.RelativeVelocity, IsNear({speed, 0}, 0.1f));
        EXPECT_THAT(heard.Last.Point, IsNear({7.285f, y}));
    }
}

TEST_F(BodyTest, AFastBodyMeetsWhatCrossesItsPathInTheSameStep) {
    Physics::SetGravity({0, 0});
    // Whichever of the two ends its step first, the sweep knows how far the other has gone.
    for (const bool isCrosserFirst : {true, false}) {
        const float y = isCrosserFirst ? 0 : 10;
        Body* crosser = nullptr;
        Body* bullet = nullptr;
        for (const bool isCrosser : {isCrosserFirst, !isCrosserFirst}) {
            if (isCrosser) {
                crosser = &AddBox("Crosser", {0.25f, y + 0.2f}, {0.1f, 0.1f});
                crosser->SetType(BodyType::Kinematic);
                crosser->SetVelocity({0, -20});
            } else {
                bullet = &AddBox("Bullet", {0, y}, {0.1f, 0.1f});
                bullet->SetVelocity({20, 0});
            }
        }
        // Both travel 0.4 in this step, and the crosser is level with the bullet's path only
        // around the middle of it. A sweep against the place where it starts or ends would miss,
        // and the bullet would finish at 0.4, past the crosser's 0.25.
        Step();
        EXPECT_LT(bullet->Position().x, crosser->Position().x) << isCrosserFirst;
    }
}

TEST_F(BodyTest, ALongFallKeepsGatheringSpeed) {
    Body& body = AddBox("Box", {0, 0});
    Step(250);
    EXPECT_THAT(body.Velocity(), IsNear({0, -9.81f * 5}, 0.1f));
}

TEST_F(BodyTest, AFastSlideIsNotHaltedAtSeams) {
    // Twenty unit tiles lie edge to edge with their tops at 0. In one second the ball crosses 15
    // seams and covers 15; catching on an edge would cost it distance.
    for (int i = 0; i < 20; ++i) {
        AddBlock("Tile", {i, -0.5f}).SetMaterial(PhysicsMaterial{.Friction = 0});
    }
    auto& ball = AddNode("Ball", {0, 0.1f}).AddComponent<Body>();
    Add<CircleCollider>(ball).SetRadius(0.1f);
    ball.SetVelocity({15, 0});
    Step(50);
    EXPECT_NEAR(ball.Position().x, 15, 0.2f);
}

TEST_F(BodyTest, IsDrawnEvenlyBetweenStepsAndWhereItIsWhenPaused) {
    Physics::SetGravity({0, 0});
    Body& body = AddBox("Box", {0, 0});
    Node& corner = body.GetNode().AddChild("Corner", {0, 1});
    body.SetVelocity({6, 0});
    Step(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = corner.DrawPosition().x;
        Run.RunFrame();
        // The corner has no body and is drawn through its parent. It must advance by the same
        // amount in each frame, whether or not a step fell into that frame.
        EXPECT_NEAR(corner.DrawPosition().x - before, 6 * Runtime::DefaultFrameTime, 1e-3);
    }
    Time::SetScale(0);
    Run.RunFrame();
    EXPECT_THAT(corner.DrawPosition(), IsNear(corner.Position(), 1e-5f));
}

TEST_F(BodyTest, IsDrawnWhereItIsWhileNotInterpolated) {
    Physics::SetGravity({0, 0});
    Body& body = AddBox("Box", {0, 0});
    Node& corner = body.GetNode().AddChild("Corner", {0, 1});
    body.SetVelocity({6, 0});
    body.SetInterpolated(false);
    Step(2);
    for (int frame = 0; frame < 12; ++frame) {
        Run.RunFrame();
        EXPECT_THAT(corner.DrawPosition(), IsNear(corner.Position(), 1e-5f));
    }
    body.SetInterpolated(true);
    float farthestBehind = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Run.RunFrame();
        // The lag changes from frame to frame and may be near zero in one of them, so the greatest
        // of twelve is judged.
        farthestBehind = std::max(farthestBehind, corner.Position().x - corner.DrawPosition().x);
    }
    EXPECT_GT(farthestBehind, 0.01f);
}

// Each step moves the nodes of bodies, nested or not, and of what they carry: afterwards, a change of any of them is
// still heard by the colliders on it.
TEST_F(BodyTest, CollidersMovedByAStepFollowTheNextChangeOfTheirNodes) {
    Physics::SetGravity({0, 0});
    Body& parent = AddBox("Parent", {0, 0});
    parent.SetVelocity({3, 0});
    parent.SetAngularVelocity(20);
    Body& nested = AddBox("Nested", {0, 3}, {1, 1}, &parent.GetNode());
    nested.SetVelocity({0, 2});
    Body& carried = AddBox("Carried", {0, -3}, {1, 1}, &parent.GetNode());
    carried.SetSimulated(false);
    Collider& attached = AddBlock("Attached", {3, 0}, {1, 1}, &nested.GetNode());
    // One collider for each way of being moved: by a body, by a nested body, by a carried body
    // that is not simulated, and as a child without a body.
    const std::vector<Collider*> colliders{parent.Colliders()[0], nested.Colliders()[0], carried.Colliders()[0],
                                           &attached};
    for (int step = 1; step <= 4; ++step) {
        Step();
        for (Collider* collider : colliders) {
            SCOPED_TRACE(collider->GetNode().Name());
            const float scale = 1 + 0.25f * static_cast<float>(step);
            // Turned as they are, the bounds of a unit box grow with it.
            const float before = collider->Bounds().Size().x;
            collider->GetNode().SetLocalScale({scale, scale, 1});
            // Scales are set outright, so step 2 goes from 1.25 to 1.5, a factor of 1.2. Parents
            // come earlier in the list and are scaled before the old size is read, which leaves
            // only the node's own change in the ratio.
            EXPECT_NEAR(collider->Bounds().Size().x, before * scale / (1 + 0.25f * static_cast<float>(step - 1)), 1e-3);
        }
    }
}

TEST_F(BodyTest, WindWakesAndPushesEachBodyOnce) {
    AddGround().SetMaterial(PhysicsMaterial{.Friction = 0});
    Body& body = AddBox("Box", {0, 0.5f});
    AddBlock("Second", {1, 0}, {1, 1}, &body.GetNode());
    BoxCollider& area = AddBlock("Wind", {0, 0}, {100, 100});
    area.SetTrigger(true);
    auto& wind = Add<AreaEffector>(area);
    Step(50);
    ASSERT_TRUE(body.IsSleeping());

    wind.ForceMagnitude = 2;
    wind.ForceAngle = 180;
    Step(50);
    // A force of 2 on a mass of 1 for one second gives a speed of 2 towards -x. Two colliders of
    // the body lie in the wind, so a push for each would give 4.
    EXPECT_THAT(body.Velocity(), IsNear({-2, 0}, 0.05f));
    area.GetNode().SetActive(false);
    Step(50);
    EXPECT_THAT(body.Velocity(), IsNear({-2, 0}, 0.05f));
}

TEST_F(BodyTest, BodiesFloatByTheirDensityEvenInAThickLiquid) {
    BoxCollider& lake = AddBlock("Lake", {0, -5}, {100, 10});
    lake.SetTrigger(true);
    auto& water = Add<BuoyancyEffector>(lake);
    // Measured from the lake's node: -5 + 5 puts the surface at 0, the top of its box.
    water.SurfaceLevel = 5;
    water.Density = 15;
    water.LinearDrag = 450;
    water.AngularDrag = 100;

    std::vector<Body*> rafts;
    for (const float density : {1.5f, 7.5f, 12.0f, 30.0f}) {
        Body& raft = AddBox("Raft", {density, -0.2f}, {0.4f, 0.1f});
        raft.GetNode().SetRotation(20);
        raft.SetAutoMass(true);
        raft.Colliders()[0]->SetDensity(density);
        rafts.push_back(&raft);
    }
    // Almost weightless against a drag of 450, it would be thrown about if drag could do more than
    // stop it.
    Body& feather = AddBox("Feather", {-5, -0.2f}, {0.4f, 0.1f});
    feather.SetMass(0.001f);
    Step(600);

    // A raft 0.1 high sinks until the share under water equals its density over 15: 10% leaves the
    // centre at 0.05 - 0.01 = 0.04, 50% at 0 and 80% at -0.03. At density 30 it goes down.
    EXPECT_THAT(rafts[0]->Position(), IsNear({1.5f, 0.04f}, 0.015f));
    EXPECT_THAT(rafts[1]->Position(), IsNear({7.5f, 0}, 0.015f));
    EXPECT_THAT(rafts[2]->Position(), IsNear({12, -0.03f}, 0.015f));
    EXPECT_LT(rafts[3]->Position().y, -2);
    EXPECT_NEAR(rafts[1]->Rotation(), 0, 3);
    EXPECT_LT(Length(feather.Velocity()), 0.5f);
}

}  // namespace
}  // namespace engine
