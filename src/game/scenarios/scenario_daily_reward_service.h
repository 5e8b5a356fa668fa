#pragma once

#include "game/ads/daily/daily_reward_service.h"

namespace plonx {

/// The daily rewards of a scenario level: everything is open but the saucer's rays that the level switches off.
class ScenarioDailyRewardService final : public IDailyRewardService {
public:
    bool IsLaserUfoAvailable = false;
    bool IsMagneticUfoUnlocked = false;

    bool IsItemUnlocked(std::string_view functionId) const override {
        if (functionId == DailyRewardConstants::UfoMagneticId) {
            return IsMagneticUfoUnlocked;
        }
        if (functionId == DailyRewardConstants::UfoLaserId) {
            return IsLaserUfoAvailable;
        }
        return true;
    }
};

}  // namespace plonx
