#pragma once

#include <functional>
#include <string>

#include "game/common/prelude.h"
#include "game/common/scene_switcher.h"

namespace plonx {

class RewardedAdView;

enum class AdvertisementType : std::int32_t {
    None = 0,
    RewardedVideo = 1,
    Interstitial = 2,
};

/// The one place that decides whether an interstitial may be shown now, and through which rewarded advertisements
/// are asked for. It keeps the pacing of interstitials: an interval of play time after which one is due, at least
/// 240 s of real time between two, none in the first 24 hours after the first start, and at most 11 requests a day.
/// A rewarded advertisement watched for "rv_prolongtimewithoutinterstitials" buys time without them (a prolongation).
///
/// The interval clock and the prolongation run on unscaled frame time and stand still in the main menu, during a
/// scene swap and on a frame longer than 0.5 s; the cooldown counts real time regardless.
class AdsService final : public Component {
public:
    /// The least real time between two interstitials, and the base of `GetTimeToNextAd`.
    static constexpr float AdCooldown = 240;
    static constexpr const char* InterstitialPlacement = "Intersitional in game placement";
    static constexpr const char* ProlongationPlacement = "rv_prolongtimewithoutinterstitials";
    static constexpr const char* FirstLaunchTimeKey = "FirstLaunchTime";
    static constexpr const char* InterstitialCountKey = "Interstitional Count";
    static constexpr const char* DateKey = "Date";

    /// Seconds without interstitials that one prolongation adds.
    float ProlongationCooldown = 600;
    /// Unscaled play time after which an interstitial becomes due.
    float _intersitionalIntervalSeconds = 10;
    /// The interval clock: unscaled play time since the interval was last reset.
    float _timeSinceLastIntersitional = 0;

    /// Seconds of prolongation left.
    float CurrentProlongationTime = 0;
    /// Real time since the start of the run at which the cooldown last restarted.
    float LastAdShowTime = 0;

    /// Raised just before an interstitial that passed every rule, or any rewarded advertisement, is asked for.
    Event<AdvertisementType> BeforeAdShow;
    /// Raised as soon as the request has returned, long before the advertisement closes.
    Event<AdvertisementType> AfterAdShow;

    /// An interstitial is due: the interval clock has passed the interval.
    bool HasInterstitial = false;
    /// A prolongation is running.
    bool HasProlongation = false;
    /// Both clocks stand still. Set and cleared by the prolongation popup.
    bool HasStoppedTimer = false;

    /// Asks for an interstitial if the first day, the daily cap and the cooldown all allow one. It does not look at
    /// `HasInterstitial` or `HasProlongation`, and its caller never learns whether one was shown.
    void CallInterstitial();
    /// False in the first 24 hours after the first start.
    bool ShouldShowInterstitialAd() const;
    /// The daily cap. A new local day stores the day and a count of 0 first.
    bool CheckRemainingAdsForToday();
    /// The cooldown. When it has passed it restarts, and the interval clock and the prolongation go to 0.
    bool CanShowAd();
    /// An interstitial has closed: the cooldown restarts, and the interval clock and the prolongation go to 0.
    void ResetAdTimer();
    /// The interval clock goes to 0 and nothing is due.
    void ResetInterstitial();
    /// Brings the next interstitial this many seconds nearer.
    void DecreasedCooldownTimer(float value);
    /// Whole seconds until the next interstitial, measured against `AdCooldown`.
    int GetTimeToNextAd() const;
    /// Plays a rewarded advertisement for a prolongation, if one is ready; the time is granted as it starts.
    void CallProlongationAd();
    /// Plays a rewarded advertisement; `callback` runs only once the player has earned the reward. A request that
    /// can show nothing reports why through `RewardedAdView::OnRewardShowFailed`, and never runs the callback.
    /// `placement` names the place of the request for analytics.
    void ShowRewardAdCallback(std::function<void()> callback, const std::string& placement);
    /// Collects garbage, then has a rewarded advertisement loaded if none is ready.
    void UpdateRewardedAds();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    Task<> PreloadRewardedOnce();
    double RealNow() const;

    ISceneSwitcher* _customSceneManager = nullptr;
    RewardedAdView* _rewardedAdView = nullptr;
    /// The real time of the previous update, by which a long frame is told apart.
    double _previousFrameTime = -1;
};

/// Buys a prolongation when pressed.
class NoAdsTimeButton final : public Component {
private:
    void Construct(Container& container) override;
    void Start() override;

    AdsService* _adsService = nullptr;
};

}  // namespace plonx
