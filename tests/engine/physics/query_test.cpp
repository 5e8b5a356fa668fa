/*
 * Checks casts, overlaps, distances and closest points against layouts whose answers can be worked
 * out by hand. Queries write into fixed arrays of three in the fixture and return how many they
 * found, and the tests read just that many entries. No test here runs a frame, so a change of
 * position, scale, layer or state has to show in the very next query. One test also compares
 * IsAreaOverlapped with OverlapArea over many random areas and shapes.
 */
#include <random>

#include "engine/physics/colliders/capsule_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/physics/colliders/polyline_collider.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class QueryTest : public PhysicsFixture {
protected:
    // Takes the count that a query has just returned after filling Found, so it must not be above
    // three. Entries past the count may be left from an earlier query.
    std::vector<std::string> Names(int count) const {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(Found[i]->GetNode().Name());
        }
        return names;
    }

    std::array<Ref<Collider>, 3> Found;
    std::array<CastHit, 3> Hits;
};

TEST_F(QueryTest, ACastKeepsTheNearestCollidersEachOnce) {
    AddBlock("Far", {20, 0});
    AddBlock("Third", {12, 0});
    AddBlock("Masked", {1, 0}).GetNode().SetLayer(20);
    BoxCollider& zone = AddBlock("Zone", {3, 0});
    zone.SetTrigger(true);
    // A cup with two prongs, which the ray at height 0 passes through one after the other, yet the
    // cup may take only one place among the hits.
    auto& cup = AddNode("Cup", {6, -2}).AddComponent<PolygonCollider>();
    cup.SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});

    // Four colliders lie in the way of the mask, at 2.5, 6, 11.5 and 19.5, and there is room for
    // three. "Far" was made first but has to be the one left out. The direction has length 5, and
    // distances still come out in world units.
    ASSERT_EQ(Physics::Raycast({0, 0}, {5, 0}, INFINITY, Hits, ~MaskOf(20)), 3);
    EXPECT_EQ(Hits[0].Collider, &zone);
    EXPECT_EQ(Hits[1].Collider, &cup);
    EXPECT_THAT(Hits[1].Point, IsNear({6, 0}));
    EXPECT_THAT(Hits[1].Normal, IsNear({-1, 0}));
    EXPECT_NEAR(Hits[2].Distance, 11.5f, 0.01f);

    // The line ends just short of the cup and crosses only the zone, a trigger, which Solid leaves
    // out.
    EXPECT_EQ(Physics::Linecast({2, 0}, {5.9f, 0}, Hits, QueryFilter::Solid()), 0);
    // Falls between the prongs to the inner floor at height -1, so 5 + 1 = 6. A filled outline
    // would have stopped it at 4.
    EXPECT_EQ(Physics::Raycast({7.5f, 5}, {0, -1}, 9)->Distance, 6);
    // A ray that starts inside a collider hits it at its own start.
    EXPECT_THAT(Physics::Raycast({3.2f, 0}, {1, 0}, 9)->Point, IsNear({3.2f, 0}));
}

TEST_F(QueryTest, ShapeCastsStopAtTheSurface) {
    auto& rope = AddNode("Rope", {0, 0}).AddComponent<PolylineCollider>();
    rope.SetPoints({{-1, 0}, {1, 0}});
    rope.SetRadius(0.1f);
    ASSERT_EQ(Physics::CircleCast({0, -3}, 0.5f, {0, 1}, 5, Hits), 1);
    // The rope's underside is at -0.1, so the circle's centre stops at -0.6, having gone 2.4 from
    // -3.
    EXPECT_NEAR(Hits[0].Distance, 2.4f, 1e-3);
    EXPECT_THAT(Hits[0].Point, IsNear({0, -0.1f}));

    ASSERT_EQ(Physics::BoxCast({0.5f, 3}, {1, 1}, 45, {0, -1}, 5, Hits), 1);
    // A unit square turned by 45 degrees reaches sqrt(0.5) below its middle, and the rope's top is
    // at 0.1, so it travels 2.9 less that.
    EXPECT_NEAR(Hits[0].Distance, 2.9f - std::sqrt(0.5f), 1e-3);
    // The circle reaches left to 1.2 and the rope's round end only to 1.1.
    EXPECT_EQ(Physics::CircleCast({1.7f, 3}, 0.5f, {0, -1}, 9, Hits), 0);
    // With no direction the cast still reports what the circle touches where it stands.
    EXPECT_EQ(Physics::CircleCast({0, 0.5f}, 0.5f, {0, 0}, 9, Hits), 1);
}

