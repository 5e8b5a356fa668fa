#pragma once

#include <optional>

#include "engine/physics/contact_listener.h"
#include "game/common/prelude.h"

namespace plonx {

/// The cause of a hit or a death. Several of them make a mask.
enum class DamageType { Default = 1, Fall = 2, Shoot = 4, Explosion = 8, Cut = 16, Burned = 32, Eaten = 64 };

constexpr DamageType operator|(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the mask holds every bit of the cause.
constexpr bool Covers(DamageType mask, DamageType cause) {
    return (mask | cause) == mask;
}

/// What ended a life.
struct DeathData {
    /// Every cause but burning and being eaten.
    static constexpr DamageType EverythingReason =
        DamageType::Default | DamageType::Fall | DamageType::Shoot | DamageType::Explosion | DamageType::Cut;

    DamageType Reason = DamageType::Default;
    /// The impact that killed, if one did.
    std::optional<Collision> Collidion2d;
};

}  // namespace plonx
