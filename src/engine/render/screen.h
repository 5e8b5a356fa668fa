#pragma once

#include "engine/core/math.h"

namespace engine {

/// The size in pixels of the picture that the game draws. It is set once, at the start; a window of another
/// size scales the picture. Screen points count from the bottom left.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Width over height.
    static float Aspect();
    /// Throws `std::invalid_argument` when a side is less than 1.
    static void SetSize(int width, int height);
};

}  // namespace engine
