#include "game/app/installers/ads_installer.h"

#include "game/ads/popups/ads_popup.h"
#include "game/ads/sdk/ad_sdk_facade.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/ads/sdk/rewarded_ad_view.h"
#include "game/ads/service/ads_service.h"
#include "game/services/consent/gdpr_service.h"

namespace plonx {

void AdsInstaller::Install(Container& container) const {
    container.BindInstance(_gdprService).Eager();
    // The views come before the service, which takes the rewarded one.
    container.BindInstance(_adSdkFacade).Eager();
    container.BindInstance(_interstitialAdView).Eager();
    container.BindInstance(_rewardedAdView).Eager();
    container.BindInstance(_adsService).Eager();
}

void AdsUIInstaller::Install(Container& container) const {
    container.BindInstance(_adsPopup).Eager();
}

}  // namespace plonx
