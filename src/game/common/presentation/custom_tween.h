#pragma once

#include "game/common/prelude.h"

namespace plonx {

struct CustomTween {
    /// Eases the node's local position to the target, which it reaches after `time` seconds of real time.
    static Task<> DoInterpolate(Ref<Node> current, Vec2 target, float time, CancellationToken cancellation = {});
};

}  // namespace plonx
