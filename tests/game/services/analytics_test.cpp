/*
 * Drives the analytics hub through a simulated player and compares what each receiver recorded:
 * attribution, design, crash and vmr. Most tests start the hub, log through the public calls, run
 * frames so that waiting events go out, and then read the recorder, which keeps its events across
 * a restart until it is cleared. Queue files and preferences live in the player's data, so
 * restarting the player shows what an installation remembers. Several tests work without a started
 * hub, to see what is held back and what is sent anyway.
 */
#include <gmock/gmock.h>

#include "engine/storage/date_time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/common/prelude.h"
#include "game/scenarios/scenario_type.h"
#include "game/services/analytics/analytics_first_time.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/attribution_analytics.h"
#include "game/services/analytics/sdks/analytics_sdks.h"
#include "game/services/analytics/vmr/vmr_analytics_manager.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"
#include "support/player.h"
#include "support/recorded_analytics.h"

namespace plonx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public testing::Test {
protected:
    // Consent is set before Init, so the launch events already go out under it.
    static void StartHub() {
        AnalyticsManager::SetConsentStatus(true);
        AnalyticsManager::Init(true);
    }

    /// Starts the hub and forgets the events of the launch.
    void StartQuietly() {
        StartHub();
        player.RunFrames(2);
        events.Clear();
    }

    void RestartAt(int day, int hour, int year = 2031) {
        player.Restart();
        // The moment is given in local time and converted, since play days change at local
        // midnight. It is set after the restart and before the hub starts, because the start is
        // what gets counted.
        const DateTime moment({.Year = year, .Month = 1, .Day = day, .Hour = hour}, DateTimeKind::Local);
        Time::SetUtcTicks(moment.ToUtc().Ticks());
        StartHub();
    }

    std::filesystem::path QueuePath() { return player.DataFolder() / "analyticsLog.log"; }

    // Members are built in the order of declaration, so the recorder exists before the player
    // whose start callback installs it, and it is destroyed after the player.
    RecordedAnalytics events;
    Player player{{.Start = [this] { events.Install(); }}};
};

TEST_F(AnalyticsTest, SceneStartFansOutToEveryReceiver) {
    StartQuietly();
    AnalyticsManager::LogStartNewScene("L1", 2.5f);
    player.RunFrames(3);

    // One duration takes three forms: 2.5 seconds is the text 2.50 for attribution, the number 2.5
    // for design and 2500 thousandths for vmr.
    EXPECT_THAT(events.Of("attribution"),
                ElementsAre("game_run location_id=L1 time=2.50", "start_scene_L1 location_id=L1 count=1",
                            "start_scene location_id=L1 count=1", "step step=005"));
    EXPECT_THAT(events.Of("design"),
                ElementsAre("game_run:time value=2.5", "start_scene_L1", "start_scene:count value=1", "step"));
    EXPECT_THAT(events.Of("crash", "start"), ElementsAre("start_scene_L1", "start_scene location_id=L1 count=1"));
    EXPECT_THAT(events.Of("vmr"), ElementsAre("launch st1=gameplay st2=scene", "scene_start st1=launch st2=2500",
                                              "scene_start st1=gameplay st2=L1"));
}

TEST_F(AnalyticsTest, DesignEventTakesTheFirstNumberOrIsTheOperationsOwn) {
    StartQuietly();
    // Parameters are tried in their order: "soon" is no number, so count=4 becomes the value and
    // the later time=1 is ignored. The two calls after it bring a design event of their own, with
    // the details in its name.
    AnalyticsManager::LogCustom("a", {{"time", "soon"}, {"count", "4"}, {"time", "1"}});
    AnalyticsManager::LogSkipitCollected(2, 7, "ad");
    AnalyticsManager::LogScenarioLevelWin(ScenarioType::Cow, "3", 41);

    EXPECT_THAT(events.Of("design"),
                ElementsAre("a:count value=4", "free_tickets_result:number_2:result_ad value=7", "level_win:Cow:3:41"));
}

TEST_F(AnalyticsTest, OfflineEventsOutlastARestartAndAreDeliveredInOrder) {
    StartQuietly();
    player.Device().NetworkReachable = false;
    AnalyticsManager::LogSave("L1", false);
    AnalyticsManager::LogExit();
    player.Restart();
    // The queue is a JSON array in logging order, with the event name in Item1 and its parameters
    // in Item2. It has to be on disk already here, before the hub starts again.
    EXPECT_EQ(ReadFile(QueuePath()), R"([{"Item1":"save_scene","Item2":{"save_scene":"L1","count":"1"}},)"
                                     R"({"Item1":"quit_scene","Item2":{"count":"1"}}])");
    EXPECT_THAT(events.Of("attribution"), IsEmpty());

    player.Device().NetworkReachable = true;
    StartHub();
    player.RunFrames(3);
    // The events of the new start go out first and the stored ones follow in the order they were
    // logged. The file is then left as an empty array.
    EXPECT_THAT(events.Of("attribution"), ElementsAre("games_played_install_day_2", "launch value=0",
                                                      "save_scene save_scene=L1 count=1", "quit_scene count=1"));
    EXPECT_EQ(ReadFile(QueuePath()), "[]");
}

