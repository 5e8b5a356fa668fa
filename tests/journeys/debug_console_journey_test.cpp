#include <gmock/gmock.h>

#include "engine/input/key.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/service/ads_service.h"
#include "game/hud/debug/debug_console.h"
#include "game/hud/debug/diagnostic_panels.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/progress/base_scenario_progress.h"
#include "game/scenarios/ufo/ufo_scenario.h"
#include "game/services/debug/debug_console_options.h"
#include "game/services/debug/debug_options.h"
#include "harness/game_journey.h"

namespace plonx {
namespace {

class DebugConsoleJourney : public GameJourney {
protected:
    void LaunchDebug() {
        _player.Options().Debug = true;
        Launch();
    }

    void Press(std::string_view label, int times = 1) {
        for (int i = 0; i < times; ++i) {
            _player.Tap(label);
            _player.RunFrames(2);
        }
    }

    void OpenConsole() {
        _player.PressKey(Key::F1);
        _player.RunFrames(2);
        ASSERT_TRUE(_player.CanPress("DebugConsoleClose"));
    }

    static std::string ValueOf(std::string_view option) { return Find<UiText>(std::string(option) + "Value").Text(); }

    static std::vector<ScenarioData> CowLevels() {
        return Scenes::Persistent().Services().Resolve<ScenariosDataProvider>().GetAllScenarioLocationsOfType(
            ScenarioType::Cow);
    }
};

TEST_F(DebugConsoleJourney, APlayersRunHasNoConsole) {
    Launch();
    EXPECT_FALSE(_player.CanPress("DebugConsoleButton"));
    _player.PressKey(Key::F1);
    _player.RunFrames(2);
    EXPECT_FALSE(_player.CanPress("DebugConsoleClose"));
    EXPECT_EQ(Scenes::FindComponent<DebugConsole>(Inactive::Include), nullptr);
}

TEST_F(DebugConsoleJourney, TheKeyAndTheCornerButtonOpenEveryOption) {
    LaunchDebug();
    ASSERT_TRUE(_player.CanPress("DebugConsoleButton"));
    EXPECT_FALSE(_player.CanPress("DebugConsoleClose"));

    OpenConsole();
    for (const DebugConsoleOption& option : DebugConsoleOptions()) {
        const bool stepped = option.Kind == DebugOptionKind::Integer || option.Kind == DebugOptionKind::Number;
        EXPECT_TRUE(_player.CanPress(stepped ? option.Name + "Up" : option.Name)) << option.Name;
    }
    Press("DebugConsoleClose");
    EXPECT_FALSE(_player.CanPress("DebugConsoleClose"));

    Press("DebugConsoleButton");
    EXPECT_TRUE(_player.CanPress("DebugConsoleClose"));
    _player.PressKey(Key::F1);
    _player.RunFrames(2);
    EXPECT_FALSE(_player.CanPress("DebugConsoleClose"));
}

TEST_F(DebugConsoleJourney, ValuesAreReadLiveAndKeptInTheirRange) {
    LaunchDebug();
    OpenConsole();
    EXPECT_EQ(ValueOf("TouchRadius"), "4");
    Press("TouchRadiusDown", 6);
    EXPECT_EQ(DebugOptions::Current().TouchRadiusS, 0);
    EXPECT_EQ(ValueOf("TouchRadius"), "0");

    DebugOptions::Current().CowLevel = 7;
    _player.RunFrames(1);
    EXPECT_EQ(ValueOf("CowScenarioLevel"), "7");

    Press("FPSPanelState");
    EXPECT_FALSE(DebugOptions::Current().EnableFPSPanel);
    Press("OnSpawnOverlapSolving");
    EXPECT_EQ(DebugOptions::Current().OnSpawnOverlapSolvingType, OnSpawnOverlapSolvingType::None);
}

TEST_F(DebugConsoleJourney, CowScenarioLevelThreeLoadsTheThirdCowLevel) {
    LaunchDebug();
    const std::vector<ScenarioData> levels = CowLevels();
    ASSERT_GE(levels.size(), 3u);
    OpenConsole();
    Press("CowScenarioLevelUp", 2);
    EXPECT_EQ(ValueOf("CowScenarioLevel"), "3");
    Press("LoadCowScenarioLevel");
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "CowScenarioScene");
    EXPECT_EQ(Find<BaseScenarioProgress>().CurrentLevelId, levels[2].ScenarioLocationData->LocationId);
}

TEST_F(DebugConsoleJourney, ALevelOutsideTheListLoadsNothing) {
    LaunchDebug();
    const int count = static_cast<int>(CowLevels().size());
    OpenConsole();
    for (const int level : {0, count + 1}) {
        DebugOptions::Current().CowLevel = level;
        Press("LoadCowScenarioLevel");
        _player.Wait(2);
        EXPECT_EQ(_player.SceneName(), "MainMenuScene") << level;
    }
    EXPECT_TRUE(_player.CanPress("DebugConsoleClose"));
}

TEST_F(DebugConsoleJourney, ClearPlayerPrefsMakesTheNextStartAFirstStart) {
    LaunchDebug();
    ASSERT_TRUE(Preferences::HasKey("PrivacyAccepted"));
    OpenConsole();
    Press("ClearPlayerPrefs");
    EXPECT_FALSE(Preferences::HasKey("PrivacyAccepted"));

    _player.Options().Start = StartGame;
    _player.Restart();
    _player.Wait(2);
    EXPECT_TRUE(_player.CanPress("OkButton"));
}

TEST_F(DebugConsoleJourney, OpenAllDaylisCollectsEveryReward) {
    LaunchDebug();
    OpenConsole();
    Press("OpenAllDaylis");
    _player.Wait(1);
    EXPECT_TRUE(Scenes::Active().Services().Resolve<DailyRewardService>().CollectedAll());
}

Task<> Nothing(Owner) {
    co_return;
}

TEST_F(DebugConsoleJourney, CollectingStopsWhenTheNextRewardDoesNotCome) {
    LaunchDebug();
    int unlocks = 0;
    const Task<> task = UnlockAllRewards(
        RunOwner(), [] { return false; }, [] { return 2; },
        [&unlocks] {
            ++unlocks;
            return Nothing(RunOwner());
        });
    _player.Await(task);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(DebugConsoleJourney, ButtonsWhoseServicesTheSceneLacksLogAndStop) {
    _player.Options().Debug = true;
    _player.Options().Start = StartGame;
    _player.Restart();
    _player.Wait(2);
    ASSERT_TRUE(_player.CanPress("OkButton"));
    OpenConsole();
    Press("OpenAllDaylis");
    Press("OpenNextDayly");
    _player.Wait(1);
    Press("DebugConsoleClose");
    EXPECT_TRUE(_player.CanPress("OkButton"));
}

TEST_F(DebugConsoleJourney, TheFpsPanelCountsFramesAndItsButtonDimsIt) {
    LaunchDebug();
    EnterLocation();
    auto& panel = Find<FpsPanel>();
    ASSERT_TRUE(_player.CanPress("FpsPanel"));
    std::vector<float> opacities;
    for (int i = 0; i < 4; ++i) {
        Press("FpsPanel");
        opacities.push_back(panel._canvasGroup->Alpha);
    }
    EXPECT_EQ(opacities, (std::vector<float>{1, 0.3f, 1, 0.3f}));

    panel.ClearData();
    for (int i = 0; i < 30; ++i) {
        panel.CountFrame(0.5f / 30);
    }
    EXPECT_EQ(panel.CurrentFpsText->Text(), "60");
}

TEST_F(DebugConsoleJourney, ThePlayersHudHasNoDiagnostics) {
    Launch();
    EnterLocation();
    _player.RunFrames(2);
    EXPECT_EQ(Scenes::FindComponent<FpsPanel>(Inactive::Include), nullptr);
    EXPECT_EQ(Scenes::FindComponent<UiDebugTracker>(Inactive::Include), nullptr);
    EXPECT_FALSE(_player.CanPress("AdsTimerButton"));
}

TEST_F(DebugConsoleJourney, TheTimerButtonShowsWithTheOptionAndBringsTheAdNearer) {
    LaunchDebug();
    OpenConsole();
    Press("DisableTimer");
    Press("DebugConsoleClose");
    EnterLocation();
    ASSERT_TRUE(_player.CanPress("AdsTimerButton"));
    auto& ads = Scenes::Persistent().Services().Resolve<AdsService>();
    const int before = ads.GetTimeToNextAd();
    Press("AdsTimerButton");
    EXPECT_NEAR(ads.GetTimeToNextAd(), before - 30, 1);
    _player.RunFrames(1);
    EXPECT_TRUE(Shows(AdsTimerButton::Format(ads.GetTimeToNextAd())));
}

}  // namespace
}  // namespace plonx
