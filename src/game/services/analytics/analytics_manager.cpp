/*
 * Turns each game action into events and spreads them over the attribution, design-event,
 * crash-reporting and VMR receivers. Most operations build a key and parameters and end in
 * SendEvent, which either stores the event in the offline queue or passes it on at once. Calls to
 * VMREventsHelper, first-time steps and an operation's own design events bypass that queue. The
 * queue and the crash-reporting flag live in one per-run Hub, and Init opens the queue before it
 * starts the receivers.
 */
#include "game/services/analytics/analytics_manager.h"

#include <algorithm>
#include <atomic>

#include "engine/core/text.h"
#include "game/common/consts.h"
#include "game/common/prelude.h"
#include "game/scenarios/scenario_type.h"
#include "game/services/analytics/analytics_counters.h"
#include "game/services/analytics/analytics_first_time.h"
#include "game/services/analytics/attribution_analytics.h"
#include "game/services/analytics/offline_event_queue.h"
#include "game/services/analytics/sdks/analytics_sdks.h"
#include "game/services/analytics/vmr/vmr_analytics_manager.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"

namespace plonx {
namespace {

// Names the true passed as skipDesignEvent, for operations that send a differently shaped design
// event themselves.
constexpr bool NoDesignEvent = true;

AnalyticsSdks& Sdks() {
    return AnalyticsSdks::Current();
}

/// What the hub keeps for one run.
struct Hub {
    // The callback leads back to SendEvent, so an event handed over by the queue fans out in the
    // same way as a new one.
    OfflineEventQueue Queue{AnalyticsManager::REGISTER_NAME,
                            [](const std::string& key, const AnalyticsParameters& parameters) {
                                AnalyticsManager::SendEvent(key, parameters);
                            }};
    /// Shared with the crash service, which sets it from a thread of its own.
    std::shared_ptr<std::atomic<bool>> CrashAnalyticsStarted = std::make_shared<std::atomic<bool>>(false);
};

std::string TwoDecimals(float value) {
    return fmt::format("{:.2f}", value);
}

void StartCrashAnalytics() {
    ICrashReportingSdk& sdk = *Sdks().CrashReporting;
    // The callback holds its own share of the flag, so it needs no access to the Hub from another
    // thread and the flag outlives the Hub if the answer comes late.
    sdk.CheckDependencies([&sdk, started = PerRun<Hub>().CrashAnalyticsStarted](int status) {
        // On failure the flag stays false and events for this receiver keep waiting; the other
        // receivers do not depend on it.
        if (status != ICrashReportingSdk::Available) {
            Log::Error("The crash-reporting service could not resolve its dependencies: status {}", status);
            return;
        }
        sdk.SetReportUncaughtExceptionsAsFatal(false);
        *started = true;
    });
}

// The key and parameters are copies, because the wait can outlast the SendEvent call that started
// it.
Task<> LogCrashAnalyticsEvent(Owner, std::string key, AnalyticsParameters parameters) {
    co_await Until([] { return PerRun<Hub>().CrashAnalyticsStarted->load(); });
    Sdks().CrashReporting->LogEvent(key, parameters);
}

// Adds a second event that carries the location in its name: "start_scene" with location_id "city"
// also goes out as "start_scene_city". Only the attribution receiver gets the parameters with it.
// Any other key, or a missing location, adds nothing.
void PushUnicAnalyticSceneLoadEvent(const std::string& key, const AnalyticsParameters& parameters) {
    const auto location = std::ranges::find(parameters, "location_id", &AnalyticsParameters::value_type::first);
    if (key != "start_scene" || location == parameters.end()) {
        return;
    }
    const std::string name = key + "_" + location->second;
    Sdks().Attribution->SendEvent(name, parameters);
    Sdks().DesignEvents->SendDesignEvent(name, std::nullopt);
    Sdks().CrashReporting->LogEvent(name, {});
}

// A design event carries one number, so the first "time" or "count" parameter that parses becomes
// its value and its name joins the key. "game_run" with a time of "3.25" is sent as
// "game_run:time" with 3.25. If none parses, the bare key goes out without a value.
void PushDesignEvent(const std::string& key, const AnalyticsParameters& parameters) {
    for (const auto& [name, text] : parameters) {
        const auto value = name == "time" || name == "count" ? ParseNumber<float>(text) : std::nullopt;
        if (value) {
            Sdks().DesignEvents->SendDesignEvent(key + ":" + name, value);
            return;
        }
    }
    Sdks().DesignEvents->SendDesignEvent(key, std::nullopt);
}

/// A design event of an operation's own. It does not wait for the network.
void SendOwnDesignEvent(const std::string& name, std::optional<int> value = std::nullopt) {
    // These events are not queued, so one sent before the receiver is initialized is dropped.
    if (Sdks().DesignEvents->IsInitialized()) {
        Sdks().DesignEvents->SendDesignEvent(name, value);
    }
}

}  // namespace

// The queue is opened and the receivers are started before the closing "launch" event. The privacy
// answer only affects the launch-opened event, where it is passed inverted.
void AnalyticsManager::Init(bool privacyAccepted) {
    PerRun<Hub>().Queue.Open();
    Sdks().DesignEvents->Initialize();
    VMREventsHelper::Initialize();
    VMREventsHelper::SendLaunchOpened(!privacyAccepted);
    VMREventsHelper::SendGameStart(static_cast<float>(Time::UnscaledNow()));
    StartCrashAnalytics();
    AttributionAnalytics::Init();
    LogCustom("launch");
}

void AnalyticsManager::SetConsentStatus(bool consent) {
    // The two receivers take opposite senses: refusing consent turns anonymizing on and submission
    // off.
    Sdks().Attribution->AnonymizeUser(!consent);
    Sdks().DesignEvents->SetSubmissionEnabled(consent);
}

void AnalyticsManager::SendEvent(const std::string& key, const AnalyticsParameters& parameters, bool skipDesignEvent) {
    OfflineEventQueue& queue = PerRun<Hub>().Queue;
    if (!queue.CanSend()) {
        // The event is only stored here. Returning at once keeps it from reaching some receivers
        // now and all of them again later.
        queue.Append(key, parameters);
        return;
    }
    PushUnicAnalyticSceneLoadEvent(key, parameters);
    Sdks().Attribution->SendEvent(key, parameters);
    if (!skipDesignEvent) {
        PushDesignEvent(key, parameters);
    }
    // Crash reporting starts asynchronously, so its copy waits in a task of its own instead of
    // holding up the others. It is sent whether or not the design event was skipped.
    LogCrashAnalyticsEvent(RunOwner(), key, parameters);
}

void AnalyticsManager::LogCustom(const std::string& key, const AnalyticsParameters& parameters) {
    SendEvent(key, parameters);
}

void AnalyticsManager::LogCustom(const std::string& key) {
    // "value" is not a name that PushDesignEvent looks for, so the design event goes out under the
    // bare key.
    LogCustom(key, {{"value", "0"}});
}

void AnalyticsManager::LogCountable(const std::string& key, AnalyticsParameters parameters) {
    // The counter moves on when the action happens, even if the event is then queued, so a stored
    // event keeps the number it had. The third "save_cc" carries count "3" and becomes the design
    // event "save_cc:count" with 3.
    parameters.emplace_back("count", std::to_string(IncrementCounter(key)));
    SendEvent(key, parameters);
}

void AnalyticsManager::LogStartApp(float time) {
    AnalyticsFirstTime::CreateStepAwaiter("001");
    SendEvent("app_run", {{"time", TwoDecimals(time)}});
    SendEvent("session_start");
}

void AnalyticsManager::LogEndApp() {
    // Goes straight to the design-event receiver, past the queue and the other receivers.
    Sdks().DesignEvents->SendDesignEvent("session_end", std::nullopt);
}

void AnalyticsManager::LogStartNewScene(const std::string& locationId, float seconds) {
    AnalyticsFirstTime::CreateStepAwaiter("005");
    SendEvent("game_run", {{"location_id", locationId}, {"time", TwoDecimals(seconds)}});
    // The key and the parameter name must match what PushUnicAnalyticSceneLoadEvent looks for, or
    // the event per location is lost.
    LogCountable("start_scene", {{"location_id", locationId}});
    VMREventsHelper::SendLaunchNewScene(locationId, seconds);
}

void AnalyticsManager::LogSave(const std::string& locationId, bool isAutoSave) {
    // Autosaves are left out of the VMR event but still raise the save_scene count.
    if (!isAutoSave) {
        VMREventsHelper::SendSceneSave(locationId);
    }
    LogCountable("save_scene", {{"save_scene", locationId}});
}

void AnalyticsManager::LogExit() {
    VMREventsHelper::SendSceneExit();
    LogCountable("quit_scene");
}

void AnalyticsManager::LogItemSpawned(const std::string& itemName) {
    // The item name is part of the key, so each item has a counter of its own.
    LogCountable("item_spawned:" + itemName, {{"itemID", itemName}});
}

void AnalyticsManager::SaveCC() {
    VMREventsHelper::LogSaveCC();
    LogCountable("save_cc");
}

void AnalyticsManager::DownloadMod(const std::string& modId) {
    VMREventsHelper::SendDownloadCC();
    VmrAnalyticsManager::ModeDownloadCountable();
    LogCountable("download_cc", {{"mod_id", modId}});
}

void AnalyticsManager::UploadMod() {
    VMREventsHelper::LogUploadCC();
    VmrAnalyticsManager::FirstModUpload();
    LogCountable("upload_cc");
}

void AnalyticsManager::LoadAnyMod() {
    // Reports nothing beyond the first-time step, so loads after the first leave no event.
    AnalyticsFirstTime::CreateStepAwaiter("025");
}

void AnalyticsManager::OpenModStoreWindow() {
    VMREventsHelper::SendModStoreOpend();
    AnalyticsFirstTime::CreateStepAwaiter("100");
}

void AnalyticsManager::OpenModStoreWindowSecondPage() {
    VMREventsHelper::SendModStorePagination();
    AnalyticsFirstTime::CreateStepAwaiter("105");
}

void AnalyticsManager::LogLogin() {
    VMREventsHelper::SendAythorizationDscord();
    AnalyticsFirstTime::CreateStepAwaiter("110");
}

void AnalyticsManager::LogDiscordOpen() {
    SendEvent("discord_open", {}, NoDesignEvent);
    SendOwnDesignEvent("discord_open");
}

void AnalyticsManager::LogScenarioRunpoint(const std::string& point) {
    SendEvent("mod_runpoint:" + point);
}

void AnalyticsManager::LogScenarioLevelStarted(ScenarioType type, const std::string& levelId) {
    SendEvent(fmt::format("level_get:{}:{}", NameOf(type), levelId));
}

void AnalyticsManager::LogScenarioLevelWin(ScenarioType type, const std::string& levelId, int playTime) {
    // The play time is part of the key and not a parameter, so wins with different times are
    // different events. Level "7" won with a time of 42 ends in ":7:42".
    SendEvent(fmt::format("level_win:{}:{}:{}", NameOf(type), levelId, playTime));
}

void AnalyticsManager::LogScenarioLevelLose(ScenarioType type, const std::string& levelId) {
    SendEvent(fmt::format("level_lose:{}:{}", NameOf(type), levelId));
}

void AnalyticsManager::LogTutorialStep(const std::string& step) {
    SendEvent("tutorial:" + step);
    VMREventsHelper::SenTutorialStep(step);
}

void AnalyticsManager::LogNewInterstitional() {
    VMREventsHelper::SendInterstitionalDisplayed();
    const int count = IncrementCounter("InterstitionalCount");
    const auto& milestones = Consts::Analytics::InterstitionalKeys;
    // Matches the exact count, so each listed milestone is sent when the counter reaches it and
    // the counts between send nothing.
    const auto* milestone = std::ranges::find(milestones, count, &std::pair<int, std::string_view>::first);
    if (milestone != milestones.end()) {
        SendEvent(std::string(milestone->second));
    }
}

void AnalyticsManager::LogAdClicked(bool isRewarded) {
    VMREventsHelper::SendVideoAdClicked(isRewarded ? "reward" : "inter");
}

void AnalyticsManager::LogAdWatching(const std::string& placement, bool success, bool isRewarded) {
    if (success && isRewarded) {
        VMREventsHelper::SendVideoRvFinished();
    }
    const std::string key = isRewarded ? "rv_ad_watched" : "int_ad_watched";
    const std::string result = success ? "success" : "failed";
    SendEvent(key, {{"placement", placement}, {"result", result}}, NoDesignEvent);
    // Rewarded and interstitial videos share this counter, and a milestone event goes out only
    // when CountVideo returns a key.
    if (const auto milestone = CountVideo(VideoPlayedKey)) {
        SendEvent(*milestone);
    }
    AttributionAnalytics::LogInstallDayVideoFinished();
    // Placement and result move into the key here, as in "rv_ad_watched:shop:success", while the
    // event above carries them as parameters.
    SendOwnDesignEvent(fmt::format("{}:{}:{}", key, placement, result), 0);
}

void AnalyticsManager::LogSkipitPopup(const std::string& placement, int balance) {
    VMREventsHelper::SendSkipIt("ad_displayed");
    SendEvent("skipit_popup_shown", {{"placement", placement}}, NoDesignEvent);
    SendOwnDesignEvent("skipit_popup_shown:placement_" + placement, balance);
}

void AnalyticsManager::LogSkipitPopupResult(const std::string& placement, const std::string& decision, int balance) {
    // The colon is part of the decision's text. Only the exact "skip:" counts as yes; "close" and
    // "ad" both give no.
    VMREventsHelper::SendSkipIt(decision == "skip:" ? "yes" : "no");
    SendEvent("skipit_popup_decision", {{"placement", placement}, {"decision", decision}}, NoDesignEvent);
    SendOwnDesignEvent("skipit_popup_decision:placement_" + placement + ":decision_" + decision, balance);
}

void AnalyticsManager::LogTapUnlockHalloween() {
    constexpr const char* Key = "unlock_hlw_pk";
    VMREventsHelper::SendHallowenPopupTapRewardLaunch();
    // The VMR event above goes out at each tap, while this check limits the named event to the
    // first.
    if (VmrAnalyticsManager::CheckFirstTimeEvent(Key)) {
        SendEvent(Key);
    }
}

void AnalyticsManager::LogHallowenPopupRewardGranted() {
    VMREventsHelper::SendHallowenPopupRewardGranted();
}

void AnalyticsManager::LogRewardDailyScrollOpen() {
    LogCustom("rwd_gal_opened");
    VMREventsHelper::SendOpenDailyRewardGallery();
}

void AnalyticsManager::LogDailyCollected(int day) {
    // The gallery index counts from 0 and the event key from 1: day 1 is sent as item 0 and as
    // "rwd_gal_collected:1".
    VMREventsHelper::SendCollectedItemFromGallery(day - 1);
    SendEvent("rwd_gal_collected:" + std::to_string(day));
}

void AnalyticsManager::LogSkipitCollected(int number, int balance, const std::string& result) {
    constexpr const char* Key = "free_tickets_result";
    VMREventsHelper::SendFretickets(Key);
    SendEvent(Key, {{"number", std::to_string(number)}, {"result", result}, {"value", std::to_string(balance)}},
              NoDesignEvent);
    // The balance is the value and the rest is in the key, so number 2 with result "ok" gives
    // "free_tickets_result:number_2:result_ok".
    SendOwnDesignEvent(fmt::format("{0}:number_{1}:result_{2}", Key, number, result), balance);
}

void AnalyticsManager::LogSkipitActivated(int number, int balance) {
    constexpr const char* Key = "free_tickets_Activated";
    // The VMR receiver gets a different name from the Key used for the other events, so changing
    // one does not change the other.
    VMREventsHelper::SendFretickets("free_tickets_activation");
    SendEvent(Key, {{"number", std::to_string(number)}, {"value", std::to_string(balance)}}, NoDesignEvent);
    SendOwnDesignEvent(fmt::format("{0}:number_{1}", Key, number), balance);
}

void AnalyticsManager::LogConsumableObjectAcquired(const std::string& objectId, int currentAmount, int amount,
                                                   const std::string& placement) {
    constexpr const char* Key = "item_acquired";
    constexpr const char* Flow = "Source";
    SendEvent(Key, {{"flow_type", Flow},
                    {"item_type", placement},
                    {"item_id", objectId},
                    {"amount", std::to_string(amount)},
                    {"items_amount", std::to_string(currentAmount)}});
    // The resource event repeats the data with numbers in place of texts and is sent directly, so
    // unlike the event above it is not stored while the queue cannot send.
    Sdks().DesignEvents->SendResourceEvent({.FlowType = Flow,
                                            .Currency = Key,
                                            .Amount = amount,
                                            .ItemType = placement,
                                            .ItemId = objectId,
                                            .CustomFields = {{"items_amount", currentAmount}}});
}

void AnalyticsManager::LogConsumbaleObjectUsed(const std::string& objectId, int currentAmount, int amount,
                                               const std::string& placement) {
    // The receivers know a use by the same events as a gain.
    LogConsumableObjectAcquired(objectId, currentAmount, amount, placement);
}

void AnalyticsManager::LogOpenGdprPopup() {
    VMREventsHelper::SendTouDisplayed();
    SendEvent("tou_displayed");
}

void AnalyticsManager::LogPushNotificationAllowed(bool allowed) {
    // The answer is in the key itself, which gives yes and no separate events without parameters.
    SendEvent(allowed ? "push_allowed:y" : "push_allowed:n");
}

void AnalyticsManager::SwitchingToTheGameViaLocalNotification(const std::string& day) {
    VMREventsHelper::SendPushNotificationReturn(day);
    SendEvent("push_return:" + day);
}

void AnalyticsManager::LogForceUpdateDisplayed() {
    LogCustom("force_update_displayed");
    VMREventsHelper::SendForceUpdateShown();
}

void AnalyticsManager::LogForceUpdateClicked() {
    // The capital C is part of the event key; changing it would start a separate event at the
    // receivers.
    LogCustom("force_update_Clicked");
    VMREventsHelper::SendForceUpdateConfirmed();
}

}  // namespace plonx
