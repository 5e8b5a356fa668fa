#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

/// The area inside a closed outline: positive when it runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

}  // namespace engine
