/*
 * Evaluates curves of each tested shape at, between and beyond their keys, and checks the smooth
 * one for its slope at keys and for staying within the values of neighbouring keys.
 */
#include <gmock/gmock.h>

#include "engine/core/curve.h"

namespace engine {
namespace {

constexpr float Close = 1e-5f;

TEST(Curve, HoldsItsEndsAndFollowsItsShapeBetweenKeys) {
    const Curve linear{{0, 0}, {1, 10}};
    const Curve step({{0, 1}, {1, 2}}, Curve::Shape::Step);
    struct Case {
        // A reference, so the curves have to outlive the table of cases.
        const Curve& Shape;
        float Time;
        float Value;
    };
    // Before the first key and after the last the end value holds. A step keeps the old value up
    // to the next key and takes the new one exactly on it.
    const Case cases[] = {
        {linear, -1, 0}, {linear, 0.25f, 2.5f}, {linear, 1, 10}, {linear, 7, 10},
        {step, 0.9f, 1}, {step, 1, 2},          {step, -3, 1},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(test.Shape.Evaluate(test.Time), test.Value, Close) << "at " << test.Time;
    }
    EXPECT_EQ(Curve().Evaluate(3), 0);
}

TEST(Curve, ASmoothCurvePassesThroughItsKeysWithoutOvershootingThem) {
    const Curve smooth({{0, 0}, {1, 1}, {2, 3}, {3, 3.5f}, {4, 0}}, Curve::Shape::Smooth);
    for (const Curve::Key& key : smooth.Keys()) {
        EXPECT_NEAR(smooth.Evaluate(key.Time), key.Value, Close);
    }
    // A central difference: the change in value from just before the time to just after it,
    // divided by that distance.
    const auto slopeAt = [&](float time) {
        constexpr float Step = 1e-3f;
        return (smooth.Evaluate(time + Step) - smooth.Evaluate(time - Step)) / (2 * Step);
    };
    // Between slopes of 1 and 2 the harmonic mean, 4/3, on both sides of the key; at a peak it is flat.
    EXPECT_NEAR(slopeAt(1), 4.0f / 3, 1e-2f);
    EXPECT_NEAR(slopeAt(3), 0, 1e-2f);
    for (float time = 0; time <= 4; time += 0.01f) {
        const auto& keys = smooth.Keys();
        // The keys lie one apart from 0, so the whole part of the time is the index of the key
        // before: 2.5 lies between keys 2 and 3. The limit keeps time 4 on the last pair.
        const auto next = std::min<std::size_t>(static_cast<std::size_t>(time) + 1, keys.size() - 1);
        const float low = std::min(keys[next - 1].Value, keys[next].Value);
        const float high = std::max(keys[next - 1].Value, keys[next].Value);
        EXPECT_THAT(smooth.Evaluate(time), testing::AllOf(testing::Ge(low - Close), testing::Le(high + Close)))
            << "at " << time;
    }
}

}  // namespace
}  // namespace engine
