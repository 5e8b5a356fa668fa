/*
 * Scrambles a 64-bit counter into bits, from which the other draws derive, so a seed fixes the
 * sequence.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

std::uint64_t RandomSource::Bits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(Bits() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

int RandomSource::Range(int min, int max) {
    // Widened, since max - min can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    return span <= 0 ? min
                     : static_cast<int>(min + static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(span)));
}

Vec2 RandomSource::InsideUnitCircle() {
    // The root spreads points evenly by area: 0.25 gives radius 0.5, which encloses a quarter of
    // the circle.
    const float radius = std::sqrt(Value());
    return DirectionOf(Value() * 360) * radius;
}

RandomSource& Random::Source() {
    return PerRun<RandomSource>();
}

}  // namespace engine
