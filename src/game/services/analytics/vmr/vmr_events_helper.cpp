/*
 * Builds the events of the VMR data service from a name and up to three subtypes, st1 to st3. The
 * event methods go through Send, except the frame rate, which carries a number and calls LogEvent
 * itself. LogEvent fills in the client's default parameters, marks the event as anonymous and
 * passes it on. Nothing here remembers what was sent, so events meant to be sent once depend on
 * their caller.
 */
#include "game/services/analytics/vmr/vmr_events_helper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/platform/platform.h"
#include "game/common/prelude.h"
#include "game/services/analytics/sdks/analytics_sdks.h"

namespace plonx {
namespace {

// The position is the index that SendCollectedItemFromGallery is given, from 0 for "ufo" to 7 for
// "area51_background". Reordering the names changes what is reported.
constexpr std::array GalleryRewardsNames = {
    "ufo", "magnet", "chickens", "laser", "babies", "cows", "alien_ragdoll", "area51_background",
};

// Indices outside the array, such as -1 or 8, give "empty_name" and never reach the array access.
const char* ConvertItenIndexToName(int index) {
    return index >= 0 && index < std::ssize(GalleryRewardsNames) ? GalleryRewardsNames[index] : "empty_name";
}

// Rounds to a whole number of milliseconds: 2.3456 seconds become 2346.
double Milliseconds(float seconds) {
    return std::nearbyint(seconds * 1000);
}

void LogEvent(Json::Object members, std::optional<std::int64_t> value) {
    HAnalyticsVMR& client = *AnalyticsSdks::Current().Vmr;
    for (const Json::Member& parameter : client.VmrAdditionalDefaultParameters()) {
        // The event's own members win over defaults with the same key, so a default "st1" cannot
        // replace the one that the event was given.
        if (std::ranges::find(members, parameter.Key, &Json::Member::Key) == members.end()) {
            members.push_back(parameter);
        }
    }
    // Create leaves the value empty and the event not anonymous, so both are set before the client
    // sees it.
    AnalyticsEvent event = AnalyticsEvent::Create(std::move(members));
    event.Value = value;
    event.Anonymize();
    client.LogEvent(event);
}

/// A subtype that is null is left out.
void Send(const std::string& name, const char* st1, const Json& st2 = {}, const Json& st3 = {}) {
    Json::Object members{{"name", name}, {"st1", st1}};
    // False and 0 are not null, so a refusal is sent as false and not left out.
    if (!st2.IsNull()) {
        members.push_back({"st2", st2});
    }
    if (!st3.IsNull()) {
        members.push_back({"st3", st3});
    }
    LogEvent(std::move(members), std::nullopt);
}

}  // namespace

void VMREventsHelper::Initialize() {
    Platform::OnFocusChanged().Subscribe(RunOwner(), [](bool focused) {
        // Only losing the focus is reported; regaining it sends nothing.
        if (!focused) {
            Send("focus_lost", "focus");
        }
    });
}

void VMREventsHelper::SendLaunchOpened(bool anonymous) {
    Send("launch_opened", "launch");
    // Each launch gives two events: the common one above, and one whose name tells the kind of
    // launch.
    Send(anonymous ? "launch_anonymously" : "launch_non_anonymously", "launch");
}

void VMREventsHelper::SendGameStart(float seconds) {
    Send("game_start", "launch", Milliseconds(seconds));
}

void VMREventsHelper::SendTouDisplayed() {
    Send("tou_displayed", "launch", "tou");
}

void VMREventsHelper::SendTouAccept(bool accepted) {
    Send("tou_accepted", "launch", "tou", accepted);
}

void VMREventsHelper::SendAdConsentChange(bool value) {
    Send("ad_constent_change", "launch", value);
}

void VMREventsHelper::SendAythorizationDscord() {
    Send("authorization", "login", "discord");
}

// Sends three events. Two are named "scene_start" and differ in st1: the one under "launch"
// carries the loading time in milliseconds, the one under "gameplay" the location.
void VMREventsHelper::SendLaunchNewScene(const std::string& locationId, float seconds) {
    Send("launch", "gameplay", "scene");
    Send("scene_start", "launch", Milliseconds(seconds));
    Send("scene_start", "gameplay", locationId);
}

void VMREventsHelper::SendFirstMenuUse() {
    Send("first_menu_use", "gameplay");
}

void VMREventsHelper::SendFirstObjectPull() {
    Send("first_object_pull", "gameplay");
}

void VMREventsHelper::SendObjectPull(const std::string& objectName) {
    Send("oject_pull", "gameplay", objectName);
}

void VMREventsHelper::SendFirstToolUse() {
    Send("first_tool_use", "gameplay");
}

void VMREventsHelper::SendFirstModDownload() {
    Send("first_mod_download", "gameplay", "mod");
}

void VMREventsHelper::SendFirstVideoRecorded() {
    Send("first_video_recorded", "gameplay");
}

void VMREventsHelper::SendFirstModeUpload() {
    Send("first_mod_upload", "gameplay", "mod");
}

void VMREventsHelper::SendFirstVideoShared() {
    Send("first_video_shared", "gameplay");
}

void VMREventsHelper::SendSceneSave(const std::string& locationId) {
    Send("scene_save", "gameplay", locationId);
}

void VMREventsHelper::SendSceneExit() {
    Send("scene_exit", "gameplay", "scene");
}

void VMREventsHelper::SendDownloadCC() {
    Send("download_cc", "gameplay", "mod");
}

void VMREventsHelper::LogSaveCC() {
    Send("save_cc", "gameplay", "mod");
}

void VMREventsHelper::LogUploadCC() {
    Send("upload_cc", "gameplay", "mod");
}

// The reward gallery also sends "opened"; st2 tells the two apart.
void VMREventsHelper::SendModStoreOpend() {
    Send("opened", "gameplay", "mod");
}

void VMREventsHelper::SendModStorePagination() {
    Send("pagination", "gameplay", "mod");
}

void VMREventsHelper::SendOpenDailyRewardGallery() {
    Send("opened", "gameplay", "reward_gallery");
}

// Index 2, for example, is sent with st3 "chickens".
void VMREventsHelper::SendCollectedItemFromGallery(int index) {
    Send("collected", "gameplay", "reward_gallery", ConvertItenIndexToName(index));
}

// The step itself becomes the event name, and st1 marks it as part of the tutorial.
void VMREventsHelper::SenTutorialStep(const std::string& step) {
    Send(step, "tutorial");
}

void VMREventsHelper::SendInterstitionalDisplayed() {
    Send("ad_displayed", "monetization", "interstitional");
}

void VMREventsHelper::SendVideoRvStarted() {
    Send("video_started", "monetization", "rv");
}

void VMREventsHelper::SendVideoRvFinished() {
    Send("video_finished", "monetization", "rv");
}

void VMREventsHelper::SendVideoAdClicked(const std::string& kind) {
    Send("ad_clicked", "monetization", kind);
}

void VMREventsHelper::SendHallowenPopupTapRewardLaunch() {
    Send("click", "monetization", "unlock_button", "haloween_popup");
}

void VMREventsHelper::SendHallowenPopupRewardGranted() {
    Send("reward_granted", "monetization", "unlock_button", "haloween_popup");
}

// Here, as in SendFretickets, the caller's text is the event name and the fixed subtypes tell
// where it belongs.
void VMREventsHelper::SendSkipIt(const std::string& name) {
    Send(name, "monetization", "popup", "skip_it");
}

void VMREventsHelper::SendFretickets(const std::string& name) {
    Send(name, "shop", "sandbox", "free_tickets");
}

void VMREventsHelper::SendFPS(float fps) {
    constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    // Converting a float that does not fit the integer is undefined, so the range is tested first.
    // The limit is 2^63, which a float holds exactly, unlike the largest integer, 2^63 - 1. Thus
    // 59.9 is sent as 59, while infinity and NaN fail the test and are sent as the lowest integer.
    const bool fits = std::abs(fps) < -static_cast<float>(Lowest);
    LogEvent({{"name", "fps"}, {"st1", "system"}}, fits ? static_cast<std::int64_t>(fps) : Lowest);
}

void VMREventsHelper::SendPushNotificationAllowed(bool allowed) {
    Send("push_allowed", "system", allowed);
}

// The day is part of the name: "7" gives "push_return_7".
void VMREventsHelper::SendPushNotificationReturn(const std::string& day) {
    Send("push_return_" + day, "system");
}

void VMREventsHelper::SendForceUpdateShown() {
    Send("displayed", "system", "force_update");
}

void VMREventsHelper::SendForceUpdateConfirmed() {
    Send("confirmed", "system", "force_update");
}

}  // namespace plonx
