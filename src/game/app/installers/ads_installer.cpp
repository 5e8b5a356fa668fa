/*
 * Registers the advertisement services at different scopes. The application-wide installer binds
 * consents, views, the service, and then locks and tickets, in an order that matters where noted.
 * The others add a location's popup and choose, for a sandbox or a scenario, which implementations
 * stand behind the shared locker and interstitial interfaces. The bound instances come from
 * outside by reference, so the installers own none of them.
 */
#include "game/app/installers/ads_installer.h"

#include "game/ads/ingame/ad_in_game_controller.h"
#include "game/ads/ingame/ad_tutorial_locker.h"
#include "game/ads/ingame/interstitial_controller.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/ads/popups/ads_popup.h"
#include "game/ads/sdk/ad_sdk_facade.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/ads/sdk/rewarded_ad_view.h"
#include "game/ads/service/ads_service.h"
#include "game/ads/tickets/free_skip_it_offer_service.h"
#include "game/ads/tickets/skip_it_popup.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/services/consent/gdpr_service.h"

namespace plonx {

void AdsInstaller::Install(Container& container) const {
    container.BindInstance(_gdprService).Eager();
    // The views come before the service, which takes the rewarded one.
    container.BindInstance(_adSdkFacade).Eager();
    container.BindInstance(_interstitialAdView).Eager();
    container.BindInstance(_rewardedAdView).Eager();
    container.BindInstance(_adsService).Eager();
    InstallLocks(container);
}

void AdsInstaller::InstallLocks(Container& container) const {
    // The rewarded manager comes first, so that its lock is the one reported for an item that both hold.
    container.BindInstance(_packManagers.RequireComponent<RewardedVideoLockedObjectsPackManager>())
        .As<AbstractAdsLockedObjectsPackManager>()
        .Eager();
    // Both managers are bound under the same abstract type, so code that works with locks need not
    // know which kind it has.
    container.BindInstance(_packManagers.RequireComponent<OneTimeOfferLockedObjectsPackManager>())
        .As<AbstractAdsLockedObjectsPackManager>()
        .Eager();
    container.Bind<SkipItProvider>();
    // The factory is given the popup's template as an argument, not a finished popup.
    container.Bind<SkipItPopupFactory>(_skipItPopup);
    container.BindInstance(_freeSkipItOfferService).Eager();
    container.BindInstance(_objectLockService).Eager();
    container.BindInstance(_adsSpecialOfferService).Eager();
}

void AdsUIInstaller::Install(Container& container) const {
    // Only the popup is bound here; the services behind it belong to the application-wide
    // installer.
    container.BindInstance(_adsPopup).Eager();
}

void SandboxLockInstaller::Install(Container& container) const {
    container.Bind<SandboxAdvertisementLocker>().As<AdTutorialLocker>();
    // Either branch binds exactly one InterstitialController, so a class that asks for it gets one
    // whatever the flag says. With the flag off it gets the empty one, and no caller has to test
    // the flag.
    if (_hasInteraption) {
        container.Bind<SandboxInterstitialController>().As<InterstitialController>();
    } else {
        container.Bind<EmptyInterstitial>().As<InterstitialController>();
    }
    container.Bind<AdTutorialLockerService>();
    container.Bind<AdInGameController>().Eager();
}

void ScenarioLockInstaller::Install(Container& container) const {
    // Only the locker is bound. The in-game controller, the interstitial controller and the locker
    // service of a sandbox have no counterpart here, so a scenario's code can't count on this
    // installer for them.
    container.Bind<EmptyLocker>().As<AdTutorialLocker>();
}

}  // namespace plonx
