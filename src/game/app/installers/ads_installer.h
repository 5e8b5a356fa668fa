#pragma once

#include "engine/injection/container.h"

namespace plonx {

class AdSdkFacade;
class AdsPopup;
class AdsService;
class FreeSkipItOfferService;
class GDPRService;
class ObjectLockService;
class InterstitialAdView;
class RewardedAdView;

/// Binds the player's consents and the application-wide advertisement services, made eagerly for the whole run.
struct AdsInstaller {
    GDPRService& _gdprService;
    AdSdkFacade& _adSdkFacade;
    InterstitialAdView& _interstitialAdView;
    RewardedAdView& _rewardedAdView;
    AdsService& _adsService;
    // Locked items and tickets.
    /// An instance of the template with both pack managers.
    Node& _packManagers;
    /// Has a `SkipItPopup` on its root.
    TemplatePtr _skipItPopup;
    FreeSkipItOfferService& _freeSkipItOfferService;
    ObjectLockService& _objectLockService;

    void Install(Container& container) const;

private:
    void InstallLocks(Container& container) const;
};

/// Binds what a location's interface shows about advertisements, for the scene's own services.
struct AdsUIInstaller {
    AdsPopup& _adsPopup;

    void Install(Container& container) const;
};

}  // namespace plonx
