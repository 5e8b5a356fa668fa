/*
 * Stores the player's answers on privacy terms and personal advertisements, and passes them to
 * analytics and the advertisement layer. Awake looks up the country in the background. Start
 * begins the frame-rate reports, sets up analytics with the stored answer, and leaves a task
 * waiting for acceptance that announces the stored choices. After that, focus changes are logged
 * as starts and ends of the app.
 */
#include "game/services/consent/gdpr_service.h"

#include "engine/net/http.h"
#include "engine/platform/ad_sdk.h"
#include "engine/platform/platform.h"
#include "engine/storage/json.h"
#include "engine/storage/settings_file.h"
#include "game/common/utilities/player_prefs_extensions.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/sdks/analytics_sdks.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"

namespace plonx {
namespace {

constexpr const char* PrivacyAcceptedKey = "PrivacyAccepted";
constexpr const char* PersonalAdsKey = "PersonalAds";
constexpr const char* TutorialEndedKey = "TUTORIALENDEDKEY";

}  // namespace

std::string GDPRService::GeolocationAddress() {
    std::string address = SettingsFile::Get("GeolocationAddress");
    // Trailing slashes go, so that the request path can be appended without doubling them:
    // "host//" becomes "host". For an empty text or one of slashes alone the search gives npos,
    // npos + 1 wraps to 0, and the result is empty.
    address.erase(address.find_last_not_of('/') + 1);
    return address;
}

bool GDPRService::PrivacyAccepted() const {
    return PlayerPrefsExtensions::GetBool(PrivacyAcceptedKey);
}

void GDPRService::SetPrivacyAccepted(bool value) {
    PlayerPrefsExtensions::SetBool(PrivacyAcceptedKey, value);
    AnalyticsManager::SetConsentStatus(value);
    VMREventsHelper::SendTouAccept(value);
}

bool GDPRService::PersonalAds() const {
    return PlayerPrefsExtensions::GetBool(PersonalAdsKey);
}

void GDPRService::SetPersonalAds(bool value) {
    PlayerPrefsExtensions::SetBool(PersonalAdsKey, value);
    // The advertisement layer hears of the answer only once the terms have been accepted.
    if (PrivacyAccepted()) {
        Platform::Ads().SetHasUserConsent(value);
    }
    VMREventsHelper::SendAdConsentChange(!value);
}

bool GDPRService::TutorialEnded() const {
    return PlayerPrefsExtensions::GetBool(TutorialEndedKey);
}

void GDPRService::SetTutorialEnded(bool value) {
    PlayerPrefsExtensions::SetBool(TutorialEndedKey, value);
}

void GDPRService::GdprAccpted() {
    // On a first acceptance the terms are not yet accepted at this point, so this call does not
    // reach the advertisement layer. The next line sets the flag that ApplyConsentOnceAccepted
    // waits for, and that task then announces the choice again, this time to the advertisement
    // layer too.
    SetPersonalAds(true);
    SetPrivacyAccepted(true);
}

std::optional<GDPRService::LocationInfo> GDPRService::LocationInfo::Parse(const std::string& text) {
    try {
        const Json answer = Json::Parse(text);
        const Json* country = answer.Find("country");
        // A missing country, or one that is not a string, gives an empty name and still counts as
        // an answer. Text that is not JSON gives nullopt.
        return LocationInfo{country && country->IsString() ? country->AsString() : ""};
    } catch (const JsonError& error) {
        Log::Warning("The geolocation service's answer is not JSON: {}", error.what());
        return std::nullopt;
    }
}

void GDPRService::Awake() {
    DetectCountry();
}

void GDPRService::Start() {
    ReportFrameRate();
    // Analytics is set up before the focus handler below can log the start of the app.
    InitializeAnalytic();
    ApplyConsentOnceAccepted();

    Platform::OnFocusChanged().Subscribe(this, &GDPRService::OnApplicationFocus);
    // The window gained its focus before this service existed.
    if (Platform::HasFocus()) {
        OnApplicationFocus(true);
    }
}

void GDPRService::InitializeAnalytic() {
    ISocialSdk& social = *AnalyticsSdks::Current().Social;
    if (!social.IsInitialized()) {
        Log::Info("Initialising the social SDK");
        // The callback is tied to no service object, so it does not depend on this one still
        // existing when it runs.
        social.Initialize(OnSocialSdkInitialized);
    }
    AnalyticsManager::SetConsentStatus(PrivacyAccepted());
    AnalyticsManager::Init(PrivacyAccepted());
}

void GDPRService::OnSocialSdkInitialized() {
    Log::Info("The social SDK is initialised");
}

void GDPRService::OnApplicationFocus(bool focused) {
    if (focused) {
        AnalyticsManager::LogStartApp(static_cast<float>(Time::Now()));
    } else {
        AnalyticsManager::LogEndApp();
    }
}

Task<> GDPRService::DetectCountry() {
    // Without a configured address no request is made and this result stands.
    const char* result = "NotConfigured";
    try {
        if (const std::string address = GeolocationAddress(); !address.empty()) {
            HttpRequest request;
            request.Url = address + "/json/";
            const HttpResponse response = co_await Http::Send(request);
            response.RequireSuccess();
            const auto info = LocationInfo::Parse(response.Body);
            if (info) {
                Log::Info("Location info {}", info->country);
                // The name must match exactly; an empty or differently written one leaves the flag
                // false.
                _isUsa = info->country == "United States";
            }
            result = info ? "Success" : "DataProcessingError";
        }
    } catch (const HttpError& error) {
        // An error with status 0 is taken as a failed connection, and one with a status such as
        // 404 as a refusal by the server.
        result = error.Status == 0 ? "ConnectionError" : "ProtocolError";
    }
    // Set after a failed request or a missing address too, so it means that the attempt is over,
    // not that the country is known.
    _isCountryDetectionFinished = true;
    Log::Info("Location result {0}", result);
}

Task<> GDPRService::ApplyConsentOnceAccepted() {
    co_await Until([this] { return PrivacyAccepted(); });
    // The stored choice is announced again as it is: a refusal must outlast a restart.
    SetPersonalAds(PersonalAds());
    SetPrivacyAccepted(true);
}

Task<> GDPRService::ReportFrameRate() {
    for (;;) {
        co_await Seconds(_fpsInterval);
        // This is the rate of a single frame, not an average over the interval: a frame of 0.0167
        // seconds gives 59.9, rounded to 60. A frame time of zero gives infinity, which SendFPS
        // can take.
        VMREventsHelper::SendFPS(std::nearbyint(1 / Time::UnscaledDelta()));
    }
}

}  // namespace plonx
