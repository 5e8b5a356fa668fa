/*
 * Finds the keys around a time by binary search, so the keys must be sorted by time.
 */
#include "engine/render/particles/color_gradient.h"

#include <algorithm>

namespace engine {

Color ColorGradient::Evaluate(float time) const {
    if (Keys.empty()) {
        return colors::White;
    }
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) {
        return next->Color;
    }
    const Key& previous = *(next - 1);
    if (next == Keys.end()) {
        return previous.Color;
    }
    // With keys at 0.5 and 1, a time of 0.75 blends both colours evenly.
    return Lerp(previous.Color, next->Color, InverseLerp(previous.Time, next->Time, time));
}

}  // namespace engine
