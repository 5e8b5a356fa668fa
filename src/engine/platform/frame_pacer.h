#pragma once

#include <chrono>

namespace engine {

/// Decides when each frame may begin, so that a frame rate is held by sleeping.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next frame is due, given that this one ended at `now`. Oversleeping is made up for in the next frame;
    /// a slow frame is not. A rate of 0 or less sets no limit.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _due;
};

}  // namespace engine
