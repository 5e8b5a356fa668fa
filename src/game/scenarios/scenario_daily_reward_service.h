#pragma once

#include "game/ads/daily/daily_reward_service.h"

namespace plonx {

/// The daily rewards of a scenario level: everything is open but the saucer's rays that the level switches off.
class ScenarioDailyRewardService final : public IDailyRewardService {
public:
    bool IsLaserUfoAvailable = false;
    bool IsMagneticUfoUnlocked = false;

    bool IsItemUnlocked(const ObjectData&) const override { return true; }
    bool IsItemUnlocked(int) const override { return true; }
    bool IsItemUnlocked(std::string_view functionId) const override {
        if (functionId == DailyRewardConstants::UfoMagneticId) {
            return IsMagneticUfoUnlocked;
        }
        if (functionId == DailyRewardConstants::UfoLaserId) {
            return IsLaserUfoAvailable;
        }
        return true;
    }
    bool IsParallaxUnlocked(std::string_view) const override { return true; }
    int GetOpeningIndex(std::string_view) const override { return 0; }
    std::string TimeToNextReward(bool) const override { return "DEBUG"; }
    bool HaveUnlockingItem() const override { return false; }
};

}  // namespace plonx
