#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Pulses its node's scale between 1 and another value, at an uneven pace.
class RandomScaler final : public Component {
public:
    float _endValue = 0.5f;
    /// The shortest share of a swing's time after which the next may begin.
    float _randomTimeModifier = 0.5f;
    float _lowerRandomTime = 0.5f;
    float _higherRandomTime = 3;

private:
    void OnEnable() override;
    Routine Pulse();
};

}  // namespace plonx
