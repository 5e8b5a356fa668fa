/*
 * Keeps one due time, and moves it on by a frame's length but never to before the present.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int framesPerSecond) {
    const Clock::duration second = std::chrono::seconds(1);
    // At 50 frames a second the step is 20 ms: after a due time of 100, ending at 105 gives 120,
    // and ending at 130 gives 130.
    _due = framesPerSecond > 0 ? std::max(_due + second / framesPerSecond, now) : now;
    return _due;
}

}  // namespace engine
