#pragma once

#include <optional>
#include <string>

#include "game/common/prelude.h"

namespace plonx {

/// Keeps the player's consents and whether the tutorial has ended. It also starts analytics, reports focus and the
/// frame rate, and looks up the player's country.
class GDPRService final : public Component {
public:
    /// Seconds of game time between two reports of the frame rate.
    float _fpsInterval = 60;

    /// The root address of the geolocation service, from the settings. While it is empty nothing is asked.
    static std::string GeolocationAddress();

    bool PrivacyAccepted() const;
    void SetPrivacyAccepted(bool value);
    bool PersonalAds() const;
    void SetPersonalAds(bool value);
    bool TutorialEnded() const;
    void SetTutorialEnded(bool value);

    /// Gives both consents, as the popup's OK does.
    void GdprAccpted();

    /// True once the country lookup has ended, however it went.
    bool IsCountryDetectedionFinished() const { return _isCountryDetectionFinished; }
    /// True unless the lookup has succeeded without naming the United States.
    bool IsUsa() const { return _isUsa; }

private:
    /// The answer of the geolocation service.
    struct LocationInfo {
        std::string country;

        /// Empty, with a log line, when the text is not JSON.
        static std::optional<LocationInfo> Parse(const std::string& text);
    };

    void Awake() override;
    void Start() override;

    void InitializeAnalytic();
    static void OnSocialSdkInitialized();
    void OnApplicationFocus(bool focused);
    Task<> DetectCountry();
    Task<> ApplyConsentOnceAccepted();
    Task<> ReportFrameRate();

    bool _isCountryDetectionFinished = false;
    bool _isUsa = true;
};

}  // namespace plonx
