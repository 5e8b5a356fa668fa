/*
 * Sends play and video milestones to the attribution receiver, through an offline queue separate
 * from the main one. Init opens the queue, settles the install moment, counts the launch and
 * starts a task that checks for a new play day after each midnight. Counters and moments are kept
 * in preferences, while the queue and the install moment in use live in per-run state. Counting an
 * install-day event relies on that moment having been loaded first.
 */
#include "game/services/analytics/attribution_analytics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "game/common/prelude.h"
#include "game/services/analytics/analytics_counters.h"
#include "game/services/analytics/offline_event_queue.h"
#include "game/services/analytics/sdks/analytics_sdks.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"

namespace plonx {
namespace {

constexpr const char* QueueFileName = "af.logs";
constexpr const char* PlayedTimesKey = "PlatyedTimes";
constexpr const char* VideoStartedKey = "videosStarted";
constexpr const char* PlayedTimesInstallKey = "PlatyedTimesInstall";
constexpr const char* VideoStartedInstallKey = "videosStartedInstall";
constexpr const char* VideoFinishedInstallKey = "videosFinishedInstall";
constexpr const char* InstalDayKey = "InstallDay";
constexpr const char* PlayDayKey = "PlayDay";
constexpr const char* PlayDayTimeKey = "PlayDayTime";

// The milestone lists must stay in ascending order, because SendIfMilestone uses a binary search
// on them.
constexpr std::array PlayTimes = {3, 5, 10, 15};
constexpr std::array InstallDayCounter = {2, 4, 6, 8, 10};
constexpr std::array PlayDayCounter = {2, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr double Day = 24 * 60 * 60;

/// Moments here are what the local clock shows, in seconds since it showed the start of 1970.
double Now() {
    const DateTime epoch({.Year = 1970}, DateTimeKind::Unspecified);
    return static_cast<double>(DateTime::Now().Ticks() - epoch.Ticks()) / DateTime::TicksPerSecond;
}

double Today() {
    // Rounds down to the last local midnight: 200000 seconds is 2.31 days, which gives 2 days or
    // 172800.
    return std::floor(Now() / Day) * Day;
}

/// A preference has 32 bits. Reading them as unsigned carries a moment past the year 2038.
double ReadMoment(const char* key) {
    return static_cast<std::uint32_t>(Preferences::GetInt(key));
}

void StoreMoment(const char* key, double moment) {
    // Going through 64 bits keeps the low 32 for ReadMoment; converting a double beyond the int
    // range directly is undefined. 2147483648 is stored as a negative number and read back
    // unchanged. Fractions of a second are dropped.
    Preferences::SetInt(key, static_cast<int>(static_cast<std::int64_t>(moment)));
}

void Deliver(const std::string& key, const AnalyticsParameters& parameters) {
    AnalyticsSdks::Current().Attribution->SendEvent(key, parameters);
}

/// What is kept for one run.
struct Attribution {
    OfflineEventQueue Queue{QueueFileName, Deliver};
    // Serves as the install moment on a first launch; Init replaces it when one is stored.
    double InstallDay = Now();
};

void SendEvent(const std::string& key, const AnalyticsParameters& parameters = {}) {
    OfflineEventQueue& queue = PerRun<Attribution>().Queue;
    if (queue.CanSend()) {
        Deliver(key, parameters);
    } else {
        queue.Append(key, parameters);
    }
}

void SendIfMilestone(const std::string& prefix, int count, std::span<const int> milestones) {
    // A count of 5 with PlayTimes sends "games_played_5", while 4 sends nothing.
    if (std::ranges::binary_search(milestones, count)) {
        SendEvent(prefix + std::to_string(count));
    }
}

void CountOnInstallDay(const char* key, const std::string& prefix) {
    // The window is 24 hours from the install moment, not a calendar day. After it the counter no
    // longer moves either.
    if (Now() - PerRun<Attribution>().InstallDay <= Day) {
        SendIfMilestone(prefix, IncrementCounter(key), InstallDayCounter);
    }
}

void LogInstallDayGamesStarted() {
    CountOnInstallDay(PlayedTimesInstallKey, "games_played_install_day_");
}

void LogInstallDayVideoStarted() {
    CountOnInstallDay(VideoStartedInstallKey, "video_started_install_day_");
}

void LogStarted() {
    SendIfMilestone("games_played_", IncrementCounter(PlayedTimesKey), PlayTimes);
    LogInstallDayGamesStarted();
}

void SetDaysTotal(int count) {
    Preferences::SetInt(PlayDayKey, count);
    StoreMoment(PlayDayTimeKey, Today());
}

void LogPlayDay() {
    // Measured from the midnight of the last counted day. If that was Monday, Tuesday at 09:00
    // gives 1.375 and extends the run of days; Wednesday at 09:00 gives 2.375, so a day was missed
    // and the count restarts at 1.
    const double days = (Now() - ReadMoment(PlayDayTimeKey)) / Day;
    if (days > 2) {
        SetDaysTotal(1);
    } else if (days > 1) {
        const int count = IncrementCounter(PlayDayKey);
        // The count is already stored; this call is needed to move the stored midnight forward, or
        // the next check would count the same day again.
        SetDaysTotal(count);
        SendIfMilestone("games_played_day_", count, PlayDayCounter);
    }
}

Task<> LogPlayDayEachMidnight(Owner) {
    // A check that fell on midnight exactly would not count the new day.
    constexpr double PastMidnight = 0.1;
    for (;;) {
        LogPlayDay();
        // The delay is worked out afresh each round from the local clock; at 23:00 it is 3600.1
        // seconds.
        co_await Seconds(static_cast<float>(Today() + Day + PastMidnight - Now()));
    }
}

}  // namespace

void AttributionAnalytics::Init() {
    Attribution& state = PerRun<Attribution>();
    state.Queue.Open();
    // Must come before LogStarted, which compares the current time with InstallDay. Otherwise
    // every launch would look like the install day.
    if (Preferences::HasKey(InstalDayKey)) {
        state.InstallDay = ReadMoment(InstalDayKey);
    } else {
        StoreMoment(InstalDayKey, Now());
    }
    LogStarted();
    LogPlayDayEachMidnight(RunOwner());
}

void AttributionAnalytics::LogVideoStarted(const std::string& placement, bool isRewarded) {
    if (isRewarded) {
        VMREventsHelper::SendVideoRvStarted();
    }
    SendEvent(isRewarded ? "rv_ad_started" : "int_ad_started", {{"placement", placement}});
    // Both kinds of video share this counter, unlike the event names above.
    if (const auto milestone = CountVideo(VideoStartedKey)) {
        SendEvent(*milestone);
    }
    LogInstallDayVideoStarted();
}

void AttributionAnalytics::LogInstallDayVideoFinished() {
    CountOnInstallDay(VideoFinishedInstallKey, "int_ad_watched_install_day_");
}

void AttributionAnalytics::LogAdRevenue(const std::string& mediationNetwork, double revenue,
                                        const std::string& currency) {
    // Revenue goes directly to the receiver and is not queued.
    AnalyticsSdks::Current().Attribution->LogAdRevenue(mediationNetwork, revenue, currency);
}

}  // namespace plonx