TEST_F(QueryTest, OverlapsAreExactOrderedAndSeeAMoveAtOnce) {
    Time::SetScale(0);
    AddNode("Ball", {1.3f, 1.3f}).AddComponent<CircleCollider>();
    AddBlock("Near", {0.7f, 0});
    Body& mover = AddBox("Mover", {50, 0});
    // The ball's bounding box reaches into the circle's, but the ball does not reach the circle:
    // its centre is about 1.84 away.
    EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 1, Found)), ElementsAre("Near"));

    mover.GetNode().SetPosition({-1.2f, 0});
    // The corners may be given in any order. The names come by nearness to the area's middle, with
    // "Near" 0.2 away and "Mover" 0.7, although the ball was made first.
    EXPECT_THAT(Names(Physics::OverlapArea({1, -1}, {-1, 1}, Found)), ElementsAre("Near", "Mover", "Ball"));
    mover.GetNode().SetLocalScale({3, 1, 1});
    // Three times as wide, the mover spans -2.7 to 0.3 and so covers the origin.
    EXPECT_THAT(Names(Physics::OverlapPoint({0, 0}, Found)), ElementsAre("Mover"));
    mover.SetSimulated(false);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Found), 0);
}

TEST_F(QueryTest, AnAreaIsOverlappedWhereverTheOverlapsOfItFindSomething) {
    Time::SetScale(0);
    AddBlock("Block", {0, 0});
    AddBlock("Masked", {5, 0}).GetNode().SetLayer(20);
    AddBlock("Zone", {10, 0}).SetTrigger(true);
    Body& mover = AddBox("Mover", {50, 0});
    const struct {
        Vec2 Corner;
        Vec2 Opposite;
        QueryFilter Filter;
        bool IsOverlapped;
    } cases[] = {
        {{-0.2f, -0.2f}, {0.2f, 0.2f}, {}, true},
        {{0.3f, 0.3f}, {1, 1}, {}, true},
        // A gap too narrow to tell from touching, and one that is not.
        {{0.50005f, 0}, {1, 1}, {}, true},
        {{0.501f, 0}, {1, 1}, {}, false},
        {{5, 0}, {5.2f, 0.2f}, {}, true},
        {{5, 0}, {5.2f, 0.2f}, ~MaskOf(20), false},
        {{10, 0}, {10.2f, 0.2f}, {}, true},
        {{10, 0}, {10.2f, 0.2f}, QueryFilter::Solid(), false},
        {{-3, -3}, {-2, -2}, {}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Corner.x << ", " << test.Corner.y);
        EXPECT_EQ(Physics::IsAreaOverlapped(test.Corner, test.Opposite, test.Filter), test.IsOverlapped);
        // The same table holds for the search that lists colliders, so the two functions cannot
        // drift apart on these cases.
        EXPECT_EQ(Physics::OverlapArea(test.Corner, test.Opposite, Found, test.Filter) > 0, test.IsOverlapped);
    }
    // Into the area that the last case found empty.
    mover.GetNode().SetPosition({-2.5f, -2.5f});
    EXPECT_TRUE(Physics::IsAreaOverlapped({-3, -3}, {-2, -2}));
}

