/*
 * Steps small scenes of joined bodies and checks where they come to rest, how joints outlive
 * changes to their bodies, and when they let go. Most tests follow one pattern: build bodies with
 * the fixture, connect them through Join, run a number of steps, then compare positions and angles
 * with values worked out by hand. Several then change something while the joint lives, such as a
 * scale, an anchor, a limit or the connected body, and step again. Where gravity would hide the
 * effect under test, it is set to zero before the bodies are made.
 */
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/joints/distance_joint.h"
#include "engine/physics/joints/fixed_joint.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/physics/joints/slider_joint.h"
#include "engine/physics/joints/spring_joint.h"
#include "engine/physics/joints/target_joint.h"
#include "engine/physics/joints/wheel_joint.h"
#include "engine/physics/simulation/physics_world.h"
#include "physics_fixture.h"

namespace engine {
namespace {

class JointTest : public PhysicsFixture {
protected:
    // The anchor is in the local space of `own`: an arm at x 0.5 with the anchor {-0.5, 0} turns
    // about the world's origin. `connected` may be null, which ties the body to the world itself.
    template <class T>
    static T& Join(Body& own, Body* connected, Vec2 anchor = {}) {
        T& joint = Add<T>(own);
        joint.SetConnectedBody(connected);
        joint.SetAnchor(anchor);
        return joint;
    }

