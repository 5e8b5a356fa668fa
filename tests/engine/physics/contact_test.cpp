/*
 * Builds touching bodies and triggers and checks which contact events their listeners hear, in
 * what order and with what data. Listeners are components added beside a collider or body; they
 * store what they are told, and the test then compares that record. Several tests change
 * colliders, layers or ignored pairs while a contact is live, because its end must still be
 * reported and a resting body must react.
 */
#include "engine/injection/container.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/scene/node_pool.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ContactTest = PhysicsFixture;

// Counts stay events, which come in the later steps of a touch but not in the one where it begins,
// and keeps a copy of the last collision for reading after the step.
class StayCounter final : public Component, public ContactStayListener {
public:
    int Collisions = 0;
    int Triggers = 0;
    Collision Last;

private:
    void OnCollisionStay(const Collision& collision) override {
        ++Collisions;
        Last = collision;
    }
    void OnTriggerStay(Collider&) override { ++Triggers; }
};

TEST_F(ContactTest, AnImpactReachesColliderAndBodyWithTheSpeedBeforeIt) {
    auto& ground = Add<ContactRecorder>(AddGround());
    auto& body = AddNode("Body", {3, 1}).AddComponent<Body>();
    auto& foot = AddNode("Foot", {0, -0.5f}, &body.GetNode()).AddComponent<CircleCollider>();
    foot.SetRadius(0.1f);
    auto& atBody = Add<ContactRecorder>(body);
    auto& atFoot = Add<ContactRecorder>(foot);
    body.SetGravityScale(0);
    body.SetVelocity({0, -4});
    body.SetMaterial({.Bounciness = 0.5f});
    // The foot's lowest point starts 0.4 above the ground, which takes five steps at speed 4; the
    // rest of the steps let it bounce away and end the contact.
    Step(15);

    EXPECT_THAT(atBody.Heard, ElementsAre("enter Ground", "exit Ground"));
    EXPECT_EQ(atFoot.Heard, atBody.Heard);
    EXPECT_THAT(atBody.Last.Point, IsNear({3, 0}));
    EXPECT_THAT(atBody.Last.Normal, IsNear({0, 1}));
    // The other's velocity minus the listener's own, taken before the impact: 0 - (-4) = 4. The
    // normal points from the other towards the listener, so the ground gets it reversed.
    EXPECT_THAT(atBody.Last.RelativeVelocity, IsNear({0, 4}));
    EXPECT_FALSE(atBody.Last.OtherBody);
    EXPECT_THAT(ground.Last.Normal, IsNear({0, -1}));
    EXPECT_EQ(ground.Last.OtherBody, &body);
    EXPECT_THAT(body.Velocity(), IsNear({0, 2}));

    // The impact speed of 4 is now below the threshold, so the same bounciness of 0.5 gives back
    // nothing instead of 2.
    Physics::SetSolver({.VelocityThreshold = 1000});
    body.SetVelocity({0, -4});
    Step(15);
    EXPECT_THAT(body.Velocity(), IsNear({0, 0}));
}

TEST_F(ContactTest, AConcaveColliderIsOneContactThroughRebuilds) {
    auto& heard = Add<ContactRecorder>(AddGround());
    auto& arch = AddNode("Arch", {0, 0}).AddComponent<PolygonCollider>();
    // Two feet stand on the ground with a gap between them, so no single convex piece can cover
    // the shape, yet only one contact may be reported.
    arch.SetPoints({{-2, 0}, {-1, 0}, {-1, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 2}, {-2, 2}});
    Add<Body>(arch);
    auto& stays = Add<StayCounter>(arch);
    for (int i = 0; i < 20; ++i) {
        Step();
        // Switching between a mirrored and the plain width changes the shape after every step
        // while the touch must go on. Of the 20 steps the first enters and the other 19 stay.
        arch.GetNode().SetLocalScale({i % 2 == 0 ? -1.1f : 1, 1, 1});
    }
    EXPECT_THAT(heard.Heard, ElementsAre("enter Arch"));
    EXPECT_EQ(stays.Collisions, 19);

    arch.SetEnabled(false);
    // The exit is heard without another step.
    EXPECT_THAT(heard.Heard, ElementsAre("enter Arch", "exit Arch"));
}

TEST_F(ContactTest, AStayTellsWhereTheContactIsNow) {
    BoxCollider& ground = AddGround();
    Body& box = AddBox("Box", {0, 0.5f});
    auto& stays = Add<StayCounter>(box);
    Step(20);
    box.SetVelocity({4, 0});
    Step(20);
    ASSERT_GT(stays.Collisions, 30);
    EXPECT_EQ(stays.Last.Other, &ground);
    EXPECT_GT(stays.Last.Point.x, 0.5f);
    EXPECT_NEAR(stays.Last.Point.y, 0, 0.05f);

    // Fixtures rebuilt during the touch know from the start that it wants stay events.
    static_cast<BoxCollider*>(box.Colliders()[0])->SetSize({1.2f, 1});
    Step();
    const float rebuiltAt = stays.Last.Point.x;
    box.SetVelocity({4, 0});
    Step(10);
    // Speed 4 for 0.2 seconds would cover 0.8 without friction; 0.3 is enough to show that the
    // reported point still follows the box.
    EXPECT_GT(stays.Last.Point.x, rebuiltAt + 0.3f);
}

