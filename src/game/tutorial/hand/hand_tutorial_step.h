#pragma once

namespace plonx {

/// What the pointing hand shows.
enum class HandTutorialStep { Disable = 0, Drag = 1, Tap = 2, TapObject = 3, SwipeObject = 4 };

}  // namespace plonx