TEST_F(QueryTest, AnAreaIsOverlappedJustWhereItsOverlapFindsSomethingAmongShapesOfEveryKind) {
    Time::SetScale(0);
    // A fixed seed gives the same layout and areas on each run with the same standard library.
    std::mt19937 dice(11);
    const auto roll = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(dice); };
    for (int i = 0; i < 30; ++i) {
        Node& node = AddNode("Thing", {roll(-8, 8), roll(-8, 8)});
        node.SetRotation(roll(0, 360));
        Collider* collider = nullptr;
        switch (i % 5) {
            case 0:
                collider = &node.AddComponent<CircleCollider>();
                break;
            case 1: {
                auto& polygon = node.AddComponent<PolygonCollider>();
                polygon.SetPoints({{0, 0}, {2, 0}, {2, 2}, {1.5f, 2}, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}});
                collider = &polygon;
                break;
            }
            case 2: {
                auto& line = node.AddComponent<PolylineCollider>();
                line.SetPoints({{-1, 0}, {0, 1}, {1, 0}});
                collider = &line;
                break;
            }
            case 3: {
                auto& capsule = node.AddComponent<CapsuleCollider>();
                capsule.SetSize({0.6f, 2});
                collider = &capsule;
                break;
            }
            default:
                collider = &node.AddComponent<BoxCollider>();
                break;
        }
        // The remainders are taken by 7, 6, 8 and 9 while the shape goes by 5, so triggers,
        // layers, disabled colliders and bodies fall on differing kinds of shape, and sometimes
        // together.
        if (i % 7 == 3) {
            collider->SetTrigger(true);
        }
        if (i % 6 == 1) {
            node.SetLayer(20);
        }
        if (i % 8 == 5) {
            collider->SetEnabled(false);
        }
        if (i % 9 == 2) {
            node.AddComponent<Body>();
        }
    }
    const QueryFilter filters[] = {{}, QueryFilter::Solid(), ~MaskOf(20), QueryFilter::Solid(MaskOf(20))};
    int overlapped = 0;
    for (int i = 0; i < 400; ++i) {
        const Vec2 corner{roll(-10, 10), roll(-10, 10)};
        // The offsets may be negative, so the second corner can lie on any side of the first.
        const Vec2 opposite = corner + Vec2{roll(-2, 2), roll(-2, 2)};
        for (const QueryFilter& filter : filters) {
            const bool isOverlapped = Physics::OverlapArea(corner, opposite, Found, filter) > 0;
            ASSERT_EQ(Physics::IsAreaOverlapped(corner, opposite, filter), isOverlapped)
                << corner.x << ", " << corner.y << " to " << opposite.x << ", " << opposite.y;
            overlapped += isOverlapped ? 1 : 0;
        }
    }
    // Neither all nor none, or the comparison would show little.
    EXPECT_GT(overlapped, 200);
    // Out of 400 areas times 4 filters, 1600 answers in all.
    EXPECT_LT(overlapped, 1400);
}

TEST_F(QueryTest, ASearchByLayerSeesANewLayerAtOnce) {
    Body& crate = AddBox("Crate", {0, 0});
    const LayerMask notTwenty = ~MaskOf(20);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Found, notTwenty), 1);

    // The collider is already known to the queries under its old layer, so a layer stored with it
    // then would give the wrong answer now.
    crate.GetNode().SetLayer(20);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Found, notTwenty), 0);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Found, MaskOf(20)), 1);
    EXPECT_EQ(Physics::Raycast({-5, 0}, {1, 0}, 9, Hits, notTwenty), 0);

    crate.GetNode().SetLayer(3);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Found, MaskOf(20)), 0);
    ASSERT_EQ(Physics::Raycast({-5, 0}, {1, 0}, 9, Hits, MaskOf(3)), 1);
    EXPECT_EQ(Hits[0].Collider->GetNode().Name(), "Crate");
}

TEST_F(QueryTest, AnUnsimulatedGhostStillKnowsHowDeepItIs) {
    BoxCollider& ground = AddGround();
    auto& ghost = AddNode("Ghost", {0, 0.45f}).AddComponent<CapsuleCollider>();
    Add<Body>(ghost).SetSimulated(false);
    EXPECT_THAT(Names(Physics::OverlapCollider(ghost, Found)), ElementsAre("Ground"));
    // Negative when the shapes overlap: the capsule's lower end is at 0.45 - 0.5 = -0.05, below
    // the ground's top at 0.
    EXPECT_NEAR(Physics::Distance(ghost, ground), -0.05f, 1e-4);

    ghost.SetEnabled(false);
    ghost.GetNode().SetRotation(90);
    // Lying on its side the capsule reaches only 0.25 below its middle, which leaves a gap of 0.45
    // - 0.25 = 0.2. Being disabled as well does not stop the measuring.
    EXPECT_NEAR(Physics::Distance(ground, ghost), 0.2f, 1e-4);
    EXPECT_THAT(ghost.ClosestPoint({3, 0.45f}), IsNear({0.5f, 0.45f}));
    // A point inside the shape is its own closest point.
    EXPECT_THAT(ghost.ClosestPoint({0.1f, 0.4f}), IsNear({0.1f, 0.4f}));
}

}  // namespace
}  // namespace engine
