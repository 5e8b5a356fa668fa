#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// A burst of sparks drawn in the interface: each time it is shown, its children fly out from its middle and fade.
class UiSparkle final : public Component {
public:
    float Seconds = 0.6f;
    float Reach = 1.6f;

private:
    void Awake() override;
    void OnEnable() override;

    std::vector<Vec2> _places;
};

}  // namespace plonx
