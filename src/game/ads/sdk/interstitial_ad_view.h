#pragma once

#include <string>

#include "engine/platform/ad_sdk.h"
#include "game/common/prelude.h"

namespace plonx {

/// Keeps one interstitial loaded, shows it on request and reports what happens to analytics.
class InterstitialAdView final : public Component {
public:
    /// Raised after an interstitial has closed.
    static Event<>& OnInterstitialHide();

    /// Shows the loaded interstitial. With none ready, or the layer not started, it logs a failed watch, shows
    /// nothing, and has one loaded.
    static void ShowInterstitial(const std::string& placement);
    /// Has the interstitial unit loaded if the layer has started and none is ready.
    void LoadInterstitial();

    /// Consecutive failed loads since the last one that succeeded.
    int RetryAttempt() const { return _retryAttempt; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> FirstLoad();
    Task<> RetryLoad(float delay);

    void OnLoaded(const std::string& unitId, const AdInfo& info);
    void OnLoadFailed(const std::string& unitId, const AdError& error);
    void OnDisplayed(const std::string& unitId, const AdInfo& info);
    void OnDisplayFailed(const std::string& unitId, const AdError& error, const AdInfo& info);
    void OnClicked(const std::string& unitId, const AdInfo& info);
    void OnHidden(const std::string& unitId, const AdInfo& info);

    std::string _interstitionalId;
    int _retryAttempt = 0;
};

/// The delay before the next try after this many failed loads in a row: 2, 4, 8, 16, 32, then 64 seconds.
float AdRetryDelay(int attempt);

}  // namespace plonx
