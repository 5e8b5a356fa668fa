#pragma once

namespace plonx {

/// Whether the value lies between the bounds or on one. NaN, which a damaged save can hold, never does.
constexpr bool IsWithin(float value, float low, float high) {
    return value >= low && value <= high;
}

}  // namespace plonx
