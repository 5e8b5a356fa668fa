#pragma once

#include <memory>

#include "engine/injection/container.h"

namespace plonx {

struct DailyRewardHolder;
class RewardScroller;

/// Binds a scene's daily rewards: the calendar, its service and, where the scene has one, its window. A scenario scene
/// answers for the rewards with its own service, which opens what the level allows, and keeps the calendar's service
/// under its own type for the window and the equipment, which ask for it by name.
struct DailyRewardInstaller {
    std::shared_ptr<const DailyRewardHolder> _dailyRewardHolder;
    RewardScroller* _rewardScroller = nullptr;
    bool _isScenario = false;

    void Install(Container& container) const;
};

}  // namespace plonx