TEST_F(AnalyticsTest, EventBeforeInitJoinsTheBacklog) {
    // Two queues are kept in separate files, one for the hub and one for the video events. In
    // each, the entry already on disk must come out before the one logged ahead of Init.
    WriteFile(QueuePath(), R"([{"Item1":"e1","Item2":{}}])");
    WriteFile(player.DataFolder() / "af.logs", R"([{"Item1":"rv_old","Item2":{}}])");
    AnalyticsManager::SendEvent("e2");
    AttributionAnalytics::LogVideoStarted("p", true);
    player.RunFrames(3);
    EXPECT_THAT(events.Of("attribution"), IsEmpty());

    StartHub();
    player.RunFrames(1);
    EXPECT_THAT(events.Of("attribution", "e"), ElementsAre("e1", "e2"));
    EXPECT_THAT(events.Of("attribution", "rv"), ElementsAre("rv_old", "rv_ad_started placement=p"));
}

TEST_F(AnalyticsTest, DamagedQueueIsLoggedAndStartsEmpty) {
    // The texts are broken JSON, an object in place of the array, and an array whose second entry
    // has a number for a name. In the last case the sound entry "e" is dropped too, as a queue is
    // taken whole or not at all.
    for (const char* text : {"[{", "{}", R"([{"Item1":"e","Item2":{}},{"Item1":3}])"}) {
        player.Restart();
        WriteFile(QueuePath(), text);
        const LogCapture log;
        StartHub();
        player.RunFrames(2);
        EXPECT_TRUE(log.Contains("analyticsLog.log")) << text;
    }
    EXPECT_EQ(events.Count("launch"), 3);
    EXPECT_EQ(events.Count("e"), 0);
}

TEST_F(AnalyticsTest, WithoutConsentEventsAreAnonymousAndNoDesignEventIsSubmitted) {
    AnalyticsManager::SetConsentStatus(false);
    AnalyticsManager::Init(false);

    // No frame has run yet, so the launch events are sent within Init itself.
    EXPECT_THAT(events.Of("attribution"), ElementsAre("launch value=0 anonymous=true"));
    EXPECT_THAT(events.Of("design"), IsEmpty());
    EXPECT_THAT(events.Of("vmr", "launch"), ElementsAre("launch_opened st1=launch", "launch_anonymously st1=launch"));
}

TEST_F(AnalyticsTest, UnavailableCrashServiceGetsNoEventsAndHoldsUpNoOthers) {
    // Reports a status other than success at once and fails the test if an event still reaches it.
    // It must be in place before the hub starts, since the check is made from there.
    struct Unavailable final : ICrashReportingSdk {
        void CheckDependencies(std::function<void(int)> onChecked) override { onChecked(7); }
        void SetReportUncaughtExceptionsAsFatal(bool) override {}
        void LogEvent(const std::string& name, const AnalyticsParameters&) override { ADD_FAILURE() << name; }
    };
    AnalyticsSdks::Current().CrashReporting = std::make_shared<Unavailable>();
    const LogCapture log;
    StartHub();
    player.RunFrames(3);

    EXPECT_TRUE(log.Contains("status 7"));
    EXPECT_EQ(events.Count("launch"), 1);
}

TEST_F(AnalyticsTest, StepsAndFirstTimeEventsAreSentOnceOnAnInstallation) {
    for (int run = 0; run < 2; ++run) {
        player.Restart();
        StartHub();
        // The awaiter reads this local by reference, so it has to outlive the frames run below.
        bool isMenuOpen = false;
        AnalyticsFirstTime::CreateStepAwaiter([&isMenuOpen] { return isMenuOpen; }, "015");
        for (int time = 0; time < 2; ++time) {
            AnalyticsFirstTime::CreateStepAwaiter("045");
            VmrAnalyticsManager::FirstToolUse();
            AnalyticsManager::LogTapUnlockHalloween();
        }
        player.RunFrames(2);
        isMenuOpen = true;
        player.RunFrames(2);
    }

    // Step 045 has no condition and goes out first, while 015 waits for the menu. Both are
    // requested again in the second run, but the installation remembers them.
    EXPECT_THAT(events.Of("attribution", "step"), ElementsAre("step step=045", "step step=015"));
    EXPECT_EQ(Preferences::GetFloat("ANALYTICS_step045"), 1);
    EXPECT_THAT(events.Of("vmr", "first"), ElementsAre("first_tool_use st1=gameplay", "first_menu_use st1=gameplay"));
    EXPECT_EQ(events.Count("unlock_hlw_pk"), 1);
    // Clicks are not limited to one: two runs with two taps each give four, while the unlock event
    // above stays at one.
    EXPECT_EQ(events.Of("vmr", "click").size(), 4u);
}

