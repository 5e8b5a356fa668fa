#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

/// What an advertisement network says about one advertisement.
struct AdInfo {
    std::string AdUnitId;
    std::string NetworkName;
    /// What the advertisement earned, in `RevenueCurrency`.
    double Revenue = 0;
    std::string RevenueCurrency;
};

/// Why a load or a show failed.
struct AdError {
    int Code = 0;
    std::string Message;
};

/// What a rewarded advertisement grants once it has been watched to its end.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

/// The callbacks of one kind of full-screen unit. Each brings the unit id first. All arrive on the main thread.
struct FullScreenAdEvents {
    Event<const std::string&, const AdInfo&> OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;
    Event<const std::string&, const AdInfo&> OnDisplayed;
    Event<const std::string&, const AdError&, const AdInfo&> OnDisplayFailed;
    Event<const std::string&, const AdInfo&> OnClicked;
    Event<const std::string&, const AdInfo&> OnHidden;
    Event<const std::string&, const AdInfo&> OnRevenuePaid;
};

struct RewardedAdEvents : FullScreenAdEvents {
    Event<const std::string&, const AdReward&, const AdInfo&> OnRewardReceived;
};

/// Where a banner is drawn.
enum class BannerPosition { TopCenter, BottomCenter };

/// The advertisement mediation layer of the machine, reached through `Platform::Ads()`. Units are named by their
/// ids; each kind of unit has its own operations and callbacks.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    /// Whether the player allows advertisements chosen for them. May change at any time.
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Starts the layer once; `OnSdkInitialized` follows when it is ready. A load asked before then waits for it.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    Event<> OnSdkInitialized;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    /// Shows the loaded interstitial; with none loaded the show fails through `OnDisplayFailed`.
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    FullScreenAdEvents Interstitial;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;
    RewardedAdEvents Rewarded;

    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    /// Opens a panel that tells the state of the layer and of each unit; a press on it closes it.
    virtual void ShowMediationDebugger() = 0;
};

/// Something that a finger can press on what the layer draws over the game.
struct AdControl {
    std::string Name;
    std::string Text;
    /// In screen pixels from the bottom left.
    Rect Area;
};

/// The layer of this machine: house advertisements of the game's own art, with no network behind them.
///
/// It initialises on the frame after `Initialize`. A load takes the setting "AdLoadSeconds" of real time (1 by
/// default); it fails with "No fill" when "AdFill" is "none" and with "No network" while the machine is offline, and
/// a loaded advertisement stays ready offline. A shown advertisement is a poster over everything, with an "AD" mark
/// and its seconds left: an interstitial for "AdInterstitialSeconds" (5) before it can be closed, a rewarded one for
/// "AdRewardedSeconds" (15), closable at once but rewarding only at its end; a time that is not from 0 to a day is
/// taken for its default. A press on the poster is a click. While a
/// poster or the debug panel is up the game is held: no phase of its frames runs, its sound is paused, and the input
/// is the poster's. The callbacks of a show arrive after the close, one on each game frame.
class HouseAdSdk final : public AdSdk, public Object {
public:
    HouseAdSdk();
    ~HouseAdSdk() override;

    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void SetIsAgeRestrictedUser(bool restricted) override { _ageRestricted = restricted; }
    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string& unitId) const override;
    void ShowInterstitial(const std::string& unitId) override;

    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string& unitId) const override;
    void ShowRewardedAd(const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void DestroyBanner(const std::string& unitId) override;

    void ShowMediationDebugger() override;

    // What a script or a test may see of it.

    bool HasUserConsent() const { return _hasUserConsent; }
    /// Whether a poster or the debug panel holds the game.
    bool IsShowing() const;
    /// Whether a banner is up, and where it lies in screen pixels from the bottom left.
    bool HasBanner() const { return !_bannerUnit.empty(); }
    Rect BannerArea() const;
    /// What a finger can press now: the close button of a poster, the poster itself, the debug panel.
    std::vector<AdControl> Controls() const;
    /// The lines of the debug panel.
    std::vector<std::string> StateLines() const;
    /// Every text drawn over the game now, as drawn.
    std::vector<std::string> VisibleTexts() const;

private:
    enum class Kind { Interstitial, Rewarded };
    enum class UnitState { Empty, Waiting, Loading, Ready };
    struct Unit {
        Kind Of = Kind::Interstitial;
        std::string Id;
        UnitState State = UnitState::Empty;
        double ReadyAt = 0;
        int Poster = 0;
    };
    struct Showing;
    struct BannerText;

    Unit& UnitOf(Kind kind, const std::string& unitId);
    const Unit* FindUnit(Kind kind, const std::string& unitId) const;
    void Load(Kind kind, const std::string& unitId);
    void Show(Kind kind, const std::string& unitId);
    void BeginFrame();
    void HeldFrame(float seconds);
    void Close();
    void Draw(class DrawList& list);
    std::string TimerText() const;
    FullScreenAdEvents& EventsOf(Kind kind);

    std::string _sdkKey;
    bool _ageRestricted = false;
    bool _hasUserConsent = false;
    bool _initializing = false;
    bool _initialized = false;
    bool _debuggerShown = false;
    bool _soundWasPaused = false;
    int _nextPoster = 0;
    std::vector<Unit> _units;
    std::string _bannerUnit;
    std::unique_ptr<Showing> _showing;
    std::unique_ptr<BannerText> _bannerText;
    /// Callbacks of a closed show, one for each game frame.
    std::deque<std::function<void()>> _pending;
};

}  // namespace engine
