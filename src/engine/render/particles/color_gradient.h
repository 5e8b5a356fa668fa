#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Colours at rising times from 0 to 1, blended in between. Without keys it is white.
struct ColorGradient {
    struct Key {
        float Time = 0;
        engine::Color Color;
    };

    std::vector<Key> Keys;

    static ColorGradient Between(const Color& from, const Color& to) { return {{{0, from}, {1, to}}}; }
    /// White that stays opaque until `from`, and then fades away.
    static ColorGradient FadeOut(float from = 0.5f) {
        return {{{from, colors::White}, {1, colors::White.WithAlpha(0)}}};
    }

    Color Evaluate(float time) const;
};

}  // namespace engine
