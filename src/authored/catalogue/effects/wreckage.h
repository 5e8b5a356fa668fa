#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "game/common/prelude.h"

namespace plonx {

/// The small stuff that flies off something when it is hit or breaks, and the noise of its breaking.
struct Wreckage {
    /// In `assets/art` and `assets/sounds`.
    const char* Crumb;
    const char* Sound;
    /// Crumbs are tinted somewhere between these.
    Color Tint;
    Color OtherTint;
    /// The cloud of its breaking. A clear one is left out.
    Color Dust = colors::Clear;
    float CrumbSize = 0.05f;
    /// Crumbs point along their flight, rather than tumble.
    bool Streaks = false;

    constexpr Wreckage Tinted(Color tint, Color otherTint) const {
        return {Crumb, Sound, tint, otherTint, Dust, CrumbSize, Streaks};
    }
};

namespace wreckage {

inline constexpr Color Paper = Color::FromHex(0xF7F3E8);

inline constexpr Wreckage Splinters{.Crumb = "effects/chip",
                                    .Sound = "breaking/wood",
                                    .Tint = Color::FromHex(0xE0A458),
                                    .OtherTint = Color::FromHex(0x8A5A3C),
                                    .Dust = Color::FromHex(0xF3E2C2),
                                    .CrumbSize = 0.07f};
inline constexpr Wreckage Grit{.Crumb = "effects/chip",
                               .Sound = "breaking/stone",
                               .Tint = Color::FromHex(0xB4B9C9),
                               .OtherTint = Color::FromHex(0x727791),
                               .Dust = Color::FromHex(0xDADDE6)};
inline constexpr Wreckage Glints{.Crumb = "effects/twinkle",
                                 .Sound = "breaking/glass",
                                 .Tint = colors::White,
                                 .OtherTint = Color::FromHex(0xBDE6FA),
                                 .CrumbSize = 0.09f};
inline constexpr Wreckage Sparks{.Crumb = "effects/spark",
                                 .Sound = "breaking/metal",
                                 .Tint = Color::FromHex(0xFFF1B8),
                                 .OtherTint = Color::FromHex(0xFFA82E),
                                 .Dust = Color::FromHex(0xA5ABBE),
                                 .CrumbSize = 0.06f,
                                 .Streaks = true};
inline constexpr Wreckage Stuffing{.Crumb = "effects/smoke_puff",
                                   .Sound = "breaking/puff",
                                   .Tint = colors::White,
                                   .OtherTint = Paper,
                                   .Dust = Paper,
                                   .CrumbSize = 0.07f};
inline constexpr Wreckage Leaves{.Crumb = "effects/droplet",
                                 .Sound = "breaking/puff",
                                 .Tint = Color::FromHex(0x7CCB5E),
                                 .OtherTint = Color::FromHex(0x3E8A3C),
                                 .Dust = Color::FromHex(0x8FD070),
                                 .CrumbSize = 0.09f};
inline constexpr Wreckage Confetti{.Crumb = "effects/star",
                                   .Sound = "breaking/pop",
                                   .Tint = Color::FromHex(0xFFC93C),
                                   .OtherTint = Color::FromHex(0xF2596B),
                                   .Dust = Paper,
                                   .CrumbSize = 0.07f};

constexpr Wreckage Juice(Color color) {
    return {.Crumb = "effects/dot",
            .Sound = "breaking/splat",
            .Tint = color,
            .OtherTint = Lerp(color, colors::White, 0.25f),
            .CrumbSize = 0.04f,
            .Streaks = true};
}

}  // namespace wreckage

/// The burst in which that area of the parent breaks, on an inactive child node.
ParticleSystem& AddBurst(Node& parent, const Rect& area, const Wreckage& wreckage);
/// A few crumbs that fly along the instance's y axis, which then destroys itself.
TemplatePtr MakeChips(const Wreckage& wreckage);

}  // namespace plonx
