/*
 * Checks the lines drawn around colliders for debugging, first one outline component at a time and
 * then through the switch in DebugOptions. Each shape test puts a collider on a turned and
 * stretched node, adds the matching outline, runs a frame and compares the line's points with
 * points worked out by hand. The shapes differ on purpose in what they follow, such as the node's
 * turn or the collider's enabled state. The last test turns drawing on, off and on again.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/physics/colliders/capsule_collider.h"
#include "engine/scene/scene.h"
#include "game/hud/debug/collider_outlines.h"
#include "game/services/debug/debug_options.h"

namespace plonx {
namespace {

using testing::Pointwise;

// Takes a pair of points, as Pointwise supplies them, and allows each axis to differ by less than
// 1e-4. Pointwise itself fails when the two lists differ in length, so the point count is checked
// too.
MATCHER(NearPoint, "") {
    const auto& [seen, wanted] = arg;
    return std::abs(seen.x - wanted.x) < 1e-4f && std::abs(seen.y - wanted.y) < 1e-4f;
}

/// A looped line that widens from 0.01 to 0.06, as the game's is.
TemplatePtr LineTemplate() {
    return MakeTemplate("ColliderLine", [](Node& root) {
        auto& line = root.AddComponent<LineRenderer>();
        line.Width = 0.01f;
        line.Taper = 6;
        line.Loop = true;
    });
}

class ColliderOutlinesTest : public testing::Test {
protected:
    /// A node turned a quarter and stretched along x, away from the origin.
    static Node& AddTurnedNode() {
        Node& node = Scenes::Persistent().AddRoot("Shape");
        node.SetPose({1, 2}, 90);
        // Unequal scales and a quarter turn make mistakes visible. A box of 1 by 0.5 becomes 2 by
        // 0.5 and then stands upright, 0.5 wide and 2 high around (1, 2).
        node.SetLocalScale({2, 1, 1});
        return node;
    }

    // Call this after adding the collider. The template is set before the frame runs, because the
    // outline makes its line from it, and the tests read that line straight afterwards.
    template <class Outline>
    Outline& Outlined(Node& node) {
        auto& outline = node.AddComponent<Outline>();
        outline.LineTemplate = _template;
        _runtime.RunFrames(1);
        return outline;
    }

    static std::vector<Vec2> WorldPoints(const Node& node, const std::vector<Vec2>& local) {
        std::vector<Vec2> world;
        for (const Vec2& point : local) {
            world.push_back(node.TransformPoint(point));
        }
        return world;
    }

    // Declared before the template, so it is built first and destroyed last, and the template is
    // released while the runtime still exists.
    Runtime _runtime;
    TemplatePtr _template = LineTemplate();
};

TEST_F(ColliderOutlinesTest, ABoxIsTracedByItsFourCornersWithoutItsOffsetAndHiddenWhileItIsDisabled) {
    Node& node = AddTurnedNode();
    auto& box = node.AddComponent<BoxCollider>();
    box.SetSize({1, 0.5f});
    box.SetOffset({3, 3});
    auto& outline = Outlined<DrawBoxCollider2D>(node);

    ASSERT_TRUE(outline.Line);
    const LineRenderer& line = *outline.Line;
    EXPECT_TRUE(line.Loop);
    EXPECT_TRUE(line.UseWorldSpace);
    EXPECT_EQ(line.GetNode().Parent(), &node);
    // The corners are half the size, 0.5 and 0.25, around the node itself; the offset of (3, 3)
    // does not appear in them.
    EXPECT_THAT(
        line.Points,
        Pointwise(NearPoint(), WorldPoints(node, {{0.5f, 0.25f}, {-0.5f, 0.25f}, {-0.5f, -0.25f}, {0.5f, -0.25f}})));
    EXPECT_TRUE(line.IsEnabled());

    box.SetEnabled(false);
    _runtime.RunFrames(1);
    EXPECT_FALSE(line.IsEnabled());
    // Only the line is hidden. The outline component stays enabled, and a frame after the box is
    // enabled again the line is back.
    EXPECT_TRUE(outline.IsEnabled());
    box.SetEnabled(true);
    _runtime.RunFrames(1);
    EXPECT_TRUE(line.IsEnabled());

    node.SetPosition({-4, 0});
    _runtime.RunFrames(1);
    EXPECT_NEAR(line.Points[0].x, node.TransformPoint({0.5f, 0.25f}).x, 1e-4f) << "it follows every frame";
}

TEST_F(ColliderOutlinesTest, ACircleIsThirteenPointsAtItsRadiusTimesTheScaleAndShowsWhileItIsDisabled) {
    Node& node = AddTurnedNode();
    auto& circle = node.AddComponent<CircleCollider>();
    circle.SetRadius(0.75f);
    auto& outline = Outlined<DrawCircleCollider2D>(node);

    const LineRenderer& line = *outline.Line;
    EXPECT_TRUE(line.Loop);
    std::vector<Vec2> wanted;
    for (int i = 0; i < 13; ++i) {
        // Thirteen even steps stop one step short of a full turn, and the looped line closes the
        // gap. The radius is 0.75 times the x scale of 2, so 1.5 on both axes, and the first point
        // lies at (2.5, 2).
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 13;
        wanted.push_back(Vec2(1, 2) + 1.5f * Vec2(std::cos(angle), std::sin(angle)));
    }
    EXPECT_THAT(line.Points, Pointwise(NearPoint(), wanted)) << "the node's turn is not applied";

    // Unlike the box and the polygon, a disabled circle keeps its line.
    circle.SetEnabled(false);
    _runtime.RunFrames(1);
    EXPECT_TRUE(line.IsEnabled());
}

TEST_F(ColliderOutlinesTest, APolygonThatGainsPointsIsTracedWhole) {
    Node& node = AddTurnedNode();
    auto& polygon = node.AddComponent<PolygonCollider>();
    polygon.SetPoints({{0, 0}, {1, 0}, {0, 1}});
    auto& outline = Outlined<DrawPolygonCollider2D>(node);
    EXPECT_THAT(outline.Line->Points, Pointwise(NearPoint(), WorldPoints(node, {{0, 0}, {1, 0}, {0, 1}})));
    EXPECT_TRUE(outline.Line->Loop) << "the template closes it";

    // Going from three points to five shows that the line is resized and not cut off at its first
    // length; going back to three shows that no old points linger.
    const std::vector<Vec2> grown{{0, 0}, {1, 0}, {1, 1}, {0.5f, 2}, {0, 1}};
    polygon.SetPoints(grown);
    _runtime.RunFrames(1);
    EXPECT_THAT(outline.Line->Points, Pointwise(NearPoint(), WorldPoints(node, grown)));

    polygon.SetPoints({{0, 0}, {1, 0}, {0, 1}});
    _runtime.RunFrames(1);
    EXPECT_EQ(outline.Line->Points.size(), 3u);

    polygon.SetEnabled(false);
    _runtime.RunFrames(1);
    EXPECT_FALSE(outline.Line->IsEnabled());
}

TEST_F(ColliderOutlinesTest, DisablingAnOutlineHidesItsLineAndEnablingShowsItAgain) {
    Node& node = AddTurnedNode();
    node.AddComponent<CircleCollider>();
    auto& outline = Outlined<DrawCircleCollider2D>(node);
    // No frame runs between the switch and the check, so the line has to follow at once.
    outline.SetEnabled(false);
    EXPECT_FALSE(outline.Line->IsEnabled());
    outline.SetEnabled(true);
    EXPECT_TRUE(outline.Line->IsEnabled());
}

TEST_F(ColliderOutlinesTest, DrawingOutlinesEveryColliderOnceAndTheWidthReachesEveryLine) {
    DebugOptions::Initialize(_template);
    DebugOptions& options = DebugOptions::Current();
    EXPECT_EQ(options.ColliderWidth(), 1);

    Node& box = Scenes::Persistent().AddRoot("Box");
    box.AddComponent<BoxCollider>();
    Node& hidden = Scenes::Persistent().AddRoot("Hidden");
    hidden.AddComponent<CircleCollider>();
    hidden.SetActive(false);
    Node& polygon = Scenes::Persistent().AddRoot("Polygon");
    polygon.AddComponent<PolygonCollider>().SetPoints({{0, 0}, {1, 0}, {0, 1}});
    Node& capsule = Scenes::Persistent().AddRoot("Capsule");
    capsule.AddComponent<CapsuleCollider>();

    options.SetDrawing(true);
    _runtime.RunFrames(1);
    EXPECT_NE(box.GetComponent<DrawBoxCollider2D>(), nullptr);
    EXPECT_NE(hidden.GetComponent<DrawCircleCollider2D>(), nullptr) << "inactive nodes are outlined too";
    EXPECT_NE(polygon.GetComponent<DrawPolygonCollider2D>(), nullptr);
    // Asking for the base type covers all the outline kinds in one check.
    EXPECT_EQ(capsule.GetComponent<DrawColliderBase>(), nullptr) << "other shapes get none";

    // No frame runs after this either: lines that already exist must change immediately. Width 6
    // becomes 0.06, and a taper of 1 replaces the template's 6, so the line is equally thick from
    // end to end.
    options.SetColliderWidth(6);
    // These references are kept through the switch off and on, so the checks below look at the
    // same line object and not at a new one.
    const LineRenderer& boxLine = *box.GetComponent<DrawBoxCollider2D>()->Line;
    const LineRenderer& polygonLine = *polygon.GetComponent<DrawPolygonCollider2D>()->Line;
    for (const LineRenderer* line : {&boxLine, &polygonLine}) {
        EXPECT_FLOAT_EQ(line->Width, 0.06f);
        EXPECT_FLOAT_EQ(line->Taper, 1);
    }
    EXPECT_EQ(options.ColliderWidth(), 6);

    // Switching off disables the outlines and leaves them on their nodes, which is why the box
    // must still have exactly one after switching on again.
    options.SetDrawing(false);
    EXPECT_FALSE(boxLine.IsEnabled());
    EXPECT_FALSE(box.GetComponent<DrawBoxCollider2D>()->IsEnabled());

    // Added while drawing is off, so a frame alone gives it no outline; the next SetDrawing(true)
    // finds it.
    Node& later = Scenes::Persistent().AddRoot("Later");
    later.AddComponent<BoxCollider>();
    _runtime.RunFrames(1);
    EXPECT_EQ(later.GetComponent<DrawBoxCollider2D>(), nullptr) << "new colliders wait for the next switch";

    options.SetDrawing(true);
    _runtime.RunFrames(1);
    EXPECT_TRUE(boxLine.IsEnabled());
    EXPECT_EQ(box.GetComponents<DrawBoxCollider2D>().size(), 1u);
    ASSERT_NE(later.GetComponent<DrawBoxCollider2D>(), nullptr);
    EXPECT_TRUE(later.GetComponent<DrawBoxCollider2D>()->Line->IsEnabled());
}

}  // namespace
}  // namespace plonx
