#pragma once

namespace plonx {

/// The side that a character is on. It is not saved.
enum class Team { None = 0, Red = 1, Yellow = 2, Green = 3, Blue = 4 };

}  // namespace plonx
