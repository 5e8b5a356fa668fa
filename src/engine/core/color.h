#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A colour with straight alpha, each channel 0..1. It starts as opaque white, which tints nothing.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// A colour with one byte to a channel, as pixels and saves hold it.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    /// Each channel is clamped to 0..1 and rounded, halves to the even number.
    static Color32 From(const Color& color) {
        const auto toByte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
        return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
    }

    constexpr Color ToColor() const { return Color::FromBytes(R, G, B, A); }
    constexpr bool operator==(const Color32&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
}  // namespace colors

}  // namespace engine