    // Static, so it holds its place whatever hangs from it.
    static Body& AddPost(Vec2 position) {
        Body& post = AddBox("Post", position, {0.1f, 0.1f});
        post.SetType(BodyType::Static);
        return post;
    }
};

TEST_F(JointTest, AMirroredScaledChainKeepsItsShape) {
    // Nothing holds the root, so under gravity the whole chain would fall.
    Physics::SetGravity({0, 0});
    Body& root = AddBox("Root", {3, 4}, {0.2f, 0.05f});
    std::vector<Body*> links{&root};
    for (int i = 0; i < 6; ++i) {
        // Each link is a child of the one before, so a change to the root's scale or rotation
        // reaches all of them through the nodes. The anchor at -0.1 is the left end of a link 0.2
        // wide.
        Body& link = AddBox("Link", {0.2f, 0.02f}, {0.2f, 0.05f}, &links.back()->GetNode());
        link.GetNode().SetLocalRotation(25);
        if (i % 2 == 0) {
            Join<FixedJoint>(link, links.back(), {-0.1f, 0});
        } else {
            Join<HingeJoint>(link, links.back(), {-0.1f, 0}).SetLimits({-5, 5});
        }
        links.push_back(&link);
    }
    Step(5);
    // Kept in the root's space, so that TransformPoint gives the tip's new place after each change
    // of pose.
    const Vec2 tip = root.GetNode().InverseTransformPoint(links.back()->Position());

    const std::pair<Vec3, float> poses[] = {{{-1, 1, 1}, 0}, {{-2.5f, 2.5f, 0}, 179}, {{0.5f, 0.5f, 0}, -400}};
    for (const auto& [scale, rotation] : poses) {
        root.GetNode().SetLocalScale(scale);
        root.GetNode().SetLocalRotation(rotation);
        const Vec2 expected = root.GetNode().TransformPoint(tip);
        Step(50);
        EXPECT_THAT(links.back()->Position(), IsNear(expected, 0.005f)) << rotation;
        // Six links at 25 degrees each make 150, and a mirrored root turns them the other way.
        // DeltaAngle takes out whole turns, which the pose at -400 needs.
        EXPECT_NEAR(DeltaAngle(root.Rotation() + Sign(scale.x) * 150, links.back()->Rotation()), 0, 1) << rotation;
        // The point is close to a corner of the link, whose half size is 0.1 by 0.025, so it lies
        // inside only if the collider took on the new scale, mirroring and angle.
        EXPECT_TRUE(links.back()->Colliders()[0]->Contains(links.back()->GetNode().TransformPoint({0.09f, 0.02f})));
    }
}

TEST_F(JointTest, AHingeKeepsItsAnchorsAndAngleWhileOffOrWithoutABody) {
    Body& post = AddPost({0, 0});
    Body& arm = AddBox("Arm", {0.5f, 0}, {1, 0.1f});
    auto& hinge = Join<HingeJoint>(arm, &post, {-0.5f, 0});
    hinge.SetLimits({-30, 60});
    // The arm falls about its left end until it rests on the lower limit.
    Step(60);
    EXPECT_NEAR(hinge.JointAngle(), -30, 2.5f);

    hinge.SetEnabled(false);
    Step(30);
    EXPECT_LT(arm.Position().y, -1);
    // The arm has fallen away and must be pulled back. Its limits still count from the angle at
    // which it was first joined, or it would not come to rest at -30 again.
    hinge.SetEnabled(true);
    Step(100);
    EXPECT_THAT(hinge.WorldAnchor(), IsNear({0, 0}));
    EXPECT_NEAR(arm.Rotation(), -30, 2.5f);

    // Fetched first, because the node outlives the body and `post` must not be used once it is
    // destroyed.
    Node& postNode = post.GetNode();
    post.Destroy();
    Step(10);
    EXPECT_LT(hinge.WorldAnchor().y, -0.1f);
    // The hinge is not told of the new body, and has to find it on the same node by itself.
    postNode.AddComponent<Body>().SetType(BodyType::Static);
    hinge.SetMotor({.Speed = 90});
    hinge.SetUsesMotor(true);
    Step(100);
    EXPECT_THAT(hinge.WorldAnchor(), IsNear({0, 0}));
    EXPECT_NEAR(arm.Rotation(), 60, 2.5f);
}

TEST_F(JointTest, AJointFollowsItsBodysNodeAsItIsRescaledBetweenTwoSyncsOfOneStep) {
    Physics::SetGravity({0, 0});
    Body& post = AddPost({0, 0});
    // Without a collider, whose new shape would call for the joints on its own.
    Body& arm = AddNode("Arm", {0.5f, 0}).AddComponent<Body>();
    auto& hinge = Join<HingeJoint>(arm, &post, {-0.5f, 0});
    Step(10);
    ASSERT_THAT(arm.Position(), IsNear({0.5f, 0}));

    // Reading the mass syncs what is stale: first the body and its joint, then the body alone, rescaled in place.
    arm.SetDrag(0.5f);
    arm.Mass();
    arm.GetNode().SetLocalScale({2, 2, 1});
    arm.Mass();
    Step(120);
    // At scale 2 the anchor lies 0.5 * 2 = 1 from the arm's middle, so the arm has to move out to
    // x 1 to keep it on the post.
    EXPECT_THAT(arm.Position(), IsNear({1, 0}));
    EXPECT_THAT(hinge.WorldAnchor(), IsNear({0, 0}));
}

// Box2D solves the joints in the order that they were made, so two that one sync remakes are made in the order in
// which they were marked, whichever of their bodies marked them.
TEST_F(JointTest, JointsThatARescaleRemakesAreMadeInTheOrderOfTheirMarks) {
    Physics::SetGravity({0, 0});
    // Without colliders, whose new shapes would mark the joints again.
    Body& left = AddNode("Left", {0, 0}).AddComponent<Body>();
    Body& middle = AddNode("Middle", {1, 0}).AddComponent<Body>();
    Body& right = AddNode("Right", {2, 0}).AddComponent<Body>();
    // The joint to the right is made first and the one to the left second, with steps between
    // them, so the left one is the newest before the rescale.
    Join<HingeJoint>(middle, &right, {0.5f, 0});
    Step(2);
    Join<HingeJoint>(middle, &left, {-0.5f, 0});
    Step(2);
    // A sync after the step, which both joints take part in.
    left.SetDrag(0.1f);
    middle.SetDrag(0.1f);
    middle.Velocity();

    middle.GetNode().SetLocalScale({2, 2, 1});
    // A nudge too small to matter to the joint, but enough to give this body a change of its own
    // to sync.
    left.GetNode().SetPosition(left.Position() + Vec2{1e-6f, 0});
    middle.Velocity();
    // Box2D puts a new joint at the head of its list, so the head is the one made last.
    b2Joint* newest = PhysicsWorld::Get().Box.GetJointList();
    ASSERT_NE(newest, nullptr);
    // Looks at both ends, so the test does not depend on which body Box2D holds as A.
    const auto joins = [newest](const Body& body) {
        return BodyLink::Of(*newest->GetBodyA()) == &body.Link() || BodyLink::Of(*newest->GetBodyB()) == &body.Link();
    };
    EXPECT_TRUE(joins(left));
}

TEST_F(JointTest, JoinedBodiesCollideAgainOnceTheJointHasGone) {
    Body& post = AddPost({0, 0});
    // The box overlaps the post from the start, so silence from the recorder can only come from
    // the joint.
    Body& box = AddBox("Box", {0, 0.3f});
    auto& joint = Join<FixedJoint>(box, &post);
    auto& heard = Add<ContactRecorder>(box);
    Step(50);
    EXPECT_TRUE(heard.Heard.empty());
    joint.Destroy();
    Step(30);
    // Pushed out, the box rests on top of the post: 0.05 + 0.5 = 0.55.
    EXPECT_NEAR(box.Position().y, 0.55f, 0.01f);
}

TEST_F(JointTest, RopesBarsAndSpringsHoldTheirDistanceEachInTheirWay) {
    Body& roped = AddBox("Roped", {0, -1}, {0.1f, 0.1f});
    auto& rope = Join<DistanceJoint>(roped, &AddPost({0, 0}));
    // Now the distance is only an upper bound, so the body falls freely from 1 to 3 below the post
    // before the rope holds it.
    rope.SetMaxDistanceOnly(true);
    rope.SetDistance(3);
    Body& propped = AddBox("Propped", {5, 2}, {0.1f, 0.1f});
    Join<DistanceJoint>(propped, &AddPost({5, 0}));
    Body& sprung = AddBox("Sprung", {10, -2}, {0.1f, 0.1f});
    Join<SpringJoint>(sprung, &AddPost({10, 0})).SetSpring({.Frequency = 1, .DampingRatio = 1});

    Step(5);
    // A rope still slack must not drag the body to its full length at once.
    EXPECT_GT(roped.Position().y, -1.1f);
    Step(150);
    EXPECT_THAT(roped.Position(), IsNear({0, -3}));
    EXPECT_THAT(propped.Position(), IsNear({5, 2}));
    // At rest a spring of frequency f sags by g / (2 * Pi * f)^2, which for a frequency of 1 is
    // about 0.25, whatever the mass.
    EXPECT_THAT(sprung.Position(), IsNear({10, -2 - 9.81f / (4 * Pi * Pi)}));
}

TEST_F(JointTest, ASliderReportsItsLimitsAndFollowsAMovingAnchor) {
    Body& base = AddPost({0, 0});
    // The turned base must not tilt the axis: the cap still travels straight up and down.
    base.GetNode().SetRotation(30);
    Body& cap = AddBox("Cap", {0, 1}, {0.1f, 0.1f});
    auto& slider = Join<SliderJoint>(cap, &base);
    slider.SetAxisAngle(90);
    // Measured from where the cap starts, at height 1, so it can travel between 0.8 and 1.1.
    slider.SetLimits({-0.2f, 0.1f});
    EXPECT_EQ(slider.LimitState(), LimitState::Between);
    Step(30);
    EXPECT_EQ(slider.LimitState(), LimitState::AtLower);

    slider.SetMotor({.Speed = 1, .MaxForce = 11});
    slider.SetUsesMotor(true);
    Step(80);
    EXPECT_EQ(slider.LimitState(), LimitState::AtUpper);
    EXPECT_THAT(cap.Position(), IsNear({0, 1.1f}));

    // The connected anchor is in the base's local space, which is turned by 30 degrees, so the
    // world point is converted first. Travel now counts from {0.2, 1}, and the motor still holds
    // the cap 0.1 above that.
    slider.SetConnectedAnchor(base.GetNode().InverseTransformPoint({0.2f, 1}));
    Step(20);
    EXPECT_THAT(cap.Position(), IsNear({0.2f, 1.1f}));
}

TEST_F(JointTest, APositiveWheelSpeedDrivesToTheRight) {
    AddGround();
    Body& chassis = AddBox("Chassis", {0, 0.5f}, {2, 0.2f});
    for (const float x : {-0.8f, 0.8f}) {
        auto& wheel = AddNode("Wheel", {x, -0.25f}, &chassis.GetNode()).AddComponent<Body>();
        Add<CircleCollider>(wheel).SetRadius(0.25f);
        auto& axle = Join<WheelJoint>(chassis, &wheel, {x, -0.25f});
        // The motor takes degrees. At 4 radians a second a wheel of radius 0.25 rolls at 4 * 0.25
        // = 1, the speed expected of the chassis.
        axle.SetMotorSpeed(ToDegrees(4));
        axle.SetUsesMotor(true);
    }
    Step(100);
    EXPECT_THAT(chassis.Velocity(), IsNear({1, 0}, 0.05f));
}

TEST_F(JointTest, ANailedBodySwingsFreelyAndADraggedOneFollows) {
    Body& crate = AddBox("Crate", {0, 0});
    auto& nail = Join<TargetJoint>(crate, nullptr, {-0.5f, 0});
    // Without a finite frequency or force limit the joint is a rigid nail and not a soft pull.
    nail.SetSpring({.Frequency = Joint::Unbreakable, .DampingRatio = 1});
    nail.SetMaxForce(Joint::Unbreakable);
    float leftmost = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_THAT(nail.WorldAnchor(), IsNear({-0.5f, 0}, 0.005f));
        leftmost = std::min(leftmost, crate.Position().x);
    }
    // The middle swings on a radius of 0.5 about {-0.5, 0}, so a swing without loss would reach
    // -1.
    EXPECT_LT(leftmost, -0.95f);

