#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "game/services/analytics/analytics_manager.h"
#include "harness/game_journey.h"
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

}  // namespace

}  // namespace plonx
