#pragma once

#include "game/common/presentation/random_scaler.h"

namespace plonx {

/// Makes a menu icon pulse for as long as a flag is set.
class MainMenuPanel final : public Component {
public:
    Ref<RandomScaler> _animatedIcon;
    bool _hasAnimation = false;

private:
    void Start() override { FollowFlag(); }
    Task<> FollowFlag();
};

}  // namespace plonx
