/*
 * Serves one reward request at a time: TryShowReward stores the callback and placement, and the
 * layer's reward event later takes the callback, tells the listeners and runs it. Around that runs
 * the same stock cycle as for interstitials, with a delayed first load, growing retry delays and a
 * new load after each close. Handlers are connected in Awake, while the view is published for
 * Instance only in Start.
 */
#include "game/ads/sdk/rewarded_ad_view.h"

#include "engine/platform/platform.h"
#include "game/ads/sdk/ad_sdk_facade.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/attribution_analytics.h"

namespace plonx {
namespace {

constexpr float FirstLoadDelay = 60;

// The hide event and the current view belong to the run, so listeners can subscribe before a view
// has started.
struct RewardedEvents {
    Event<const std::function<void()>&> OnHide;
    Ref<RewardedAdView> Instance;
};

}  // namespace

Event<const std::function<void()>&>& RewardedAdView::OnRewardHide() {
    return PerRun<RewardedEvents>().OnHide;
}

RewardedAdView* RewardedAdView::Instance() {
    const Ref<RewardedAdView>& instance = PerRun<RewardedEvents>().Instance;
    return instance ? instance.Get() : nullptr;
}

bool RewardedAdView::IsReady() const {
    return Platform::Ads().IsRewardedAdReady(AdUnits::Rewarded());
}

void RewardedAdView::TryShowReward(std::function<void()> callback, const std::string& placement) {
    _lastPlacement = placement;
    // Stored before the show, so that a reward arriving at any time after it finds the callback
    // and placement of this request.
    _rewardCallback = std::move(callback);
    if (ShowRewardedAd(placement)) {
        return;
    }
    // Only the failed watch is reported here; a successful one is reported when the reward
    // arrives.
    AnalyticsManager::LogAdWatching(placement, false, true);
    if (!Platform::IsNetworkReachable()) {
        OnRewardShowFailed.Fire(NoConnectionReason);
    }
    if (!IsReady()) {
        OnRewardShowFailed.Fire(NoAdReason);
    }
}

bool RewardedAdView::ShowRewardedAd(const std::string& placement) {
    if (!IsReady()) {
        return false;
    }
    // This reports a start, not a completed watch. An advertisement closed before its reward
    // therefore counts as started only.
    AttributionAnalytics::LogVideoStarted(placement, true);
    Platform::Ads().ShowRewardedAd(AdUnits::Rewarded());
    return true;
}

void RewardedAdView::LoadRewardedAd() {
    // The first load, the retries and the reloads all pass through this check, so overlapping
    // requests end here once one is ready.
    if (!IsReady()) {
        Platform::Ads().LoadRewardedAd(AdUnits::Rewarded());
    }
}

void RewardedAdView::Awake() {
    Subscribe();
}

void RewardedAdView::Start() {
    PerRun<RewardedEvents>().Instance = this;
    FirstLoad();
}

Task<> RewardedAdView::FirstLoad() {
    const double start = Time::Now();
    // Time counts from the view's start, not from the layer's: a layer ready after 45 seconds
    // leaves 15 more to wait.
    co_await Until([start] { return Platform::Ads().IsInitialized() && Time::Now() - start >= FirstLoadDelay; });
    Log::Info("LoadRewarded");
    LoadRewardedAd();
}

void RewardedAdView::Subscribe() {
    // A second connection would run every handler twice, and so count each failed load as two.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    RewardedAdEvents& events = Platform::Ads().Rewarded;
    events.OnLoaded.Subscribe(this, &RewardedAdView::OnLoaded);
    events.OnLoadFailed.Subscribe(this, &RewardedAdView::OnLoadFailed);
    events.OnDisplayFailed.Subscribe(this, &RewardedAdView::OnDisplayFailed);
    events.OnDisplayed.Subscribe(this, &RewardedAdView::OnDisplayed);
    events.OnClicked.Subscribe(this, &RewardedAdView::OnClicked);
    events.OnHidden.Subscribe(this, &RewardedAdView::OnHidden);
    events.OnRewardReceived.Subscribe(this, &RewardedAdView::OnRewardReceived);
    events.OnRevenuePaid.Subscribe(this, &RewardedAdView::OnRevenuePaid);
}

void RewardedAdView::OnDisable() {
    // Cleared along with the handlers, so the flag keeps matching the real state and a later
    // Subscribe is not turned away.
    _subscribed = false;
    RewardedAdEvents& events = Platform::Ads().Rewarded;
    for (detail::EventBase* event : std::initializer_list<detail::EventBase*>{
             &events.OnLoaded, &events.OnLoadFailed, &events.OnDisplayFailed, &events.OnDisplayed, &events.OnClicked,
             &events.OnHidden, &events.OnRewardReceived, &events.OnRevenuePaid}) {
        event->Unsubscribe(*this);
    }
}

void RewardedAdView::OnLoaded(const std::string& unitId, const AdInfo& info) {
    Log::Info("Rewarded loaded: {} from {}", unitId, info.NetworkName);
    _RewardedRetryAttempt = 0;
}

void RewardedAdView::OnLoadFailed(const std::string& unitId, const AdError& error) {
    Log::Info("Rewarded failed to load: {} {} {}", unitId, error.Code, error.Message);
    // Raised before the delay is taken from it: the first failure waits 2 seconds, the fifth in a
    // row 32. OnLoaded sets it back to 0.
    ++_RewardedRetryAttempt;
    RetryLoad(AdRetryDelay(_RewardedRetryAttempt));
}

Task<> RewardedAdView::RetryLoad(float delay) {
    co_await Seconds(delay);
    LoadRewardedAd();
}

void RewardedAdView::OnDisplayFailed(const std::string& unitId, const AdError& error, const AdInfo&) {
    Log::Info("Rewarded failed to display: {} {} {}", unitId, error.Code, error.Message);
    // The retry count stays as it is, since it tracks failed loads only.
    LoadRewardedAd();
}

void RewardedAdView::OnDisplayed(const std::string& unitId, const AdInfo& info) {
    Log::Info("Rewarded displayed: {} from {}", unitId, info.NetworkName);
}

void RewardedAdView::OnClicked(const std::string& unitId, const AdInfo& info) {
    Log::Info("Rewarded clicked: {} from {}", unitId, info.NetworkName);
    AnalyticsManager::LogAdClicked(true);
}

void RewardedAdView::OnHidden(const std::string& unitId, const AdInfo& info) {
    Log::Info("Rewarded hidden: {} from {}", unitId, info.NetworkName);
    // Reloads whether or not the reward was earned; the callback is not touched here, as closing
    // alone grants nothing.
    LoadRewardedAd();
}

void RewardedAdView::OnRewardReceived(const std::string& unitId, const AdReward& reward, const AdInfo& info) {
    Log::Info("Rewarded granted {} {}: {} from {}", reward.Amount, reward.Label, unitId, info.NetworkName);
    // The member is emptied before anything runs. A callback can then make a new request without
    // its stored callback being lost, and a second reward event cannot run the old one again.
    std::function<void()> callback = std::exchange(_rewardCallback, nullptr);
    // Listeners go first and can tell requests apart by the callback: the prolongation popup
    // reacts only when it is empty.
    OnRewardHide().Fire(callback);
    if (callback) {
        callback();
    }
    AnalyticsManager::LogAdWatching(_lastPlacement, true, true);
    // Revenue is passed on with the reward, so an advertisement closed early reports none from
    // here.
    AttributionAnalytics::LogAdRevenue(info.NetworkName, info.Revenue, info.RevenueCurrency);
}

void RewardedAdView::OnRevenuePaid(const std::string& unitId, const AdInfo& info) {
    // Written to the log only. OnRewardReceived already passes the revenue to attribution, and
    // doing so here as well would count it twice.
    Log::Info("Rewarded revenue paid: {} from {}, {} {}", unitId, info.NetworkName, info.Revenue, info.RevenueCurrency);
}

}  // namespace plonx
