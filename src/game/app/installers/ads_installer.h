#pragma once

#include "engine/injection/container.h"

namespace plonx {

class AdSdkFacade;
class AdsPopup;
class AdsService;
class GDPRService;
class InterstitialAdView;
class RewardedAdView;

/// Binds the player's consents and the application-wide advertisement services, made eagerly for the whole run.
struct AdsInstaller {
    GDPRService& _gdprService;
    AdSdkFacade& _adSdkFacade;
    InterstitialAdView& _interstitialAdView;
    RewardedAdView& _rewardedAdView;
    AdsService& _adsService;

    void Install(Container& container) const;
};

/// Binds what a location's interface shows about advertisements, for the scene's own services.
struct AdsUIInstaller {
    AdsPopup& _adsPopup;

    void Install(Container& container) const;
};

}  // namespace plonx
