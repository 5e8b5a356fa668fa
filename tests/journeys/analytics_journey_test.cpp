#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/online/mods/bundle_manager.h"
#include "game/services/analytics/analytics_first_time.h"
#include "game/services/analytics/analytics_manager.h"
#include "harness/game_journey.h"
#include "harness/online_journey.h"
#include "support/hud_player.h"

namespace plonx {

namespace {

using testing::ContainsRegex;

class AnalyticsJourney : public GameJourney {
protected:
    std::string Queue() const { return ReadFile(_player.DataFolder() / AnalyticsManager::REGISTER_NAME).value_or(""); }

    HudPlayer _hud{_player};
};

TEST_F(AnalyticsJourney, TheFirstDragAndTheFirstShotAreReportedOnceEver) {
    for (int run = 1; run <= 2; ++run) {
        Launch();
        EnterLocation();
        ObjectController& gun = _hud.DragOut("Pistol", {1, 0.5f});
        _player.Wait(1);
        _hud.Select(gun);
        _hud.PressFunction("Activate");
        EXPECT_EQ(_events.Count("step step=010"), 1);
        EXPECT_EQ(_events.Count("step step=045"), 1);
        EXPECT_EQ(_events.Count("item_spawned:Pistol"), run);
    }
}

TEST_F(AnalyticsJourney, TheFirstObjectMenuAndTheFirstToolModeAreReportedOnceEver) {
    for (int run = 1; run <= 2; ++run) {
        Launch();
        // The main menu has no HUD to find.
        _player.Wait(1);
        EnterLocation();
        ObjectController& crate = _hud.DragOut("Crate", {0, 0.5f});
        _player.Wait(1);
        EXPECT_EQ(_events.Count("step step=015"), run - 1);
        _hud.Select(crate);
        _player.Wait(1);
        EXPECT_EQ(_events.Count("step step=015"), 1);
        EXPECT_EQ(_events.Count("step step=020"), run - 1);
        _hud.PickTool("Steel Rope");
        _player.Wait(1);
        EXPECT_EQ(_events.Count("step step=020"), 1);
        _hud.LeaveToolMode();
        LeaveLocation();
    }
    EXPECT_EQ(_events.Of("vmr", "first_menu_use").size(), 1u);
}

TEST_F(AnalyticsJourney, SavingAndLeavingOfflineIsReportedInOrderAfterARestart) {
    Launch();
    EnterLocation();
    _player.Device().NetworkReachable = false;
    Choose("Exit");
    Choose("Save & Exit");
    _player.PressKey(Key::Enter);
    _player.WaitUntil([this] { return _player.SceneName() == "MainMenuScene"; });
    FinishLoading();
    EXPECT_THAT(Queue(), ContainsRegex("save_scene.*quit_scene"));
    EXPECT_EQ(_events.Count("save_scene"), 0);

    _player.Device().NetworkReachable = true;
    Launch();
    EXPECT_THAT(testing::PrintToString(_events.Of("attribution")), ContainsRegex("save_scene.*quit_scene"));
    EXPECT_EQ(Queue(), "[]");
}

/// The mod store of our own server with three small mods, for a player who has no mods: those that come with the game
/// were taken out before.
class FunnelJourney : public OnlineJourney {
protected:
    FunnelJourney() {
        _prepare = [prepare = _prepare] {
            prepare();
            Preferences::SetInt(BundleManager::InstalledMODS, 1);
        };
        for (const char* title : {"Alpha", "Beta", "Gamma"}) {
            _server.AddMod(fmt::format("mod-{}", title), title, R"({"Texture2DText":"","SaveDataText":""})");
        }
    }

    int Steps(std::string_view step) const { return _events.Count(fmt::format("step step={}", step)); }

    void OpenMod(std::string_view title) {
        Choose("ModsToggle");
        Choose("Mod store");
        // Its name may show, as the mod of the day, before its tile takes presses.
        _player.WaitUntil([this, title] { return _player.CanPress(title); }, NetworkWait);
        _player.RunFrames(2);
        Choose(title);
        _player.WaitUntil([] { return Shows("DOWNLOAD") || Shows("PLAY"); }, NetworkWait);
    }

    void Download() {
        // The page's buttons wait for this mod's record, which may come after its status shows.
        _player.WaitUntil([this] { return _player.CanPress("DOWNLOAD"); }, NetworkWait);
        Choose("DOWNLOAD");
        _player.WaitUntil([] { return Shows("PLAY"); }, NetworkWait);
        _player.RunFrames(2);
    }

    void Close() {
        Choose("BackButton");
        Choose("CloseButton");
    }

    /// Answers come in real time, and the game's frames run far faster.
    static constexpr float NetworkWait = 600;
};

TEST_F(FunnelJourney, TheFirstAndThirdDistinctDownloadsAreReportedAcrossRuns) {
    Launch();
    Launch();
    for (const char* title : {"Alpha", "Beta"}) {
        OpenMod(title);
        Download();
        Close();
    }
    EXPECT_EQ(Steps("115"), 1);
    EXPECT_EQ(Steps("120"), 0);
    EXPECT_EQ(Preferences::GetString(AnalyticsFirstTime::Step120ArrayKey), "mod-Alpha|mod-Beta");

    Launch();
    EXPECT_EQ(Steps("120"), 0);
    OpenMod("Gamma");
    Download();
    EXPECT_EQ(Steps("120"), 1);
    EXPECT_FALSE(Preferences::HasKey(AnalyticsFirstTime::Step120ArrayKey));
    Launch();
    _player.Wait(1);
    EXPECT_EQ(Steps("115"), 1);
    EXPECT_EQ(Steps("120"), 1);
}

TEST_F(FunnelJourney, TheSameModDownloadedThreeTimesIsOneMod) {
    for (int run = 1; run <= 3; ++run) {
        Launch();
        OpenMod("Alpha");
        if (run > 1) {
            // The installed copy shows PLAY at once; its deletion waits for the store's record.
            _player.WaitUntil([this] { return _player.CanPress("DELETE"); }, NetworkWait);
            Choose("DELETE");
        }
        Download();
        Close();
    }
    // Nor does the empty list that a start without mods leaves count as a mod.
    Launch();
    _player.Wait(1);
    EXPECT_EQ(Steps("115"), 1);
    EXPECT_EQ(Steps("120"), 0);
    EXPECT_EQ(Preferences::GetString(AnalyticsFirstTime::Step120ArrayKey), "mod-Alpha");
}

}  // namespace

}  // namespace plonx