TEST_F(AnalyticsTest, AdvertisementMilestonesFallOnTheirCounts) {
    StartQuietly();
    for (int ad = 1; ad <= 4; ++ad) {
        // On the fourth pass three videos have been logged and the event is still absent, so it
        // falls on the fourth.
        EXPECT_EQ(events.Count("video_started_3"), 0);
        AttributionAnalytics::LogVideoStarted("p", false);
        AnalyticsManager::LogAdWatching("p", false, false);
        AnalyticsManager::LogNewInterstitional();
    }

    EXPECT_EQ(events.Count("video_started_3"), 2);
    EXPECT_THAT(events.Of("attribution", "interstitials"),
                ElementsAre("interstitials ads viewing event 1st time", "interstitials ads viewing event 3rd time"));
    EXPECT_THAT(events.Of("attribution", "int_ad_watched_"),
                ElementsAre("int_ad_watched_install_day_2", "int_ad_watched_install_day_4"));
}

TEST_F(AnalyticsTest, StartsAndStreaksAreCountedByTheLocalCalendarPastTheYear2038) {
    constexpr int Year = 2041;
    // The 10th, 11th and 12th are three play days in a row, although only two hours lie between
    // 23:00 and 01:00. The second start on the 11th adds no day. Leaving out the 13th puts the
    // streak back to 1.
    RestartAt(10, 20, Year);
    RestartAt(11, 8, Year);
    RestartAt(11, 23, Year);
    RestartAt(12, 1, Year);
    EXPECT_EQ(Preferences::GetInt("PlayDay"), 3);
    RestartAt(14, 9, Year);

    EXPECT_EQ(Preferences::GetInt("PlayDay"), 1);
    // Two counts are mixed here: the numbers 2, 3 and 5 follow the starts, while day_2 and day_3
    // follow the calendar days.
    EXPECT_THAT(events.Of("attribution", "games_played"),
                ElementsAre("games_played_install_day_2", "games_played_day_2", "games_played_3", "games_played_day_3",
                            "games_played_5"));
}

TEST_F(AnalyticsTest, PlayingThroughMidnightCountsTheNewDay) {
    const DateTime late({.Year = 2031, .Hour = 23, .Minute = 59, .Second = 59}, DateTimeKind::Local);
    Time::SetUtcTicks(late.ToUtc().Ticks());
    StartHub();
    // Two seconds from 23:59:59 cross midnight with the game still running, so the new day is
    // counted without another start.
    player.Wait(2);

    EXPECT_EQ(events.Count("games_played_day_2"), 1);
}

TEST_F(AnalyticsTest, DataServiceNumbersAndGalleryNames) {
    VMREventsHelper::SendGameStart(0.0625f);
    VMREventsHelper::SendFPS(INFINITY);
    AnalyticsManager::LogDailyCollected(8);
    AnalyticsManager::LogDailyCollected(9);

    EXPECT_THAT(events.Of("vmr"),
                ElementsAre("game_start st1=launch st2=62", "fps st1=system value=-9223372036854775808",
                            "collected st1=gameplay st2=reward_gallery st3=area51_background",
                            "collected st1=gameplay st2=reward_gallery st3=empty_name"));
}

TEST_F(AnalyticsTest, JournalFileIsBoundedAndKeepsTheNewest) {
    AnalyticsJournalFile journal;
    const std::string filler(1000, 'x');
    for (int i = 0; i < 400; ++i) {
        journal.Append({"vmr", "e" + std::to_string(i), {{"filler", filler}}});
    }

    for (const char* name : {AnalyticsJournalFile::FileName, AnalyticsJournalFile::OlderFileName}) {
        // The 400 entries hold over 400,000 bytes of filler. A file may pass the full size by the
        // entry that fills it, hence the 2000 bytes of slack. The size query throws for an absent
        // file, so this also proves that the journal rolled over.
        EXPECT_LT(std::filesystem::file_size(player.DataFolder() / name), AnalyticsJournalFile::FullSize + 2000);
    }
    EXPECT_THAT(*ReadFile(player.DataFolder() / AnalyticsJournalFile::FileName), testing::HasSubstr("e399"));
}

}  // namespace
}  // namespace plonx
