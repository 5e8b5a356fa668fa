#pragma once

#include <functional>
#include <string>

#include "engine/platform/ad_sdk.h"
#include "game/common/prelude.h"

namespace plonx {

/// Keeps one rewarded advertisement loaded, shows it with a callback that runs once the reward is earned, and
/// tells why when it cannot.
class RewardedAdView final : public Component {
public:
    static constexpr const char* NoConnectionReason = "There is no internet connection.";
    static constexpr const char* NoAdReason = "There is no ad now. Please try it in a minute.";

    /// Raised when an advertisement grants its reward, with the request's callback (maybe empty), before it runs.
    static Event<const std::function<void()>&>& OnRewardHide();
    /// The view of this run, once it has started; null before.
    static RewardedAdView* Instance();

    /// Raised with a reason text when a request cannot show an advertisement.
    Event<const std::string&> OnRewardShowFailed;

    /// Shows a rewarded advertisement for this request, or reports why not. The callback replaces that of the
    /// previous request, and runs only when the reward is earned.
    void TryShowReward(std::function<void()> callback, const std::string& placement);
    /// The show alone: true when an advertisement was shown.
    bool ShowRewardedAd(const std::string& placement);
    /// Has the rewarded unit loaded unless one is ready.
    void LoadRewardedAd();
    bool IsReady() const;

    int RetryAttempt() const { return _RewardedRetryAttempt; }

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    Task<> FirstLoad();
    Task<> RetryLoad(float delay);
    void Subscribe();

    void OnLoaded(const std::string& unitId, const AdInfo& info);
    void OnLoadFailed(const std::string& unitId, const AdError& error);
    void OnDisplayFailed(const std::string& unitId, const AdError& error, const AdInfo& info);
    void OnDisplayed(const std::string& unitId, const AdInfo& info);
    void OnClicked(const std::string& unitId, const AdInfo& info);
    void OnHidden(const std::string& unitId, const AdInfo& info);
    void OnRewardReceived(const std::string& unitId, const AdReward& reward, const AdInfo& info);
    void OnRevenuePaid(const std::string& unitId, const AdInfo& info);

    int _RewardedRetryAttempt = 0;
    std::function<void()> _rewardCallback;
    std::string _lastPlacement;
    bool _subscribed = false;
};

}  // namespace plonx
