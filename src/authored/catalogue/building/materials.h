#pragma once

#include "engine/physics/physics_material.h"
#include "game/common/prelude.h"

namespace plonx {

/// What an object is made of, as far as its body is concerned.
struct Substance {
    /// Of the whole outline, hollow or not, where water has 1000. The body gets a tenth of it for each square unit.
    float Density = 1000;
    PhysicsMaterial Surface;
    /// Blades stick in it.
    bool CanBePierced = false;

    /// The same stuff, more or less of it: `materials::Metal.WithDensity(700)` for an empty drum.
    constexpr Substance WithDensity(float density) const { return {density, Surface, CanBePierced}; }
    constexpr Substance WithBounce(float bounciness) const {
        return {Density, {Surface.Friction, bounciness}, CanBePierced};
    }
};

namespace materials {

inline constexpr Substance Wood{.Density = 600, .Surface = {.Friction = 0.6f}, .CanBePierced = true};
inline constexpr Substance Cardboard{.Density = 150, .Surface = {.Friction = 0.6f}, .CanBePierced = true};
inline constexpr Substance Cloth{.Density = 250, .Surface = {.Friction = 0.9f}, .CanBePierced = true};
inline constexpr Substance Fruit{
    .Density = 900, .Surface = {.Friction = 0.6f, .Bounciness = 0.1f}, .CanBePierced = true};
inline constexpr Substance Plastic{.Density = 400, .Surface = {.Friction = 0.45f, .Bounciness = 0.15f}};
inline constexpr Substance Rubber{.Density = 700, .Surface = {.Friction = 0.95f, .Bounciness = 0.5f}};
inline constexpr Substance Glass{.Density = 1500, .Surface = {.Friction = 0.3f}};
inline constexpr Substance Stone{.Density = 2000, .Surface = {.Friction = 0.75f}};
inline constexpr Substance Metal{.Density = 3000, .Surface = {.Friction = 0.4f, .Bounciness = 0.05f}};

}  // namespace materials
}  // namespace plonx
