#pragma once

#include "game/common/prelude.h"

namespace engine {
class FadeGroup;
}

namespace plonx {

/// Shows a group while a node is active and fades it out a moment later, so that what lasts a few frames can be read.
class Afterglow final : public Component {
public:
    Ref<Node> Source;
    Ref<FadeGroup> Group;
    /// In seconds of real time.
    float HoldTime = 0.7f;
    float FadeTime = 0.3f;

private:
    void LateUpdate() override;

    float _timeLeft = 0;
};

}  // namespace plonx
