/*
 * Checks the shape calculations directly, without a world or steps, against values worked out by
 * hand or by a second route. Outlines are cut into convex pieces, pairs of shapes are measured for
 * distance and normal, and a moving shape is cast at a still one. Tables of named cases hold the
 * expected results, and the name goes into the failure message. A distance below zero means
 * overlap.
 */
#include <bit>
#include <cstdint>
#include <random>

#include "engine/physics/geometry/area.h"
#include "engine/physics/geometry/outline.h"
#include "engine/physics/geometry/separation.h"
#include "physics_fixture.h"

namespace engine {
namespace {

TEST(Geometry, DecomposesOutlinesWithoutLosingOrAddingArea) {
    std::vector<Vec2> star;
    std::vector<Vec2> disc;
    for (int i = 0; i < 24; ++i) {
        // Radii of 1 and 0.4 in turn give the star twelve spikes. The disc's negative angles run
        // clockwise, which makes its signed area negative; hence the absolute value in the
        // comparison.
        star.push_back(DirectionOf(15.0f * static_cast<float>(i)) * (i % 2 == 0 ? 1.0f : 0.4f));
        disc.push_back(DirectionOf(-15.0f * static_cast<float>(i)));
    }
    const struct {
        const char* Name;
        std::vector<Vec2> Outline;
        size_t MaxPieces;
    } cases[] = {
        {"square with spare points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1},
        {"cup", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
        {"star", star, 16},
        {"clockwise disc", disc, 6},
        {"line", {{0, 0}, {1, 1}, {2, 2}}, 0},
    };
    // The square's repeated and in-line points must not cost extra pieces, and the line encloses
    // nothing, so it must give none.
    for (const auto& [name, outline, maxPieces] : cases) {
        const std::vector<Convex> pieces = Decompose(outline);
        float area = 0;
        for (const Convex& piece : pieces) {
            area += AreaOf(piece).Amount;
        }
        EXPECT_NEAR(area, std::abs(SignedArea(outline)), 1e-4) << name;
        EXPECT_LE(pieces.size(), maxPieces) << name;
    }
}

TEST(Geometry, MeasuresGapsAndDepths) {
    const Convex box = Convex::Box({2, 2});
    const Convex line = Convex::Segment({-1, 0}, {1, 0}, 0.1f);
    const struct {
        const char* Name;
        Convex First;
        Convex Second;
        float Distance;
        Vec2 Normal;
    } cases[] = {
        {"corner to corner", box.Moved({5, 6}), box, 5, {0.6f, 0.8f}},
        {"sunk box", box.Moved({0.5f, 1.75f}), box, -0.25f, {0, 1}},
        {"circle inside", Convex::Circle({-0.8f, 0}, 0.1f), box, -0.3f, {-1, 0}},
        {"circles", Convex::Circle({0, -1}, 1), Convex::Circle({0, 0}, 0.5f), -0.5f, {0, -1}},
        {"segments on one line", line.Moved({5, 0}), line, 2.8f, {1, 0}},
        {"crossing segments", Convex::Segment({0, -0.2f}, {0, 1}, 0), line, -0.3f, {0, 1}},
    };
    // The normal points from the second shape to the first. In the first case the corners are (3,
    // 4) apart, so 5 along (0.6, 0.8). The circle's centre lies 0.2 inside the left face, and its
    // radius of 0.1 makes the depth 0.3. Segments on one line leave 3 between their ends, less two
    // radii of 0.1.
    for (const auto& [name, first, second, distance, normal] : cases) {
        const Separation separation = Separate(first, second);
        EXPECT_NEAR(separation.Distance, distance, 1e-4) << name;
        EXPECT_THAT(separation.Normal, IsNear(normal)) << name;
        EXPECT_EQ(Overlap(first, second), distance < 0) << name;
    }
}

TEST(Geometry, AStillCircleAndItsCentreShareOneSearchWithTheBitsOfTheirOwn) {
    std::mt19937 dice(5);
    const auto roll = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(dice); };
    // Compares bits rather than values, which tells 0 from -0 where == would not.
    const auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    // The cycles of 7, 5 and 3 share no factor, so centres on the axis, zero radii and the three
    // kinds of obstacle meet in every combination.
    for (int i = 0; i < 20000; ++i) {
        // Now and then on an axis, where a zero's sign is all that tells the centre from the circle's own point.
        const Vec2 centre = i % 7 == 0 ? Vec2{0, roll(-2, 2)} : Vec2{roll(-3, 3), roll(-3, 3)};
        const Convex circle = Convex::Circle(centre, i % 5 == 0 ? 0 : roll(0, 1.5f));
        const Convex obstacle =
            i % 3 == 0   ? Convex::Segment({roll(-2, 0), roll(-2, 2)}, {roll(0, 2), roll(-2, 2)}, roll(0, 0.3f))
            : i % 3 == 1 ? Convex::Box({roll(0.1f, 3), roll(0.1f, 3)})
                               .Placed(RigidFrame::At({roll(-1, 1), roll(-1, 1)}, roll(0, 360)))
                         : Convex::Circle({roll(-2, 2), roll(-2, 2)}, roll(0, 1));
        const Convex still = circle.Moved(Vec2{0, 0} * 0.0f);
        const Convex middle = Convex::Circle(circle.Middle(), 0);
        // One search over the bare cores serves two answers: the hit of the circle itself and the
        // distance of its centre. Either is held against a search made for it alone.
        const Separation cores = SeparateCores(still, obstacle);

        const std::optional<Impact> cast = Cast(circle, {0, 0}, obstacle);
        const std::optional<Impact> shared = StillCast(cores, still, obstacle);
        ASSERT_EQ(cast.has_value(), shared.has_value()) << i;
        if (cast) {
            EXPECT_TRUE(same(cast->Fraction, shared->Fraction) && same(cast->Point.x, shared->Point.x) &&
                        same(cast->Point.y, shared->Point.y) && same(cast->Normal.x, shared->Normal.x) &&
                        same(cast->Normal.y, shared->Normal.y))
                << i;
        }
        // The nearness only orders what was found, where a zero is a zero whatever its sign.
        const float own = Separate(middle, obstacle).Distance;
        const float fromShared = WithRadii(cores, middle, obstacle).Distance;
        EXPECT_TRUE(same(own, fromShared) || (own == 0 && fromShared == 0)) << i;
    }
}

TEST(Geometry, ACastHitsWhatLiesOnItsPathAndOnlyWhatIsFarOffItIsToldUnreachableFromTheBounds) {
    // Boxes 0.5 wide touch when their centres are 0.5 apart, so the fraction is (ahead - 0.5) / 4:
    // 1.5 gives 0.25 and 4.49 gives 0.9975, while 4.6 would need a travel of 4.1.
    const Convex mover = Convex::Box({0.5f, 0.5f});
    const Convex obstacle = Convex::Box({0.5f, 0.5f});
    const struct {
        const char* Name;
        float Ahead;
        float Aside;
        std::optional<float> Fraction;
        bool IsFarOff;
    } cases[] = {
        {"half way", 1.5f, 0, 0.25f, false},
        {"at the end", 4.49f, 0, 0.9975f, false},
        {"just beyond", 4.6f, 0, std::nullopt, false},
        {"far beyond", 40, 0, std::nullopt, true},
        {"grazed by a corner", 2, 0.45f, 0.375f, false},
        {"beside the path", 2, 0.7f, std::nullopt, false},
        {"barely beside the path", 2, 0.5005f, std::nullopt, false},
        {"far beside the path", 2, 1.2f, std::nullopt, true},
        {"behind", -2, 0, std::nullopt, true},
    };
    // The second origin repeats the cases far out, where neighbouring floats near 30000 are about
    // 0.002 apart, too coarse for the gap of 0.0005 in the narrowest miss.
    for (const Vec2 origin : {Vec2{0, 0}, Vec2{3e4f, -2e4f}}) {
        for (const Vec2 heading : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            const Vec2 side{-heading.y, heading.x};
            for (const auto& [name, ahead, aside, fraction, isFarOff] : cases) {
                // Far out, a float cannot tell so narrow a gap.
                if (origin.x != 0 && aside > 0.5f && aside < 0.51f) {
                    continue;
                }
                const Convex from = mover.Moved(origin);
                const Vec2 travel = heading * 4.0f;
                const Convex to = obstacle.Moved(origin + heading * ahead + side * aside);
                const std::optional<Impact> impact = Cast(from, travel, to);
                const std::string where =
                    fmt::format("{} towards {}, {} from {}", name, heading.x, heading.y, origin.x);
                ASSERT_EQ(impact.has_value(), fraction.has_value()) << where;
                if (fraction) {
                    EXPECT_NEAR(impact->Fraction, *fraction, 1e-3f) << where;
                }
                // CannotReach may leave a near miss open: 0.7 aside misses without being ruled
                // out, 1.2 aside is ruled out. A yes for something that the cast hits would lose
                // that hit.
                EXPECT_EQ(CannotReach(from, travel, to), isFarOff) << where;
            }
        }
    }
}

TEST(Geometry, FindsTheAreaBelowALevel) {
    // The lower half of a unit disc has its centre 4 / (3 * Pi), about 0.42, below the flat side.
    const Spread halfDisc = AreaBelow(Convex::Circle({0, 0}, 1), 0);
    EXPECT_NEAR(halfDisc.Amount, Pi / 2, 1e-4);
    EXPECT_THAT(halfDisc.Center, IsNear({0, -4 / (3 * Pi)}));

    // Turned by 45 degrees, the square reaches √2 below the level. The half under it is a triangle
    // of area 2 whose centre lies a third of that depth down, about 0.47.
    const Spread tip = AreaBelow(Convex::Box({2, 2}).Placed(RigidFrame::At({3, 0}, 45)), 0);
    EXPECT_NEAR(tip.Amount, 2, 1e-4);
    EXPECT_THAT(tip.Center, IsNear({3, -std::sqrt(2.0f) / 3}));
}

}  // namespace
}  // namespace engine
