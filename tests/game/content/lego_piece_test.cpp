/*
 * Places one brick over another so that their connection points nearly meet, lets contact snap
 * them together, and checks the joints, the groups and the drawing orders that follow. Stack does
 * the placing for two bricks; JointsOf counts the joints on one brick, and GroupSize asks the
 * grouper service, which Install binds to the scene. Joints belong to the brick that snapped onto
 * the other, so upper and lower bricks give different counts.
 */
#include "engine/physics/body.h"
#include "game/content/props/lego_piece.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class LegoPieceTest : public ObjectWorld {
protected:
    void Install(Scene& scene) override { scene.Services().Bind<ObjectGrouperService>(); }

    /// A brick resting on the ground, and another let go with its first bottom point this far across from the first
    /// one's first top point, a little above it.
    std::pair<Ref<ObjectController>, Ref<ObjectController>> Stack(float across, const char* id = "toy_brick") {
        ObjectController& lower = Spawn(id, {0, 0.1f});
        RunFor(0.5f);
        ObjectController& upper = Spawn(id, {0, 2});
        const Vec2 offset = Piece(upper)._bottomPoints[0]->Position() - upper.GetNode().Position();
        // Subtracting the offset puts the bottom point itself, not the brick's origin, on the
        // target: with an offset of (-0.1, -0.2) and a top point at (0, 0.3), the brick goes to
        // (0.1, 0.52) for an across of 0.
        upper.GetNode().SetPosition(Piece(lower)._topPoints[0]->Position() - offset + Vec2(across, 0.02f));
        RunFor(0.3f);
        return {lower, upper};
    }

    static LegoPiece& Piece(const ObjectController& brick) { return PartOf<LegoPiece>(brick); }
    static std::size_t JointsOf(const ObjectController& brick) {
        std::size_t count = 0;
        for (const FixedJoint* joint : brick.GetNode().GetComponents<FixedJoint>()) {
            // A joint given up may stay on the node until it is really destroyed, so a disabled or
            // doomed one isn't counted.
            count += joint->IsEnabled() && !joint->IsBeingDestroyed() ? 1 : 0;
        }
        return count;
    }
    std::size_t GroupSize(const ObjectController& brick) const {
        return Service<ObjectGrouperService>().GetGroupObjects(Piece(brick))->size();
    }
};

TEST_F(LegoPieceTest, EqualBricksSnapWithinTheDistanceButNotAtIt) {
    // One point on each side, so that no other pair comes near, and sizes that floats hold exactly.
    Define({.Id = "one_stud", .Build = [](ObjectBuilder& brick) {
                brick.Sprite(Sprite::White());
                brick.BoxBody(materials::Plastic);
                auto& piece = brick.Add<LegoPiece>();
                piece.DefaultInitializationModel()->SnapDistance = 0.125f;
                piece._topPoints.emplace_back(brick.Child("Top", brick.At({0.5f, 1})).GetNode());
                piece._bottomPoints.emplace_back(brick.Child("Bottom", brick.At({0.5f, 0})).GetNode());
            }});
    // At exactly 0.125 to either side the points are too far apart, so the comparison with the
    // snap distance is strict, while 0.0625 is well inside it.
    for (const auto& [across, snaps] : {std::pair(0.0625f, true), {0.125f, false}, {-0.125f, false}, {0.5f, false}}) {
        ObjectController& lower = Spawn("one_stud", {0, 4});
        ObjectController& upper = Spawn("one_stud", {across, 4 + Piece(lower)._topPoints[0]->Position().y -
                                                                 Piece(lower)._bottomPoints[0]->Position().y});
        RunSteps(1);
        // The step may have moved both bricks. Setting the heights equal again leaves across as
        // the whole distance between the two points.
        upper.GetNode().SetPosition({across + Piece(lower)._topPoints[0]->Position().x,
                                     upper.GetNode().Position().y + Piece(lower)._topPoints[0]->Position().y -
                                         Piece(upper)._bottomPoints[0]->Position().y});
        // Called directly with a made-up contact, as running the physics would shift the bricks
        // off the exact distance.
        Piece(upper).TryToSnapLegoPieces({.Own = upper.GetNode().GetComponentInChildren<Collider>(),
                                          .Other = lower.GetNode().GetComponentInChildren<Collider>()});
        EXPECT_EQ(JointsOf(upper) > 0, snaps) << across;
        Destruction().DestroyAllObjects();
        RunFrames();
    }

    const auto [lower, upper] = Stack(0.05f);
    EXPECT_GT(JointsOf(*upper), 0u) << "a brick let go onto another";
    EXPECT_NEAR(Distance(Piece(*upper)._bottomPoints[0]->Position(), Piece(*lower)._topPoints[0]->Position()), 0,
                0.02f);
    EXPECT_EQ(GroupSize(*upper), 2u);
}

TEST_F(LegoPieceTest, EachClosePairSnapsWithAJointOfItsOwn) {
    const auto [lower, upper] = Stack(0);
    // Two pairs of points line up at an across of 0, and the upper brick, which did the snapping,
    // holds a joint for each.
    EXPECT_EQ(JointsOf(*upper), 2u);
    EXPECT_EQ(JointsOf(*lower), 0u);
}

