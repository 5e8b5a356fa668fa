/*
 * Builds the picker's buttons, one for each scene view, and keeps their two kinds of lock up to
 * date. The builder makes a button, gives it its icon and view, and hands it callbacks that open
 * the daily rewards or ask for an advertisement. Buttons are known by their place in the builder's
 * list, which an advertisement's unlock uses to find the right one again. The services are
 * optional, and a missing one means that its locks are not shown.
 */
#include "game/locations/settings/parallax_button.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/hud/menu/picker/preset_locker.h"

namespace plonx {

void ParallaxButton::Awake() {
    // The view is read when the press comes, not now, so `Init` may run after this.
    _parallaxButton->OnClick.Subscribe(this, [this] { ParallaxButtonClicked.Fire(*this, _sceneViewData); });
}

void ParallaxButton::Init(SpritePtr buttonSprite, std::shared_ptr<plonx::SceneViewData> sceneViewData) {
    _parallaxIconView->Sprite = std::move(buttonSprite);
    _sceneViewData = std::move(sceneViewData);
}

// Can be called again for the same button, as the builder does after the rewards window closes.
// Without a lock the callback is dropped unused.
void ParallaxButton::InitDailyLocker(bool hasLock, std::function<void()> lockCallback) {
    if (!_lockDailyButton) {
        return;
    }
    _lockDailyButton->GetNode().SetActive(hasLock);
    if (hasLock) {
        // Clears the earlier callback first, or each refresh would add one more and a single press
        // would run them all.
        _lockDailyButton->OnClick.Clear();
        _lockDailyButton->OnClick.Subscribe(this, std::move(lockCallback));
    }
}

void ParallaxButton::InitAdsLocker(bool hasLock, std::function<void()> lockCallback) {
    if (!_lockAdsButton) {
        return;
    }
    _lockAdsButton->GetNode().SetActive(hasLock);
    if (hasLock) {
        _lockAdsButton->OnClick().Subscribe(this, std::move(lockCallback));
    }
}

void ParallaxButton::RemoveLock() {
    if (_lockAdsButton) {
        _lockAdsButton->HideAndDestroy();
    }
}

void ParallaxButtonBuilder::Construct(Container& container) {
    _dailyRewardService = container.TryResolve<IDailyRewardService>();
    _rewardScroller = container.TryResolve<RewardScroller>();
    _objectLockService = container.TryResolve<ObjectLockService>();
    // Only the daily locks are refreshed on closing; those for advertisements go through
    // `UnlockByAds`.
    if (_rewardScroller) {
        _rewardScroller->OnClose.Subscribe(this, &ParallaxButtonBuilder::RefreshDailyLocks);
    }
}

// The id is copied into the callback, which runs long after the caller's string may have gone.
// Without the scroller or the service a press does nothing.
std::function<void()> ParallaxButtonBuilder::OpenDailyRewards(const std::string& id) {
    return [this, id] {
        if (_rewardScroller && _dailyRewardService) {
            _rewardScroller->OpenAt(_dailyRewardService->GetOpeningIndex(id));
        }
    };
}

void ParallaxButtonBuilder::Initialize(const SceneViewDataLibrary& sceneViewDataLibrary) {
    for (const auto& view : sceneViewDataLibrary.ListSceneViewData) {
        auto& button = Instantiate(_locationBtnPrefab, *_initContainer).RequireComponent<ParallaxButton>();
        button.GetNode().SetName(view->ParallaxData->Name + "View");
        button.Init(view->ParallaxData->ButtonView, view);
        // Taken before the button is added, so it equals the button's place in the list: 0 for the
        // first, 1 for the second. Adding the button earlier would shift each index by one.
        const std::size_t index = _buttons.size();
        const std::shared_ptr<ParallaxData> background = view->ParallaxData;
        const bool isLocked = _objectLockService && !_objectLockService->IsItemUnlocked(*background);
        button.InitAdsLocker(isLocked, [this, index, background] {
            // The lock service outlives the picker, which it reaches again only while the picker is there.
            const auto unlocked = [self = Ref(this), index] {
                if (self) {
                    self->UnlockByAds(index);
                }
            };
            _objectLockService->UnlockItemPackWithAds(std::make_shared<UnlockParallaxParamsData>(background, unlocked),
                                                      ItemLockType::RewardedVideoLock);
        });
        const bool isDaily = _dailyRewardService && !_dailyRewardService->IsParallaxUnlocked(background->ID);
        button.InitDailyLocker(isDaily, OpenDailyRewards(background->ID));
        _buttons.emplace_back(button);
    }
}

// An index past the end, or a button that has gone, is ignored, since the answer to an
// advertisement can come late.
void ParallaxButtonBuilder::UnlockByAds(std::size_t index) {
    if (index < _buttons.size() && _buttons[index]) {
        _buttons[index]->RemoveLock();
    }
}

void ParallaxButtonBuilder::RefreshDailyLocks() {
    for (const Ref<ParallaxButton>& button : _buttons) {
        if (!button || !button->SceneViewData() || !_dailyRewardService) {
            continue;
        }
        const std::string& id = button->SceneViewData()->ParallaxData->ID;
        // An index of -1 leaves the button's lock as it was. For any other, the lock is set anew
        // from the service, so a background that has been given loses it.
        if (_dailyRewardService->GetOpeningIndex(id) != -1) {
            button->InitDailyLocker(!_dailyRewardService->IsParallaxUnlocked(id), OpenDailyRewards(id));
        }
    }
}

}  // namespace plonx
