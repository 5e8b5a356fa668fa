#pragma once

#include "engine/injection/container.h"

namespace plonx {

class AdSdkFacade;
class AdsPopup;
class AdsService;
class AdsSpecialOfferService;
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
    // Special offers.
    AdsSpecialOfferService& _adsSpecialOfferService;

    void Install(Container& container) const;

private:
    void InstallLocks(Container& container) const;
};

/// Binds what a location's interface shows about advertisements, for the scene's own services.
struct AdsUIInstaller {
    AdsPopup& _adsPopup;

    void Install(Container& container) const;
};

/// Binds the advertisements of a sandbox: the onboarding's lock on them, the in-game controller, and what a due
/// interstitial does there, which is nothing unless `_hasInteraption` is set.
struct SandboxLockInstaller {
    bool _hasInteraption = true;

    void Install(Container& container) const;
};

/// A scenario level shows no banner and counts down to nothing: its interstitials come from the scenario's flow.
struct ScenarioLockInstaller {
    void Install(Container& container) const;
};

}  // namespace plonx
