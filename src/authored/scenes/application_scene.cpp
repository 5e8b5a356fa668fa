/*
 * Builds the persistent scene under a single root node, Application, and binds its services in the
 * scene's container. The components that an installer needs are mostly created inside its own
 * initialiser list, on the root or on child nodes, and its Install call then receives them.
 * Signals go in first, followed by the root systems, content rotation, the application's windows,
 * debugging, analytics and ads, with notifications and the tutorial last.
 */
#include "authored/scenes/application_scene.h"

#include "authored/ads/item_packs.h"
#include "authored/catalogue/effects/stains.h"
#include "authored/locations/packaged_presets.h"
#include "authored/scenarios/scenario_packs.h"
#include "authored/scenarios/scenario_screens.h"
#include "authored/screens/ads/ticket_screens.h"
#include "authored/screens/application_windows.h"
#include "authored/screens/debug/debug_console_screen.h"
#include "authored/tutorial/tutorial_hud.h"
#include "authored/tutorial/tutorial_windows.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/ads/sdk/ad_sdk_facade.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/ads/sdk/rewarded_ad_view.h"
#include "game/ads/service/ads_service.h"
#include "game/ads/tickets/free_skip_it_offer_service.h"
#include "game/app/installers/ads_installer.h"
#include "game/app/installers/analytics_installer.h"
#include "game/app/installers/content_rotation_installer.h"
#include "game/app/installers/debug_options_initialize_service.h"
#include "game/app/installers/root_systems_installer.h"
#include "game/app/installers/signals_installer.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/routines/coroutine_manager.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/windows/windows_provider.h"
#include "game/services/consent/gdpr_service.h"
#include "game/services/notifications/notification_service.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"

namespace plonx {
namespace {

// The pack is set before the reference is returned, so the service already has its offer when
// AdsInstaller receives it.
AdsSpecialOfferService& AddSpecialOfferService(Node& ads) {
    auto& service = ads.AddChild("AdsSpecialOfferService").AddComponent<AdsSpecialOfferService>();
    service.OfferPackContainer = ShippedItemPacks().SpecialOfferPack;
    return service;
}

}  // namespace

void BuildApplicationScene(Scene& scene) {
    Container& services = scene.Services();
    Node& root = scene.AddRoot("Application");

    SignalsInstaller().Install(services);
    UiSignalsInstaller().Install(services);
    // Members are initialised in the order written, so the four components are on the root before
    // AddDecalsService works on that same node, and all of this is done before Install is called.
    RootSystemsInstaller{
        ._coroutineManager = root.AddComponent<CoroutineManager>(),
        ._customSceneManager = root.AddComponent<CustomSceneManager>(),
        ._inputManager = root.AddComponent<InputManager>(),
        ._windowsProvider = root.AddComponent<WindowsProvider>(),
        ._decalsService = AddDecalsService(root),
        ._presetDataLibrary = PackagedPresets(),
        ._modStoreUiData = ScenarioWindows(),
    }
        .Install(services);
    ContentRotationInstaller{ScenarioPacks()}.Install(services);
    BuildApplicationWindows(root.AddChild("ApplicationWindows"));
    DebugOptionsInitializeService{ColliderLineTemplate()}.Install(services);
    BuildDebugConsole(root);
    AnalyticsInstaller{AnalyticsSdks::Current()}.Install(services);
    Node& ads = root.AddChild("Ads");
    // Created ahead of the installer, unlike its neighbours, so that the interval is in place
    // before AdsInstaller takes the service.
    AdsService& adsService = ads.AddChild("AdsService").AddComponent<AdsService>();
    // An interstitial becomes due after four minutes of play, as the cooldown allows one.
    adsService._intersitionalIntervalSeconds = 240;
    // The initialisers run from top to bottom, which fixes the order of the nodes under Ads. The
    // pack managers are instantiated through the container at that point, so they can count on
    // what the earlier installers bound, but not yet on what this one adds. Consent hangs from the
    // root rather than from Ads.
    AdsInstaller{
        ._gdprService = root.AddChild("Consent").AddComponent<GDPRService>(),
        ._adSdkFacade = ads.AddChild("AdSdkFacade").AddComponent<AdSdkFacade>(),
        ._interstitialAdView = ads.AddChild("InterstitialAdView").AddComponent<InterstitialAdView>(),
        ._rewardedAdView = ads.AddChild("RewardedAdView").AddComponent<RewardedAdView>(),
        ._adsService = adsService,
        ._packManagers = services.Instantiate(PackManagersTemplate(), {.Parent = &ads}),
        ._skipItPopup = SkipItPopupTemplate(),
        ._freeSkipItOfferService = ads.AddChild("FreeSkipItOfferService").AddComponent<FreeSkipItOfferService>(),
        ._objectLockService = ads.AddChild("ObjectLockService").AddComponent<ObjectLockService>(),
        ._adsSpecialOfferService = AddSpecialOfferService(ads),
    }
        .Install(services);
    // Bound as an instance because the component already exists on its node. The hand, factory and
    // window tutorial services below are bound by type instead, and the hand service is given its
    // template.
    services.BindInstance(root.AddChild("NotificationService").AddComponent<NotificationService>()).Eager();
    services.Bind<HandTutorialService>(tutorial::HandTemplate());
    services.BindShared(tutorial::TutorialWindows());
    services.Bind<UITutorialTutorialFactory>();
    services.Bind<WindowTutorialService>();
}

}  // namespace plonx
