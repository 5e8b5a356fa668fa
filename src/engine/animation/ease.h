#pragma once

namespace engine {

/// How a tween gets from its start to its end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// Maps 0..1 to the eased progress, which is exactly 0 and 1 at the ends and may overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
