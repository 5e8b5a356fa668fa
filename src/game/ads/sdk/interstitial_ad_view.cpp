/*
 * Keeps an interstitial in stock through a cycle of layer events: a failed load is tried again
 * after a growing delay, and a closed or undisplayable advertisement leads to the next load.
 * Showing is static and talks to the layer directly, so callers need no view, but the cycle and
 * the hide event depend on an enabled view that handles the layer's events.
 */
#include "game/ads/sdk/interstitial_ad_view.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "game/ads/sdk/ad_sdk_facade.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/attribution_analytics.h"

namespace plonx {
namespace {

/// Game time that the first load waits after the view starts.
constexpr float FirstLoadDelay = 60;

// Kept with the run rather than in a view, so listeners can subscribe without having one.
struct InterstitialEvents {
    Event<> OnHide;
};

}  // namespace

float AdRetryDelay(int attempt) {
    // The clamp bounds the shift, which would overflow as failures add up: attempt 3 gives 8
    // seconds, and attempt 9 is treated as 6 and gives 64.
    return static_cast<float>(1 << std::clamp(attempt, 0, 6));
}

Event<>& InterstitialAdView::OnInterstitialHide() {
    return PerRun<InterstitialEvents>().OnHide;
}

void InterstitialAdView::ShowInterstitial(const std::string& placement) {
    AdSdk& sdk = Platform::Ads();
    const std::string unit = AdUnits::Interstitial();
    // A watch is reported only for an advertisement that is there to be shown.
    if (!sdk.IsInitialized() || !sdk.IsInterstitialReady(unit)) {
        AnalyticsManager::LogAdWatching(placement, false, false);
        // Before the layer has started no load is requested; FirstLoad sees to it later.
        if (sdk.IsInitialized()) {
            sdk.LoadInterstitial(unit);
        }
        return;
    }
    AnalyticsManager::LogAdWatching(placement, true, false);
    AttributionAnalytics::LogVideoStarted(placement, false);
    sdk.ShowInterstitial(unit);
    // Asks for the next one at once. OnHidden asks again through LoadInterstitial, which does
    // nothing if this load is already done.
    sdk.LoadInterstitial(unit);
}

void InterstitialAdView::LoadInterstitial() {
    AdSdk& sdk = Platform::Ads();
    if (sdk.IsInitialized() && !sdk.IsInterstitialReady(_interstitionalId)) {
        sdk.LoadInterstitial(_interstitionalId);
    }
}

void InterstitialAdView::Start() {
    FirstLoad();
}

Task<> InterstitialAdView::FirstLoad() {
    const double start = Time::Now();
    // Both conditions must hold, so the later one decides: a layer ready after 10 seconds still
    // waits until 60, and one ready after 90 loads at 90.
    co_await Until([start] { return Platform::Ads().IsInitialized() && Time::Now() - start >= FirstLoadDelay; });
    Log::Info("loadInterstitial");
    LoadInterstitial();
}

void InterstitialAdView::OnEnable() {
    // Read before the handlers are connected, since they load with this id.
    _interstitionalId = AdUnits::Interstitial();
    FullScreenAdEvents& events = Platform::Ads().Interstitial;
    events.OnLoaded.Subscribe(this, &InterstitialAdView::OnLoaded);
    events.OnLoadFailed.Subscribe(this, &InterstitialAdView::OnLoadFailed);
    events.OnDisplayed.Subscribe(this, &InterstitialAdView::OnDisplayed);
    events.OnDisplayFailed.Subscribe(this, &InterstitialAdView::OnDisplayFailed);
    events.OnClicked.Subscribe(this, &InterstitialAdView::OnClicked);
    events.OnHidden.Subscribe(this, &InterstitialAdView::OnHidden);
}

void InterstitialAdView::OnDisable() {
    FullScreenAdEvents& events = Platform::Ads().Interstitial;
    // Mirrors the subscriptions of OnEnable. An event left out here would be handled twice after
    // the view is enabled again.
    for (detail::EventBase* event :
         std::initializer_list<detail::EventBase*>{&events.OnLoaded, &events.OnLoadFailed, &events.OnDisplayed,
                                                   &events.OnDisplayFailed, &events.OnClicked, &events.OnHidden}) {
        event->Unsubscribe(*this);
    }
}

void InterstitialAdView::OnLoaded(const std::string&, const AdInfo&) {
    Log::Info("Interstitial loaded");
    _retryAttempt = 0;
}

void InterstitialAdView::OnLoadFailed(const std::string&, const AdError& error) {
    Log::Info("Interstitial failed to load: {}", error.Message);
    // Counted before the delay is worked out, so the first failure waits 2 seconds, not 1.
    ++_retryAttempt;
    RetryLoad(AdRetryDelay(_retryAttempt));
}

Task<> InterstitialAdView::RetryLoad(float delay) {
    co_await Seconds(delay);
    // Readiness is checked again after the wait, so a retry does nothing if another path has
    // loaded one meanwhile.
    LoadInterstitial();
}

void InterstitialAdView::OnDisplayed(const std::string&, const AdInfo& info) {
    Log::Info("Interstitial displayed");
    AttributionAnalytics::LogAdRevenue(info.NetworkName, info.Revenue, info.RevenueCurrency);
}

void InterstitialAdView::OnDisplayFailed(const std::string&, const AdError& error, const AdInfo&) {
    Log::Info("Interstitial failed to display: {}", error.Message);
    // A display failure is not a failed load, so it leaves the retry count alone and loads without
    // delay.
    LoadInterstitial();
}

void InterstitialAdView::OnClicked(const std::string&, const AdInfo&) {
    AnalyticsManager::LogAdClicked(false);
    Log::Info("Interstitial clicked");
}

void InterstitialAdView::OnHidden(const std::string&, const AdInfo&) {
    Log::Info("Interstitial hidden");
    AnalyticsManager::LogNewInterstitional();
    // Listeners, such as the prolongation popup, run before the next load is requested.
    OnInterstitialHide().Fire();
    LoadInterstitial();
}

}  // namespace plonx
