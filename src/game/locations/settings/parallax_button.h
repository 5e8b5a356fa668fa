#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/locations/data/scene_view_data.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

namespace plonx {

class IDailyRewardService;
class ObjectLockService;
class PresetLocker;
class RewardScroller;

/// The button of one scene view in the picker.
class ParallaxButton final : public Component {
public:
    Ref<UiButton> _parallaxButton;
    /// Covers the button while the daily rewards have not given its background.
    Ref<UiButton> _lockDailyButton;
    /// Covers the button while a pack locks its background.
    Ref<PresetLocker> _lockAdsButton;
    Ref<UiImage> _parallaxIconView;
    /// Active while the button is selected.
    Ref<Node> _clickChecker;

    Event<ParallaxButton&, const std::shared_ptr<plonx::SceneViewData>&> ParallaxButtonClicked;

    void Init(SpritePtr buttonSprite, std::shared_ptr<plonx::SceneViewData> sceneViewData);
    /// Shows the lock or hides it; a shown one takes the callback in place of what it did before.
    void InitDailyLocker(bool hasLock, std::function<void()> lockCallback);
    /// Shows the lock or hides it; a shown one adds the callback to its press.
    void InitAdsLocker(bool hasLock, std::function<void()> lockCallback);
    /// Plays the unlock of the advertisement lock, which then goes.
    void RemoveLock();
    const std::shared_ptr<plonx::SceneViewData>& SceneViewData() const { return _sceneViewData; }
    bool IsSelected() const { return _clickChecker->IsActiveSelf(); }
    void SetSelected(bool isSelected) { _clickChecker->SetActive(isSelected); }

private:
    void Awake() override;

    std::shared_ptr<plonx::SceneViewData> _sceneViewData;
};

/// Makes a button for each scene view.
class ParallaxButtonBuilder final : public Component {
public:
    /// Has a `ParallaxButton` on its root.
    TemplatePtr _locationBtnPrefab;
    Ref<Node> _initContainer;

    void Initialize(const SceneViewDataLibrary& sceneViewDataLibrary);
    /// In the library's order.
    const std::vector<Ref<ParallaxButton>>& ParallaxButtons() const { return _buttons; }
    void UnlockByAds(std::size_t index);

private:
    void Construct(Container& container) override;
    /// After the daily rewards' window closes, a background that it has just given loses its lock.
    void RefreshDailyLocks();
    std::function<void()> OpenDailyRewards(const std::string& id);

    std::vector<Ref<ParallaxButton>> _buttons;
    const IDailyRewardService* _dailyRewardService = nullptr;
    Ref<RewardScroller> _rewardScroller;
    ObjectLockService* _objectLockService = nullptr;
};

}  // namespace plonx
