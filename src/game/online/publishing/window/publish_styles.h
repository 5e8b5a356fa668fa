#pragma once

#include <span>
#include <string>

#include "game/common/prelude.h"
#include "game/online/mods/mod_data.h"

namespace plonx {

/// How a button looks in one of its uses.
struct ButtonStyles {
    engine::Color Color;
    std::string Text;
};

/// How a mod's tile and labels look in one of its states.
struct PublishButtonStyles : ButtonStyles {
    engine::Color BackColor;
    engine::Color UpdateColor;
    EntityStatus Status = EntityStatus::Created;

    /// The first style of the state. Throws std::out_of_range for a state without one.
    static const PublishButtonStyles& Of(std::span<const PublishButtonStyles> styles, EntityStatus status);
};

}  // namespace plonx
