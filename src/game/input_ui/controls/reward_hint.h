#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// A hint that slides in from one anchored position to another.
class RewardHint final : public Component {
public:
    Vec2 _startPosition;
    Vec2 _endPosition;
    float _duration = 0.2f;

    void Show();
    void Hide() { GetNode().SetActive(false); }
};

}  // namespace plonx
