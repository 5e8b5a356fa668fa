#pragma once

#include "game/ads/daily/reward_scroller.h"
#include "game/hud/menu/toggles/main_menu_toggles_base.h"

namespace plonx {

/// Opens the daily reward calendar, and shows the time to the next reward or that one is waiting. It never stays on.
class RewardToggle final : public MainMenuTogglesBase {
public:
    Ref<RewardScroller> _rewardScroller;
    DailyRewardTimer _timer;

    void OnToggleClicked(bool isActive) override;

private:
    void Construct(Container& container) override;
    void Start() override;
};

}  // namespace plonx
