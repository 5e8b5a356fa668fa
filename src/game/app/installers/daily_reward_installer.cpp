/*
 * Decides which service answers for a scene's daily rewards, and binds the reward window if the
 * scene has one.
 */
#include "game/app/installers/daily_reward_installer.h"

#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/scenarios/scenario_daily_reward_service.h"

namespace plonx {

void DailyRewardInstaller::Install(Container& container) const {
    // The factories below capture this shared pointer by value instead of the installer, so the
    // calendar stays alive for them even if the installer is gone when they run.
    const std::shared_ptr<const DailyRewardHolder> holder = _dailyRewardHolder;
    if (_isScenario) {
        // In a scenario only this service is bound to the interface. The calendar's service is
        // bound without it, or two would claim the same role.
        container.BindShared(std::make_shared<ScenarioDailyRewardService>()).As<IDailyRewardService>();
        container.BindFactory<DailyRewardService>(
            [holder](Container&) { return std::make_shared<DailyRewardService>(holder); });
    } else {
        container
            .BindFactory<DailyRewardService>(
                [holder](Container&) { return std::make_shared<DailyRewardService>(holder); })
            .As<IDailyRewardService>();
    }
    if (_rewardScroller) {
        container.BindInstance(*_rewardScroller);
    }
}

}  // namespace plonx
