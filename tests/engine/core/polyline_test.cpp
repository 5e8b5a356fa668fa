#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/core/polyline.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(SimplifyPolyline, KeepsTheCornersAndDropsWhatLiesOnTheWay) {
    const std::vector<Vec2> path{{0, 0}, {1, 0.001f}, {2, 0}, {2, 1}, {2, 2.005f}, {2, 3}};
    std::vector<Vec2> kept{{9, 9}};
    SimplifyPolyline(path, 0.01f, kept);
    EXPECT_THAT(kept, ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 3)));

    SimplifyPolyline(std::vector<Vec2>{{1, 1}}, 0.01f, kept);
    EXPECT_THAT(kept, ElementsAre(Vec2(1, 1)));
    SimplifyPolyline({}, 0.01f, kept);
    EXPECT_TRUE(kept.empty());
}

// Such paths once sent the search into the same range again until the stack ran out.
TEST(SimplifyPolyline, EndsOnPathsThatAreNoNumbersOrAtTheEdgeOfTheRange) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float Huge = 3e9f;
    const std::vector<std::vector<Vec2>> paths{
        {{NaN, NaN}, {NaN, NaN}, {NaN, NaN}, {NaN, NaN}},
        {{0, 0}, {1, NaN}, {2, 0}, {3, INFINITY}, {4, 0}},
        // Rounding puts the end of the chord beside the last point, which is then the furthest from it.
        {{4.56f, -99996.9f}, {4.5597f, -Huge}, {4.5594f, -0.9f * Huge}, {4.5591f, -0.5f * Huge}, {4.5536f, 1.3557f}},
    };
    for (const std::vector<Vec2>& path : paths) {
        std::vector<Vec2> kept;
        SimplifyPolyline(path, 0.02f, kept);
        ASSERT_GE(kept.size(), 2u);
        EXPECT_LE(kept.size(), path.size());
    }
}

}  // namespace
}  // namespace engine
