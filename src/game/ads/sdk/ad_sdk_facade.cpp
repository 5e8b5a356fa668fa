/*
 * Waits in a coroutine for the privacy terms, then configures and starts the advertisement layer;
 * the unit ids come from the settings file on each request. The views poll the layer's initialised
 * state before their first load, so nothing is loaded until this has run.
 */
#include "game/ads/sdk/ad_sdk_facade.h"

#include "engine/injection/container.h"
#include "engine/platform/ad_sdk.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_file.h"
#include "game/services/consent/gdpr_service.h"

namespace plonx {

std::string AdUnits::SdkKey() {
    return SettingsFile::Get("AdSdkKey");
}

std::string AdUnits::Interstitial() {
    return SettingsFile::Get("AdInterstitialUnit");
}

std::string AdUnits::Rewarded() {
    return SettingsFile::Get("AdRewardedUnit");
}

std::string AdUnits::Banner() {
    return SettingsFile::Get("AdBannerUnit");
}

void AdSdkFacade::Construct(Container& container) {
    container.Fill(_gdprService);
}

void AdSdkFacade::Start() {
    StartSdk();
}

Task<> AdSdkFacade::StartSdk() {
    co_await Until([this] { return _gdprService->PrivacyAccepted(); });
    AdSdk& sdk = Platform::Ads();
    // Subscribed ahead of Initialize, so the event is caught even if it fires within that call.
    // The consent answer is also set first, so the layer starts with it.
    sdk.OnSdkInitialized.Subscribe(this, [] { Log::Info("The advertisement layer is initialised"); });
    Log::Info("Starting the advertisement layer");
    sdk.SetSdkKey(AdUnits::SdkKey());
    sdk.SetIsAgeRestrictedUser(false);
    sdk.SetHasUserConsent(_gdprService->PersonalAds());
    sdk.Initialize();
}

}  // namespace plonx
