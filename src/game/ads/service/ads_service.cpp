/*
 * Paces interstitials and passes rewarded requests on to the ad view. Update moves either the
 * interval clock or the prolongation on each counted frame, while the cooldown is a stamp of real
 * time that is compared when asked. CallInterstitial puts three gates in a row, and the last of
 * them changes state as it lets a request through. The first start, the current day and the day's
 * count are kept in the preferences, the clocks only in members.
 */
#include "game/ads/service/ads_service.h"

#include "engine/injection/container.h"
#include "engine/scene/node.h"
#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/ads/sdk/rewarded_ad_view.h"
#include "game/ads/service/ad_dates.h"
#include "game/input_ui/buttons/button.h"

namespace plonx {
namespace {

/// A frame longer than this, such as the first after a full-screen advertisement, moves no clock.
constexpr double LongestCountedFrame = 0.5;
constexpr int MostInterstitialsPerDay = 10;
constexpr double FirstDaySeconds = 24 * 60 * 60;

}  // namespace

void AdsService::Construct(Container& container) {
    _customSceneManager = &container.Resolve<ISceneSwitcher>();
    container.Fill(_rewardedAdView);
    // The run begins as if an advertisement had just been shown, so the cooldown has to pass
    // before the first interstitial.
    LastAdShowTime = static_cast<float>(RealNow());
}

void AdsService::Awake() {
    PreloadRewardedOnce();
}

void AdsService::Start() {
    // The cooldown already restarted when the request passed CanShowAd. Restarting it on hiding
    // keeps the time spent watching from counting towards the next one.
    InterstitialAdView::OnInterstitialHide().Subscribe(this, &AdsService::ResetAdTimer);
    // Written once and kept by later starts, since the first day is measured from it.
    if (!Preferences::HasKey(FirstLaunchTimeKey)) {
        Preferences::SetString(FirstLaunchTimeKey, AdDates::FormatDateTime(DateTime::Now()));
    }
}

double AdsService::RealNow() const {
    return Time::UnscaledNow();
}

void AdsService::Update() {
    // The frame's length is taken from the real clock, since the engine clamps the one it hands out.
    const double now = RealNow();
    // A negative previous time marks the first update, which has nothing to subtract from and
    // takes the engine's own delta.
    const double frame = _previousFrameTime < 0 ? Time::UnscaledDelta() : now - _previousFrameTime;
    // Stored before the early return below. Otherwise the time spent in the menu would pile up and
    // look like one long frame on leaving it.
    _previousFrameTime = now;
    if (_customSceneManager->IsMainMenu() || _customSceneManager->IsLoading() || frame > LongestCountedFrame) {
        return;
    }
    // Compared before this frame is added, so the flag goes up one counted frame after the clock
    // passes the interval. It stays up until ResetInterstitial or another class lowers it.
    if (_timeSinceLastIntersitional > _intersitionalIntervalSeconds) {
        HasInterstitial = true;
    }
    if (HasStoppedTimer) {
        return;
    }
    const auto seconds = static_cast<float>(frame);
    // The interval clock waits while a prolongation runs, so afterwards it goes on from where it
    // stood.
    if (!HasProlongation) {
        _timeSinceLastIntersitional += seconds;
    }
    if (HasProlongation && CurrentProlongationTime >= 0) {
        CurrentProlongationTime -= seconds;
    }
    // Also lowers the flag after CanShowAd or ResetAdTimer has set the remaining time to 0 without
    // touching the flag.
    if (CurrentProlongationTime <= 0) {
        HasProlongation = false;
    }
}

void AdsService::CallInterstitial() {
    // CanShowAd must stay last: it restarts the cooldown when it passes, so a later gate that
    // refused would cost a full wait with nothing shown.
    if (!ShouldShowInterstitialAd() || !CheckRemainingAdsForToday() || !CanShowAd()) {
        return;
    }
    BeforeAdShow.Fire(AdvertisementType::Interstitial);
    InterstitialAdView::ShowInterstitial(InterstitialPlacement);
    AfterAdShow.Fire(AdvertisementType::Interstitial);
    Preferences::SetInt(InterstitialCountKey, Preferences::GetInt(InterstitialCountKey) + 1);
}

bool AdsService::ShouldShowInterstitialAd() const {
    // No stamp at all lets the request through, unlike an unreadable one, which is replaced and
    // answers false.
    if (!Preferences::HasKey(FirstLaunchTimeKey)) {
        return true;
    }
    // Asked on every frame while an interstitial is due and declined, so it copies nothing.
    const std::optional<DateTime> firstLaunch = AdDates::ParseDateTime(Preferences::ViewString(FirstLaunchTimeKey));
    if (!firstLaunch) {
        // A damaged stamp counts as a first start now, which keeps the player's first day free of interstitials.
        Log::Warning("The preference {} is not a date; the first day starts again", FirstLaunchTimeKey);
        Preferences::SetString(FirstLaunchTimeKey, AdDates::FormatDateTime(DateTime::Now()));
        return false;
    }
    return DateTime::Now().SecondsSince(*firstLaunch) >= FirstDaySeconds;
}

bool AdsService::CheckRemainingAdsForToday() {
    const int count = Preferences::GetInt(InterstitialCountKey);
    const std::string today = AdDates::FormatDate(DateTime::Now());
    if (Preferences::GetString(DateKey) == today) {
        // The count is raised after each request, so 0 to 10 pass and 11 is refused until the day
        // changes.
        return count <= MostInterstitialsPerDay;
    }
    Preferences::SetString(DateKey, today);
    Preferences::SetInt(InterstitialCountKey, 0);
    return true;
}

// Not a plain query: calling it without then showing an advertisement uses up the cooldown.
bool AdsService::CanShowAd() {
    const double now = RealNow();
    if (now - LastAdShowTime < AdCooldown) {
        return false;
    }
    LastAdShowTime = static_cast<float>(now);
    _timeSinceLastIntersitional = 0;
    CurrentProlongationTime = 0;
    return true;
}

void AdsService::ResetAdTimer() {
    LastAdShowTime = static_cast<float>(RealNow());
    _timeSinceLastIntersitional = 0;
    CurrentProlongationTime = 0;
}

void AdsService::ResetInterstitial() {
    _timeSinceLastIntersitional = 0;
    HasInterstitial = false;
}

void AdsService::DecreasedCooldownTimer(float value) {
    // A running prolongation takes the whole cut. Otherwise the interval clock and the cooldown
    // stamp must move together, because the displayed time follows the first and CanShowAd the
    // second. With a stamp of 1000 and a value of 30, the cooldown ends at 1210 instead of 1240.
    if (HasProlongation) {
        CurrentProlongationTime -= value;
    } else {
        _timeSinceLastIntersitional += value;
        LastAdShowTime -= value;
    }
}

int AdsService::GetTimeToNextAd() const {
    // With the interval clock at 40, 200 s are left; a prolongation of 600 s makes that 800. The
    // cast drops the fraction, so 0.9 s reads as 0.
    const float untilInterval = AdCooldown - _timeSinceLastIntersitional;
    const float withProlongation = CurrentProlongationTime + untilInterval;
    if (withProlongation <= 0) {
        return 0;
    }
    return static_cast<int>(HasProlongation ? withProlongation : untilInterval);
}

void AdsService::CallProlongationAd() {
    if (!_rewardedAdView->IsReady()) {
        return;
    }
    HasProlongation = true;
    // Added to what is left, so 100 s become 700. The time is granted here, which is why the
    // request below carries no callback.
    CurrentProlongationTime += ProlongationCooldown;
    _rewardedAdView->TryShowReward(nullptr, ProlongationPlacement);
}

void AdsService::ShowRewardAdCallback(std::function<void()> callback, const std::string& placement) {
    BeforeAdShow.Fire(AdvertisementType::RewardedVideo);
    _rewardedAdView->TryShowReward(std::move(callback), placement);
    AfterAdShow.Fire(AdvertisementType::RewardedVideo);
    // Asks for the next advertisement straight away, so that a later request can find one loaded.
    UpdateRewardedAds();
}

void AdsService::UpdateRewardedAds() {
    // Memory is freed as it goes, so there is nothing to collect first.
    _rewardedAdView->LoadRewardedAd();
}

Task<> AdsService::PreloadRewardedOnce() {
    // Awake starts this without waiting for it; the load is held back until the main menu is up
    // and no scene is loading.
    co_await Until([this] { return _customSceneManager->IsMainMenu() && !_customSceneManager->IsLoading(); });
    UpdateRewardedAds();
}

void NoAdsTimeButton::Construct(Container& container) {
    container.Fill(_adsService);
}

void NoAdsTimeButton::Start() {
    // On a node without a Button the component does nothing.
    if (auto* button = GetNode().GetComponent<Button>()) {
        button->Clicked.Subscribe(this, [this] { _adsService->CallProlongationAd(); });
    }
}

}  // namespace plonx
