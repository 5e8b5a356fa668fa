/*
 * Sums a fan of signed triangles around the first point; fewer than three points give 0.
 */
#include "engine/core/polygon.h"

namespace engine {

float SignedArea(std::span<const Vec2> outline) {
    float twiceArea = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twiceArea += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    return twiceArea / 2;
}

}  // namespace engine
