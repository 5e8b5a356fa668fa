/*
 * Puts one extreme float at a time into bodies, colliders, joints, effectors, queries and gravity,
 * and checks that both bodies come out with finite motion and a positive mass. A table of lambdas
 * holds the places where the value goes in, and small templates add a component and hand it back
 * for the lambda to set. A parameterised test runs the whole table for its one value, in one world
 * that is emptied between entries. A second test compares SafePose::Of, bit for bit, with Checked
 * applied to a node's position, rotation and scale one by one.
 */
#include "engine/core/log.h"
#include "engine/physics/colliders/capsule_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/physics/colliders/polyline_collider.h"
#include "engine/physics/effectors/area_effector.h"
#include "engine/physics/effectors/buoyancy_effector.h"
#include "engine/physics/joints/distance_joint.h"
#include "engine/physics/joints/fixed_joint.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/physics/joints/slider_joint.h"
#include "engine/physics/joints/spring_joint.h"
#include "engine/physics/joints/target_joint.h"
#include "engine/physics/joints/wheel_joint.h"
#include "engine/physics/simulation/safe_values.h"
#include "physics_fixture.h"

namespace engine {
namespace {

/// Something to do to a body, which stands on the ground beside a neighbour, with a value from a damaged save.
struct Abuse {
    // Traced when a check fails, and compared by its text to pick out the entry that needs its own
    // mass.
    const char* Name;
    // A plain function pointer, so the lambdas can capture nothing and must work from these three
    // arguments.
    void (*Apply)(Body& body, Body& neighbour, float value);
};

// The component goes on the body's own node, so a collider put here joins the box that AddBox gave
// it and does not replace it.
template <class T>
T& Put(Body& body) {
    return body.GetNode().AddComponent<T>();
}

template <class T>
T& Join(Body& body, Body& neighbour) {
    T& joint = Put<T>(body);
    joint.SetConnectedBody(&neighbour);
    return joint;
}

// The trigger is a root of its own and not a child of the body, so the effector works on the body
// from outside. The test's sweep over the roots takes it away again.
template <class T>
T& Surround(Body& body) {
    auto& area = body.GetNode().GetScene()->AddRoot("Area").AddComponent<BoxCollider>();
    area.SetSize({50, 50});
    area.SetTrigger(true);
    return area.GetNode().AddComponent<T>();
}

// Both numbers of the motor get the value. The "scale" entry passes 1 here, so that the scale
// alone is extreme.
template <class T>
T& Drive(Body& body, Body& neighbour, float value) {
    T& joint = Join<T>(body, neighbour);
    joint.SetMotor({value, value});
    joint.SetUsesMotor(true);
    return joint;
}

// An entry may turn the value into a bad shape or order as well as a bad number. For 9e4 the
// hinge's limits are {9e4, -9e4}, the lower above the upper, while for -1 they are {-1, 1} and in
// order. The polygon's edges cross for -1, and the polyline repeats its last point. "gravity" has
// to stay last: the test does not set gravity back, so a later entry would run under whatever this
// one left.
const Abuse Abuses[] = {
    {"position", [](Body& b, Body& n, float v) { Join<FixedJoint>(b, n).GetNode().SetPosition({v, v}); }},
    {"rotation", [](Body& b, Body& n, float v) { Join<FixedJoint>(b, n).GetNode().SetRotation(v); }},
    {"scale", [](Body& b, Body& n, float v) { Drive<HingeJoint>(b, n, 1).GetNode().SetLocalScale({v, v, v}); }},
    {"width", [](Body& b, Body&, float v) { b.GetNode().SetLocalScale({v, 1, 1}); }},
    {"mass", [](Body& b, Body& n, float v) { Join<SpringJoint>(b, n).AttachedBody()->SetMass(v); }},
    {"density", [](Body& b, Body&, float v) { b.Colliders()[0]->SetDensity(v); }},
    {"inertia", [](Body& b, Body&, float v) { b.SetInertiaFactor(v); }},
    {"drag", [](Body& b, Body&, float v) { b.SetDrag(v); }},
    {"angular drag", [](Body& b, Body&, float v) { b.SetAngularDrag(v); }},
    {"gravity scale", [](Body& b, Body&, float v) { b.SetGravityScale(v); }},
    {"material", [](Body& b, Body&, float v) { b.SetMaterial({v, v}); }},
    {"velocity", [](Body& b, Body&, float v) { b.SetVelocity({v, -v}); }},
    {"spin", [](Body& b, Body&, float v) { b.SetAngularVelocity(v); }},
    {"force", [](Body& b, Body&, float v) { b.AddForceAt({v, v}, {v, 1}); }},
    {"impulse", [](Body& b, Body&, float v) { b.AddForceAt({v, 1}, {1, v}, ForceMode::Impulse); }},
    {"move", [](Body& b, Body&, float v) { b.MovePosition({v, v}); }},
    {"turn", [](Body& b, Body&, float v) { b.MoveRotation(v); }},
    {"offset", [](Body& b, Body&, float v) { b.Colliders()[0]->SetOffset({v, 0}); }},
    {"box", [](Body& b, Body&, float v) { Put<BoxCollider>(b).SetSize({v, 1}); }},
    {"circle", [](Body& b, Body&, float v) { Put<CircleCollider>(b).SetRadius(v); }},
    {"capsule", [](Body& b, Body&, float v) { Put<CapsuleCollider>(b).SetSize({v, 0.1f}); }},
    {"polygon", [](Body& b, Body&, float v) { Put<PolygonCollider>(b).SetPoints({{0, 0}, {1, v}, {1, 0}, {0, v}}); }},
    {"polyline", [](Body& b, Body&, float v) { Put<PolylineCollider>(b).SetPoints({{0, 0}, {v, v}, {v, v}}); }},
    {"anchor", [](Body& b, Body& n, float v) { Join<HingeJoint>(b, n).SetAnchor({v, v}); }},
    {"far anchor", [](Body& b, Body& n, float v) { Join<FixedJoint>(b, n).SetConnectedAnchor({v, v}); }},
    {"distance", [](Body& b, Body& n, float v) { Join<DistanceJoint>(b, n).SetDistance(v); }},
    {"spring", [](Body& b, Body& n, float v) { Join<SpringJoint>(b, n).SetSpring({v, v}); }},
    {"hinge", [](Body& b, Body& n, float v) { Drive<HingeJoint>(b, n, v).SetLimits({v, -v}); }},
    {"slider", [](Body& b, Body& n, float v) { Drive<SliderJoint>(b, n, v).SetLimits({v, 1}); }},
    {"slider axis", [](Body& b, Body& n, float v) { Join<SliderJoint>(b, n).SetAxisAngle(v); }},
    {"wheel", [](Body& b, Body& n, float v) { Drive<WheelJoint>(b, n, v).SetSuspension({v, v}); }},
    {"strength", [](Body& b, Body& n, float v) { Join<FixedJoint>(b, n).SetBreakForce(v); }},
    {"target",
     [](Body& b, Body&, float v) {
         // It pulls towards a point in the world, so the neighbour has no part in it.
         auto& joint = Put<TargetJoint>(b);
         joint.SetSpring({v, v});
         joint.SetMaxForce(v);
         joint.SetTarget({v, v});
     }},
    {"wind", [](Body& b, Body&, float v) { Surround<AreaEffector>(b).ForceMagnitude = v; }},
    {"liquid",
     [](Body& b, Body&, float v) {
         auto& liquid = Surround<BuoyancyEffector>(b);
         liquid.SurfaceLevel = 9;
         // Four settings share the value, while the surface keeps an ordinary height.
         liquid.Density = liquid.LinearDrag = liquid.AngularDrag = liquid.FlowMagnitude = v;
     }},
    {"query",
     [](Body& b, Body&, float v) {
         // Nobody reads the hits. The calls only have to return and leave the bodies finite over
         // the steps that follow.
         std::array<CastHit, 2> hits;
         Physics::Raycast({v, 0}, {v, 1}, v, hits);
         Physics::CircleCast({0, 0}, v, {0, 1}, v, hits);
         Physics::BoxCast({0, 0}, {v, v}, v, {1, 0}, 1, hits);
         b.Colliders()[0]->ClosestPoint({v, v});
     }},
    {"gravity", [](Body&, Body&, float v) { Physics::SetGravity({v, v}); }},
};

// PhysicsFixture already derives from testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class HostileValues : public PhysicsFixture, public testing::WithParamInterface<float> {};

TEST_P(HostileValues, LeaveTheWorldFinite) {
    // One capture spans the whole table, so the last check asks for at least one complaint for
    // each value, not for each entry.
    const LogCapture log;
    for (const auto& [name, apply] : Abuses) {
        SCOPED_TRACE(name);
        AddGround();
        // The boxes are 1 wide and their middles 1 apart, so they stand side by side with touching
        // edges, and trouble in one can reach the other by contact as well as by a joint.
        Body& body = AddBox("Body", {0, 0.5f});
        Body& neighbour = AddBox("Neighbour", {1, 0.5f});
        // As a string_view the name is compared by its characters. Two char pointers would be
        // compared by address.
        body.SetAutoMass(std::string_view(name) != "mass");
        // The value then meets bodies that have already been through a step.
        Step();
        apply(body, neighbour, GetParam());
        Step(10);
        for (const Body* each : {&body, &neighbour}) {
            EXPECT_TRUE(IsFinite(each->CenterOfMass()) && IsFinite(each->Velocity()));
            // A mass of NaN fails here too, since NaN > 0 is false.
            EXPECT_TRUE(IsFinite(each->AngularVelocity()) && each->Mass() > 0);
        }
        // Takes the ground, both boxes and any effector's area, or the next entry would build its
        // own on top of them.
        for (Node* root : Scenes::Persistent().Roots()) {
            root->Destroy();
        }
        Step();
    }
    EXPECT_TRUE(log.Contains("Physics cannot take"));
}

class SafePoses : public PhysicsFixture {};

TEST_F(SafePoses, TakeAPoseWithinBoundsAsItIsAndCheckEachPartOfAnyOther) {
    // Compares bit patterns because == would take -0.0 for 0.0, and the first case holds a -0.0
    // that must keep its sign.
    const auto bits = [](Vec2 value) {
        return std::pair(std::bit_cast<std::uint32_t>(value.x), std::bit_cast<std::uint32_t>(value.y));
    };
    struct Case {
        Vec2 position;
        float rotation;
        Vec3 parentScale;
        Vec3 scale;
    };
    // At the bounds, beyond them, and a scale whose product overflows.
    const Case cases[] = {
        {{-0.0f, 3}, -0.0f, {1, 1, 1}, {1, 1, 1}},
        {{MaxCoordinate, -MaxCoordinate}, 3e38f, {1, 1, 1}, {MaxFactor, -MaxFactor, 1}},
        {{2 * MaxCoordinate, 1}, -725, {1, 1, 1}, {1, 1, 1}},
        {{1, -3e38f}, 10, {1, 1, 1}, {2 * MaxFactor, 0.5f, 1}},
        {{0.25f, 0.5f}, 1e-30f, {3e38f, 1, 1}, {3e38f, -1, 1}},
    };
    const LogCapture log;
    for (const Case& pose : cases) {
        Node& parent = AddNode("Parent", {});
        // Set before the child's position, which is given in world space and would shift if the
        // parent were scaled afterwards. In the last case the x scales multiply to 9e76, far past
        // the largest float of about 3.4e38, though each of them is finite.
        parent.SetLocalScale(pose.parentScale);
        Node& node = AddNode("Node", {}, &parent);
        node.SetLocalScale(pose.scale);
        node.SetPosition(pose.position);
        node.SetRotation(pose.rotation);

        const SafePose safe = SafePose::Of(node);
        // The expected value starts from what the node reports, not from the case, so rounding on
        // the way through the parent cannot fail the test.
        EXPECT_EQ(bits(safe.Position), bits(Checked(node.Position(), {0, 0}, MaxCoordinate, "a position")));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(safe.Rotation),
                  std::bit_cast<std::uint32_t>(Checked(node.Rotation(), 0, -AnyFloat, AnyFloat, "an angle")));
        EXPECT_EQ(bits(safe.Scale), bits(Checked(Vec2(node.LossyScale()), {1, 1}, MaxFactor, "a scale")));
        parent.Destroy();
        Step();
    }
    EXPECT_TRUE(log.Contains("Physics cannot take"));
}

// Besides NaN and the infinities there are finite values that go wrong only in arithmetic: the
// square of 3.4e38 overflows to infinity, and the square of 1e-30 underflows to 0.
INSTANTIATE_TEST_SUITE_P(Physics, HostileValues,
                         testing::Values(NAN, INFINITY, -INFINITY, 3.4e38f, -3.4e38f, 9e4f, -1.0f, 0.0f, 1e-30f));

}  // namespace
}  // namespace engine
