#pragma once

#include <algorithm>

#include "engine/input/input.h"

namespace plonx {

/// No finger, and no mouse button, is down. A finger that was lifted in this frame no longer counts.
inline bool NothingIsPressed() {
    return std::ranges::none_of(engine::Input::Touches(), &engine::Touch::InContact);
}

}  // namespace plonx