    nail.SetTarget({4, 3});
    Step(50);
    EXPECT_THAT(nail.WorldAnchor(), IsNear({4, 3}, 0.03f));
}

TEST_F(JointTest, AJointBreaksOnlyBeyondItsStrength) {
    // The limits lie on either side of the load from a shelf of mass 1: a weight of 9.81, and 9.81
    // * 2 = 19.62 of torque about an anchor 2 to its left.
    const struct {
        float Force;
        float Torque;
        bool Breaks;
    } cases[] = {{10.5f, 21, false}, {9, Joint::Unbreakable, true}, {Joint::Unbreakable, 18, true}};
    float y = 0;
    for (const auto& [force, torque, breaks] : cases) {
        Body& shelf = AddBox("Shelf", {2, y += 5});
        // A Ref and not a reference, since it tests as empty once the joint has broken and gone.
        const Ref<FixedJoint> joint = Join<FixedJoint>(shelf, nullptr, {-2, 0});
        joint->SetBreakForce(force);
        joint->SetBreakTorque(torque);
        int reports = 0;
        joint->OnBroken.Subscribe(&shelf, [&] { ++reports; });
        Step(20);
        EXPECT_EQ(!joint, breaks) << y;
        EXPECT_EQ(reports, breaks ? 1 : 0);
        EXPECT_EQ(shelf.Position().y < y - 0.1f, breaks);
    }
}

TEST_F(JointTest, AJointFromABodyToItselfDoesNothing) {
    Body& body = AddBox("Box", {0, 0});
    Join<HingeJoint>(body, &body);
    Join<DistanceJoint>(body, &body);
    Step(25);
    // Falling freely shows that neither joint holds the body where it is.
    EXPECT_LT(body.Position().y, -1);
}

}  // namespace
}  // namespace engine
