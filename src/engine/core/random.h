#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

/// A small generator that gives the same numbers for the same seed everywhere.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max) { return Mix(min, max, Value()); }
    /// From min up to, but not including, max; min when there is nothing in between.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The game's randomness, seeded by the `Runtime`. Not for secrets.
class Random {
public:
    static RandomSource& Source();
    static std::uint64_t Bits() { return Source().Bits(); }
    static float Value() { return Source().Value(); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }

    /// One element of a list that is not empty.
    template <class List>
    static auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
};

}  // namespace engine