TEST_F(ContactTest, IgnoringEndsALiveContactAndCanBeTakenBack) {
    BoxCollider& ground = AddGround();
    Body& box = AddBox("Box", {0, 0.5f});
    Collider& collider = *box.Colliders()[0];
    auto& heard = Add<ContactRecorder>(box);
    Step(50);
    // A pair counts the same in either order: it is set one way round, then asked for and taken
    // back the other way. The resting box must start to sink, by about 0.06 in five steps, and is
    // pushed out again later.
    Physics::IgnoreCollision(collider, ground);
    EXPECT_TRUE(Physics::IsCollisionIgnored(ground, collider));
    Step(5);
    EXPECT_THAT(heard.Heard, ElementsAre("enter Ground", "exit Ground"));
    EXPECT_LT(box.Position().y, 0.48f);

    Physics::IgnoreCollision(ground, collider, false);
    Step(50);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.01f);
}

TEST_F(ContactTest, TheMatrixHasAll32LayersAndActsOnLiveContacts) {
    AddGround().GetNode().SetLayer(26);
    Body& kept = AddBox("Kept", {0, 0.5f});
    Body& dropped = AddBox("Dropped", {5, 0.5f});
    kept.GetNode().SetLayer(15);
    dropped.GetNode().SetLayer(31);
    Step(50);
    Physics::SetLayersCollide(31, 26, false);
    Step(20);
    // Switching the pair off from layer 31's side also shows in the mask of layer 26, where all
    // bits but 31 remain.
    EXPECT_EQ(Physics::CollisionMask(26), ~MaskOf(31));
    EXPECT_GT(kept.Position().y, 0.49f);
    EXPECT_LT(dropped.Position().y, 0);
}

TEST_F(ContactTest, ATriggerMeetsFrozenBodiesAndTriggersButNotTheScenery) {
    AddGround();
    AddBox("Frozen", {5, 0}).SetConstraints(BodyConstraints::FreezeAll);
    Body& other = AddBox("Zone", {10, 0});
    other.SetType(BodyType::Kinematic);
    other.Colliders()[0]->SetTrigger(true);
    BoxCollider& probe = AddBlock("Probe", {0, 0});
    probe.SetTrigger(true);
    auto& heard = Add<ContactRecorder>(probe);
    auto& stays = Add<StayCounter>(probe);

    for (const float x : {0.0f, 5.0f, 10.0f}) {
        probe.GetNode().SetPosition({x, 0});
        Step(3);
    }
    // Shrinking the probe to nothing ends its last touch, hence the final "out Zone".
    probe.GetNode().SetLocalScale({0, 0, 0});
    Step();
    EXPECT_THAT(heard.Heard, ElementsAre("in Frozen", "out Frozen", "in Zone", "out Zone"));
    // Both visits last three steps, one that enters and two that stay, which makes 4. The ground
    // has no body and gives no event at x = 0.
    EXPECT_EQ(stays.Triggers, 4);
}

TEST_F(ContactTest, AHandlerMayDestroySwitchOffAndCreate) {
    const std::function<void(const Collision&)> deeds[] = {
        [](const Collision& hit) { hit.Own->GetNode().Destroy(); },
        [](const Collision& hit) { hit.Other->GetNode().Destroy(); },
        [](const Collision& hit) { hit.Own->GetNode().SetActive(false); },
        [](const Collision& hit) { hit.Own->SetEnabled(false); },
        [](const Collision& hit) {
            hit.Own->AttachedBody()->SetEnabled(false);
            Add<Body>(*hit.Own);
            hit.Own->GetNode().RequireComponent<HingeJoint>().Destroy();
            hit.Own->Destroy();
            AddBox("Spawned", hit.Point + Vec2(0, 9)).AddForce({1, 1}, ForceMode::Impulse);
        },
    };
    Physics::SetGravity({0, 0});
    float x = 0;
    for (const auto& deed : deeds) {
        x += 10;
        Body& victim = AddBox("Victim", {x, 0});
        Add<HingeJoint>(victim);
        Add<ContactRecorder>(victim).OnEnter = deed;
        // Either neighbour overlaps the victim by 0.01, so both contacts begin in the same step
        // and a deed done for one can affect the other. A Ref is used because the second deed
        // destroys the node it hit.
        const Ref<ContactRecorder> left = Add<ContactRecorder>(AddBox("Left", {x - 0.99f, 0}));
        const Ref<ContactRecorder> right = Add<ContactRecorder>(AddBox("Right", {x + 0.99f, 0}));
        Step(3);
        for (const auto& witness : {left, right}) {
            if (witness) {
                // A witness may miss the contact altogether, but must not be left with an enter
                // that has no exit.
                EXPECT_THAT(witness->Heard, testing::AnyOf(IsEmpty(), ElementsAre("enter Victim", "exit Victim"))) << x;
            }
        }
        EXPECT_TRUE(!left || !left->Heard.empty() || !right->Heard.empty()) << x;
    }
}

TEST_F(ContactTest, APooledObjectComesBackAtRestAndIgnoringNothing) {
    BoxCollider& gun = AddBlock("Gun", {0, 0});
    NodePool pool(Scenes::Persistent().Services());
    const TemplatePtr shell = MakeTemplate("Shell", [](Node& node) {
        node.AddComponent<Body>();
        node.AddComponent<CircleCollider>();
    });
    Node& first = pool.Take(shell);
    Physics::IgnoreCollision(gun, first.RequireComponent<Collider>());
    first.RequireComponent<Body>().SetVelocity({5, 0});
    Step(2);
    pool.Return(first);

    Node& second = pool.Take(shell, {.Position = Vec2(0, 9)});
    // The pool hands out the same node again, so what the checks below find is what survived the
    // return: neither the ignored pair nor the speed may. The new place must hold without a step.
    ASSERT_EQ(&second, &first);
    EXPECT_FALSE(Physics::IsCollisionIgnored(gun, second.RequireComponent<Collider>()));
    EXPECT_THAT(second.RequireComponent<Body>().Velocity(), IsNear({0, 0}));
    EXPECT_THAT(second.RequireComponent<Body>().CenterOfMass(), IsNear({0, 9}));
}

}  // namespace
}  // namespace engine
