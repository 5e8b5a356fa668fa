#pragma once

#include "game/common/prelude.h"

namespace plonx {

class GDPRService;

/// Starts the advertisement layer once the player has accepted the privacy terms, with the key of the setting
/// "AdSdkKey" and the player's answer on personalised advertisements.
class AdSdkFacade final : public Component {
private:
    void Construct(Container& container) override;
    void Start() override;
    Task<> StartSdk();

    GDPRService* _gdprService = nullptr;
};

/// The unit ids and the key, from the settings. Empty ones do for the house advertisements.
struct AdUnits {
    static std::string SdkKey();
    static std::string Interstitial();
    static std::string Rewarded();
    static std::string Banner();
};

}  // namespace plonx