TEST_F(LegoPieceTest, ASnappedBrickTakesTheAngleOfATiltedOneAndTheyLiftTogether) {
    ObjectController& lower = Spawn("toy_brick", {0, 3});
    lower.GetNode().RequireComponent<Body>().SetGravityScale(0);
    lower.GetNode().SetRotation(20);
    RunSteps(1);
    ObjectController& upper = Spawn("toy_brick", {0, 5});
    upper.GetNode().RequireComponent<Body>().SetGravityScale(0);
    const Vec2 offset = Piece(upper)._bottomPoints[0]->Position() - upper.GetNode().Position();
    upper.GetNode().SetPosition(Piece(lower)._topPoints[0]->Position() - offset + Vec2(0, 0.02f));
    // Without gravity it needs a push: at 0.5 a second the gap of 0.02 closes in 0.04 s, well
    // within the 0.2 s run.
    upper.GetNode().RequireComponent<Body>().SetVelocity({0, -0.5f});
    RunFor(0.2f);
    ASSERT_GT(JointsOf(upper), 0u);
    EXPECT_NEAR(upper.GetNode().Rotation(), lower.GetNode().Rotation(), 0.5f);

    lower.GetNode().RequireComponent<Body>().SetGravityScale(1);
    upper.GetNode().RequireComponent<Body>().SetGravityScale(1);
    // The upper brick's place as seen from the lower one. It stays the same while the joint holds,
    // however the pair moves or turns, which tells being carried from being merely pushed up.
    const auto held = [&] { return lower.GetNode().InverseTransformPoint(upper.GetNode().Position()); };
    const Vec2 before = held();
    const float height = upper.GetNode().Position().y;
    lower.GetNode().RequireComponent<Body>().SetVelocity({0, 5});
    RunFor(0.25f);
    EXPECT_GT(upper.GetNode().Position().y, height + 0.15f) << "lifted with the lower brick";
    EXPECT_LT(Distance(held(), before), 0.01f);
}

TEST_F(LegoPieceTest, BricksOfOtherSizesNeverSnap) {
    ObjectController& lower = Spawn("toy_brick", {0, 0.1f});
    lower.GetNode().RequireComponent<ObjectScaleController>().SetScaleMultiplier({1.5f, 1.5f, 1});
    RunFor(0.5f);
    ObjectController& upper = Spawn("toy_brick", {0, 2});
    const Vec2 offset = Piece(upper)._bottomPoints[0]->Position() - upper.GetNode().Position();
    // The top point is read after the resize, so the points come as close as in the cases that
    // snap and the size is what differs.
    upper.GetNode().SetPosition(Piece(lower)._topPoints[0]->Position() - offset + Vec2(0, 0.02f));
    RunFor(0.3f);
    EXPECT_EQ(JointsOf(upper), 0u);
}

TEST_F(LegoPieceTest, AResizePartsABrickFromAllItIsJoinedTo) {
    const auto [lower, upper] = Stack(0);
    ObjectController& top = Spawn("toy_brick", {0, 3});
    const Vec2 offset = Piece(top)._bottomPoints[0]->Position() - top.GetNode().Position();
    top.GetNode().SetPosition(Piece(*upper)._topPoints[0]->Position() - offset + Vec2(0, 0.02f));
    RunFor(0.3f);
    ASSERT_GT(JointsOf(top), 0u);
    ASSERT_GT(JointsOf(*upper), 0u);

    // The middle brick holds the joints to the lower one, while those above it sit on the top
    // brick; resizing it must undo both kinds.
    upper->GetNode().RequireComponent<ObjectScaleController>().SetScaleMultiplier({1.2f, 1.2f, 1});
    RunFrames();
    EXPECT_EQ(JointsOf(*upper), 0u) << "the joints that it made";
    EXPECT_EQ(JointsOf(top), 0u) << "the joints made to it";
}

TEST_F(LegoPieceTest, AGroupDrawsInOrdersFromItsCountDownToOne) {
    const auto [lower, upper] = Stack(0);
    ObjectController& top = Spawn("toy_brick", {0, 3});
    const Vec2 offset = Piece(top)._bottomPoints[0]->Position() - top.GetNode().Position();
    top.GetNode().SetPosition(Piece(*upper)._topPoints[0]->Position() - offset + Vec2(0, 0.02f));
    RunFor(0.3f);
    ASSERT_EQ(GroupSize(top), 3u);
    std::multiset<int> orders;
    for (const ObjectController* brick : {lower.Get(), upper.Get(), &top}) {
        orders.insert(brick->GetNode().RequireComponent<ObjectRenderLayersController>().Order());
    }
    // Which brick gets which order is left open, but a shared order such as 1, 1, 3 fails.
    EXPECT_EQ(orders, (std::multiset<int>{1, 2, 3}));
}

}  // namespace
}  // namespace plonx
