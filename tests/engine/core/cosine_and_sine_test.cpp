#include <bit>
#include <cstdint>

#include <gmock/gmock.h>

#include "engine/core/cosine_and_sine.h"

namespace engine {
namespace {

// Poses and draw corrections are worked out with the single call, and must stay those that the two calls gave: a
// save or a picture would otherwise differ in its last bits. So every sign, exponent and a spread of mantissas is
// compared bit for bit, the huge angles that need the slow reduction and the values that are not numbers included.
TEST(CosineAndSine, GivesTheVeryBitsOfTheCosineAndTheSine) {
    constexpr std::uint32_t Stride = 4093;
    int compared = 0;
    for (std::uint64_t bits = 0; bits <= UINT32_MAX; bits += Stride) {
        const float radians = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const Vec2 both = CosineAndSine(radians);
        const auto cosine = std::bit_cast<std::uint32_t>(std::cos(radians));
        const auto sine = std::bit_cast<std::uint32_t>(std::sin(radians));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(both.x), cosine) << "cosine of " << radians;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(both.y), sine) << "sine of " << radians;
        ++compared;
    }
    for (const float radians : {0.0f, -0.0f, 1e-30f, Pi / 2, -Pi, 3.0e38f}) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(CosineAndSine(radians).x),
                  std::bit_cast<std::uint32_t>(std::cos(radians)));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(CosineAndSine(radians).y),
                  std::bit_cast<std::uint32_t>(std::sin(radians)));
    }
    EXPECT_GT(compared, 1000000);
}

}  // namespace
}  // namespace engine
