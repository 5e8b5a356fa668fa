#pragma once

#include "game/common/prelude.h"

/// The look of every screen. Sizes are in units of a canvas that is 1080 high.
namespace plonx::theme {

inline constexpr Color Ink = Color::FromHex(0x23263A);
inline constexpr Color Cell = Color::FromHex(0x363B57);
inline constexpr Color Paper = Color::FromHex(0xF7F3E8);
inline constexpr Color Muted = Color::FromHex(0x8791A8);
inline constexpr Color Accent = Color::FromHex(0xFFC93C);
inline constexpr Color Danger = Color::FromHex(0xE5533D);
inline constexpr Color Grass = Color::FromHex(0x5FB04A);
inline constexpr Color Teal = Color::FromHex(0x2EB8A0);
inline constexpr Color Blue = Color::FromHex(0x3F7FD6);
inline constexpr Color Sky = Color::FromHex(0x7CC4E8);
inline constexpr Color Wood = Color::FromHex(0xE0A458);
inline constexpr Color Earth = Color::FromHex(0x8A5A3C);

inline constexpr Color Panel = Ink.WithAlpha(0.97f);
/// Tracks and text fields, which lie deeper than a panel.
inline constexpr Color Well = Color::FromHex(0x181A29);
inline constexpr Color CellHovered = Color::FromHex(0x434969);
inline constexpr Color CellPressed = Color::FromHex(0x565D82);
inline constexpr Color CellDisabled = Color::FromHex(0x2B2F46);
/// What lies behind a popup.
inline constexpr Color Dim = Well.WithAlpha(0.65f);

inline constexpr float ReferenceHeight = 1080;
/// The node layer of the interface.
inline constexpr int Layer = 5;

inline constexpr float Gap = 16;
inline constexpr float Margin = 24;
inline constexpr float TouchSize = 88;
inline constexpr float IconSize = 56;
inline constexpr float PanelRadius = 32;
inline constexpr float CellRadius = 20;

inline constexpr float TitleText = 48;
inline constexpr float BodyText = 32;
/// No text is smaller than this.
inline constexpr float SmallText = 24;

/// Ink or paper, whichever reads better on a background.
constexpr Color TextOn(Color background) {
    const float brightness = (0.3f * background.R) + (0.59f * background.G) + (0.11f * background.B);
    return brightness > 0.6f ? Ink : Paper;
}

}  // namespace plonx::theme
