/*
 * Makes the toggle act as a button: switching it on opens the reward panel, closes the current
 * menu window and switches the toggle off again.
 */
#include "game/hud/menu/toggles/reward_toggle.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/hud/menu/windows/windows_facade.h"

namespace plonx {

void RewardToggle::Construct(Container& container) {
    _timer.Init(container.Resolve<IDailyRewardService>());
}

void RewardToggle::Start() {
    DailyRewardTimer::RewardTimer(Ref<Component>(this), _timer);
}

void RewardToggle::OnToggleClicked(bool isActive) {
    // Switching off, as the last line of this method does, must not open anything.
    if (!isActive) {
        return;
    }
    if (_rewardScroller) {
        _rewardScroller->OpenPanel();
    }
    if (_windowsFacade) {
        _windowsFacade->Close();
    }
    _toggle->SetOn(false);
}

}  // namespace plonx
