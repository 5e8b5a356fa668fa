/*
 * Exercises the debug console and the HUD's diagnostics in a debug run, and checks that a player's
 * run has neither. Options().Debug must be set before the game starts, so both fixtures set it
 * ahead of their launch. Tests open the console with F1, press options by label, and look for the
 * effect in the console's value texts, in DebugOptions::Current() or in the game itself. Many set
 * an option, close the console and then enter or touch a location, to show that the option
 * outlives the panel.
 */
#include <gmock/gmock.h>

#include "engine/input/key.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/platform.h"
#include "engine/platform/simulated_device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/ads_test.h"
#include "game/ads/blockers/ui_view_item_ads_blocker.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/service/ads_service.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/hud/debug/collider_outlines.h"
#include "game/hud/debug/debug_console.h"
#include "game/hud/debug/diagnostic_panels.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/objects/object_controller.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/progress/base_scenario_progress.h"
#include "game/scenarios/ufo/ufo_scenario.h"
#include "game/services/debug/debug_console_options.h"
#include "game/services/debug/debug_options.h"
#include "harness/game_journey.h"
#include "support/hud_player.h"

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
            // Two frames after each tap let the press take effect and the values refresh before
            // the next one.
            _player.RunFrames(2);
        }
    }

    // F1 also closes the console, so call this only while it is closed. The assertion leaves this
    // helper alone: after a failure the calling test runs on.
    void OpenConsole() {
        _player.PressKey(Key::F1);
        _player.RunFrames(2);
        ASSERT_TRUE(_player.CanPress("DebugConsoleClose"));
    }

    // A value's text is found by the option's name with Value added, such as TouchRadiusValue.
    static std::string ValueOf(std::string_view option) { return Find<UiText>(std::string(option) + "Value").Text(); }

    // Drawer is null for a collider without an outline component, and Line is also null while a
    // drawer has no line. The pointers are borrowed from the scene, so tests gather a new list
    // after each change.
    struct Outline {
        Collider* Shape = nullptr;
        DrawColliderBase* Drawer = nullptr;
        LineRenderer* Line = nullptr;
    };

    /// Every box, circle and polygon collider of the loaded scenes with what outlines it, if anything.
    static std::vector<Outline> Outlines() {
        std::vector<Outline> outlines;
        // The two types travel as empty type_identity arguments, which lets the call deduce them;
        // naming a lambda's template arguments outright would take a much clumsier call.
        auto note = [&outlines]<class Drawer, class Shape>(std::type_identity<Drawer>, std::type_identity<Shape>) {
            for (Shape* collider : Scenes::FindComponents<Shape>(Inactive::Include)) {
                // The node's type depends on Shape here, so the template keyword is needed for the
                // angle brackets to parse.
                auto* drawer = collider->GetNode().template GetComponent<Drawer>();
                outlines.push_back({collider, drawer, drawer ? drawer->Line.Get() : nullptr});
            }
        };
        note(std::type_identity<DrawBoxCollider2D>(), std::type_identity<BoxCollider>());
        note(std::type_identity<DrawCircleCollider2D>(), std::type_identity<CircleCollider>());
        note(std::type_identity<DrawPolygonCollider2D>(), std::type_identity<PolygonCollider>());
        return outlines;
    }

    /// Every collider has its outline, and one that is in play shows it while it is enabled, a circle always.
    static void ExpectEveryColliderOutlined() {
        for (const auto& [shape, drawer, line] : Outlines()) {
            // These two assertions end the helper at the first gap, since the lines after them
            // follow the pointers. A collider on an inactive node needs its drawer but may still
            // lack a line.
            ASSERT_NE(drawer, nullptr) << shape->GetNode().Name();
            if (shape->GetNode().IsActiveInHierarchy()) {
                ASSERT_NE(line, nullptr) << shape->GetNode().Name();
                const bool shows = shape->IsEnabled() || dynamic_cast<CircleCollider*>(shape) != nullptr;
                EXPECT_EQ(line->IsEnabled(), shows) << shape->GetNode().Name();
            }
        }
    }

    // The provider comes from the persistent scene, so the levels can be read from the menu. Their
    // order gives the console's numbers: index 0 is level 1.
    static std::vector<ScenarioData> CowLevels() {
        return Scenes::Persistent().Services().Resolve<ScenariosDataProvider>().GetAllScenarioLocationsOfType(
            ScenarioType::Cow);
    }

    // Built on the base class's _player, which is constructed before this member.
    HudPlayer _hud{_player};
};

TEST_F(DebugConsoleJourney, APlayersRunHasNoConsole) {
    Launch();
    EXPECT_FALSE(_player.CanPress("DebugConsoleButton"));
    _player.PressKey(Key::F1);
    _player.RunFrames(2);
    EXPECT_FALSE(_player.CanPress("DebugConsoleClose"));
    // Inactive nodes are searched too: the console must not exist at all, rather than merely be
    // hidden.
    EXPECT_EQ(Scenes::FindComponent<DebugConsole>(Inactive::Include), nullptr);
}

TEST_F(DebugConsoleJourney, TheKeyAndTheCornerButtonOpenEveryOption) {
    LaunchDebug();
    ASSERT_TRUE(_player.CanPress("DebugConsoleButton"));
    EXPECT_FALSE(_player.CanPress("DebugConsoleClose"));

    OpenConsole();
    for (const DebugConsoleOption& option : DebugConsoleOptions()) {
        if (option.Kind == DebugOptionKind::Text) {
            EXPECT_FALSE(ValueOf(option.Name).empty()) << option.Name;
            continue;
        }
        // Integers and numbers are changed by buttons named after the option with Up or Down
        // added, and other options by a button with the plain name. A text option has nothing to
        // press, so its value is checked above.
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
    // Six steps down from 4 would end at -2; the value stops at 0.
    Press("TouchRadiusDown", 6);
    EXPECT_EQ(DebugOptions::Current().TouchRadiusS, 0);
    EXPECT_EQ(ValueOf("TouchRadius"), "0");

    // Set behind the console's back, to show that its text is read from the options on the next
    // frame and not only when a button is pressed.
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
    // Two steps up from 1 give 3. The console counts from one and the list from zero, so level 3
    // is levels[2].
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
    // One step down from the default of 1 gives 0, so this option's range reaches below the first
    // level.
    Press("CowScenarioLevelDown");
    for (const int level : {0, count + 1}) {
        EXPECT_EQ(ValueOf("CowScenarioLevel"), std::to_string(level));
        Press("LoadCowScenarioLevel");
        _player.Wait(2);
        EXPECT_EQ(_player.SceneName(), "MainMenuScene") << level;
        // From 0 this leads to the number just past the end: with 10 levels, 11 presses give 11.
        // The presses after the second pass are not checked.
        Press("CowScenarioLevelUp", count + 1);
    }
    EXPECT_TRUE(_player.CanPress("DebugConsoleClose"));
}

TEST_F(DebugConsoleJourney, ClearPlayerPrefsMakesTheNextStartAFirstStart) {
    LaunchDebug();
    ASSERT_TRUE(Preferences::HasKey("PrivacyAccepted"));
    OpenConsole();
    Press("ClearPlayerPrefs");
    EXPECT_FALSE(Preferences::HasKey("PrivacyAccepted"));

    // The restart goes through StartGame, the game's own start. The consent button then shows that
    // the cleared PrivacyAccepted counts as never given.
    _player.Options().Start = StartGame;
    _player.Restart();
    _player.Wait(2);
    EXPECT_TRUE(_player.CanPress("OkButton"));
}

TEST_F(DebugConsoleJourney, LoadFirstTesningSceneStartsOverFromTheBootSceneAndLeavesOnlyTheMenu) {
    LaunchDebug();
    EnterLocation();
    // Time is stopped on purpose: the scale of 1 expected below then shows that starting over sets
    // it running again.
    Time::SetScale(0);
    OpenConsole();
    Press("LoadFirstTesningScene");
    FinishLoading();
    Press("DebugConsoleClose");

    std::vector<std::string> loaded;
    for (const auto& scene : Scenes::All()) {
        loaded.push_back(scene->Name());
    }
    // The boot scene and its cover went with the swap that opened the menu, as at the start of the run.
    EXPECT_THAT(loaded, testing::ElementsAre(Scenes::Persistent().Name(), CustomSceneManager::MainMenuName));
    EXPECT_TRUE(The::CustomSceneManager().IsMainMenu());
    EXPECT_EQ(Time::Scale(), 1);
    // Entering a location once more shows that the reloaded menu works and is not merely listed.
    EnterLocation();
    EXPECT_TRUE(_player.CanPress("Library"));
}

TEST_F(DebugConsoleJourney, OpenAllDaylisCollectsEveryReward) {
    LaunchDebug();
    OpenConsole();
    Press("OpenAllDaylis");
    _player.Wait(1);
    EXPECT_TRUE(Scenes::Active().Services().Resolve<DailyRewardService>().CollectedAll());
}

// An unlock that finishes at once and changes nothing.
Task<> Nothing(Owner) {
    co_return;
}

TEST_F(DebugConsoleJourney, CollectingStopsWhenTheNextRewardDoesNotCome) {
    LaunchDebug();
    int unlocks = 0;
    // The first callback never turns true and the second stays at 2, so the unlock brings no
    // progress. The loop must give up after that one attempt; if it kept trying, the await below
    // would not end.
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
    // A start through StartGame stops at the consent scene, which lacks the reward services that
    // these two buttons ask for. The test passes if the presses leave the game running and the
    // consent button usable.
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
    // The first press gives 1, so the panel starts out dimmed, and each press switches between 0.3
    // and 1.
    EXPECT_EQ(opacities, (std::vector<float>{1, 0.3f, 1, 0.3f}));

    // Frames counted during the real run are dropped first. Then 30 frames of 1/60 second fill
    // half a second, and 30 / 0.5 is 60.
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
    // The option is set in the menu, before the location and its HUD exist, and the button must be
    // there on arrival.
    Press("DisableTimer");
    Press("DebugConsoleClose");
    EnterLocation();
    ASSERT_TRUE(_player.CanPress("AdsTimerButton"));
    auto& ads = Scenes::Persistent().Services().Resolve<AdsService>();
    const int before = ads.GetTimeToNextAd();
    Press("AdsTimerButton");
    // A click takes 30 seconds off. The tolerance of 1 covers the clock, which runs on during the
    // frames after the press.
    EXPECT_NEAR(ads.GetTimeToNextAd(), before - 30, 1);
    _player.RunFrames(1);
    EXPECT_TRUE(Shows(AdsTimerButton::Format(ads.GetTimeToNextAd())));
}

TEST_F(DebugConsoleJourney, DrawingOutlinesEveryColliderAndColliderWidthWidensThem) {
    LaunchDebug();
    EnterLocation();
    // A crate and a ball make sure that the scene holds a box and a circle in play, so the counts
    // below cannot be zero for want of objects.
    _hud.DragOut("Crate", {0, 0.5f});
    _hud.DragOut("Ball", {1.5f, 0.5f});
    OpenConsole();
    Press("Drawing");
    EXPECT_TRUE(DebugOptions::Current().Drawing());
    ExpectEveryColliderOutlined();
    int boxes = 0;
    int circles = 0;
    for (const auto& [shape, drawer, line] : Outlines()) {
        // Colliders that are not in play may have no line yet, so the width and the points are
        // checked only where there is one.
        if (line == nullptr) {
            continue;
        }
        EXPECT_FLOAT_EQ(line->Width, 0.01f);
        if (dynamic_cast<BoxCollider*>(shape) != nullptr) {
            ++boxes;
            EXPECT_EQ(line->Points.size(), 4u);
        } else if (dynamic_cast<CircleCollider*>(shape) != nullptr) {
            ++circles;
            EXPECT_EQ(line->Points.size(), 13u);
        }
    }
    EXPECT_GT(boxes, 0);
    EXPECT_GT(circles, 0);

    Press("ColliderWidthUp", 6);
    EXPECT_EQ(ValueOf("ColliderWidth"), "6");
    for (const auto& [shape, drawer, line] : Outlines()) {
        if (line != nullptr) {
            EXPECT_FLOAT_EQ(line->Width, 0.06f) << shape->GetNode().Name();
            EXPECT_FLOAT_EQ(line->Taper, 1);
        }
    }

    Press("Drawing");
    for (const auto& [shape, drawer, line] : Outlines()) {
        // Turning the drawing off disables the drawers but leaves them on their colliders, so each
        // pointer is still there to ask.
        EXPECT_FALSE(drawer->IsEnabled());
        if (line != nullptr) {
            EXPECT_FALSE(line->IsEnabled()) << shape->GetNode().Name();
        }
    }
    Press("DebugConsoleClose");
    const ObjectController& crate = _hud.DragOut("Crate", {-1.5f, 0.5f});
    const auto* fresh = crate.GetNode().GetComponentInChildren<BoxCollider>();
    ASSERT_NE(fresh, nullptr);
    // An object made while drawing is off gets no drawer; switching drawing on again must add one
    // to it.
    EXPECT_EQ(fresh->GetNode().GetComponent<DrawColliderBase>(), nullptr);

    OpenConsole();
    Press("Drawing");
    ExpectEveryColliderOutlined();
    ASSERT_NE(fresh->GetNode().GetComponent<DrawBoxCollider2D>(), nullptr);
}

TEST_F(DebugConsoleJourney, NotificationPermissionShowsTheAnswerToTheOptionsOwnRequest) {
    for (const bool answers : {true, false}) {
        // The simulated answer is handed over before the launch, so that it is in place when the
        // option makes its request. The lambda copies the flag, as it is run later.
        _prepare = [answers] { LocalNotifications::Simulate().ServiceAnswers = answers; };
        LaunchDebug();
        OpenConsole();
        EXPECT_EQ(ValueOf("NotificationPermission"), answers ? "Allowed" : "Denied");
    }
}

TEST_F(DebugConsoleJourney, CallForceUpdateShowsTheUpdatePopupAndRemoveForceUpdateBannerTakesItAway) {
    // Offline, the menu's check has not answered yet, so the checker still holds its popup.
    _prepare = [] { Platform::Simulate().NetworkReachable = false; };
    LaunchDebug();
    OpenConsole();
    Press("CallForceUpdate");
    EXPECT_TRUE(Shows("GOOD NEWS!"));
    Press("RemoveForceUpdateBanner");
    EXPECT_FALSE(Shows("GOOD NEWS!"));
}

TEST_F(DebugConsoleJourney, CallForceUpdateAfterTheCheckFoundNoUpdateLogsAndShowsNothing) {
    LaunchDebug();
    // The network is reachable here, and this second lets the menu's check finish; without it the
    // popup could still be held, as in the offline case.
    _player.Wait(1);
    OpenConsole();
    Press("CallForceUpdate");
    // There is no banner to remove by now, and the press must simply do nothing.
    Press("RemoveForceUpdateBanner");
    EXPECT_FALSE(Shows("GOOD NEWS!"));
    Press("DebugConsoleClose");

    EnterLocation();
    OpenConsole();
    Press("CallForceUpdate");
    EXPECT_FALSE(Shows("GOOD NEWS!")) << "a location has no update checker";
}

/// A debug run past the first day, whose interstitials load at once.
class DebugAdsTimerJourney : public AdsTest {
protected:
    void SetUp() override {
        _player.Options().Debug = true;
        AdsTest::SetUp();
    }

    static std::string TimerText() { return Find<AdsTimerButton>()._timerText->Text(); }
};

TEST_F(DebugAdsTimerJourney, ClicksBringTheInterstitialNearerAndASecondAfterOneTheTimerReadsThreeFiftyNine) {
    _player.PressKey(Key::F1);
    _player.RunFrames(2);
    _player.Tap("DisableTimer");
    _player.RunFrames(2);
    _player.Tap("DebugConsoleClose");
    EnterLocation();
    ASSERT_TRUE(_player.CanPress("AdsTimerButton"));
    // Loaded before the clicks, so that the interstitial is ready the moment it falls due.
    LoadInterstitial();

    // Eight clicks make up the four minutes between interstitials.
    for (int click = 0; click < 8; ++click) {
        const int before = Ads().GetTimeToNextAd();
        _player.Tap("AdsTimerButton");
        _player.RunFrames(1);
        // Eight clicks of 30 seconds make 240. The eighth brings the interstitial, so the plain
        // drop of 30 is checked for the first seven only.
        if (click < 7) {
            EXPECT_NEAR(Ads().GetTimeToNextAd(), before - 30, 1) << click;
            EXPECT_EQ(TimerText(), AdsTimerButton::Format(Ads().GetTimeToNextAd()));
        }
    }
    _player.WaitUntil([] { return Sdk().IsShowing(); }, 10);
    ASSERT_TRUE(Sdk().IsShowing()) << "the interstitial came when it was due";
    _player.Wait(1);
    // One second off the four minutes leaves 3:59. The advertisement is still open at this point,
    // so the countdown restarts when it appears and not when it is closed.
    EXPECT_EQ(TimerText(), "3 mins 59 sec");

    _player.WaitUntil([this] { return _player.CanPress("AdClose"); }, 10);
    _player.Tap("AdClose");
    FinishShowing();
    // After an interstitial the game offers time without any.
    Choose("CloseButton");
    // The countdown has to react to clicks after an interstitial just as it did before.
    const int before = Ads().GetTimeToNextAd();
    _player.Tap("AdsTimerButton");
    _player.RunFrames(1);
    EXPECT_NEAR(Ads().GetTimeToNextAd(), before - 30, 1);
    EXPECT_EQ(TimerText(), AdsTimerButton::Format(Ads().GetTimeToNextAd()));
}

TEST_F(DebugConsoleJourney, TheTrackerTextCountsThreeCharactersAndAGunPlacedByHand) {
    LaunchDebug();
    EnterLocation();
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        _hud.DragOut("Human", {x, 0.8f});
    }
    _hud.DragOut("Pistol", {3, 0.5f});
    _player.RunFrames(2);
    // Objects are counted by kind, one line each, and every line ends in a line break, the last
    // one included.
    EXPECT_EQ(Find<UiDebugTracker>()._text->Text(), "Character 3\nWeapon 1\n");
    EXPECT_TRUE(Shows("Character 3"));
}

TEST_F(DebugConsoleJourney, TouchRadiusZeroMakesTheNextTouchBesideAnObjectMissIt) {
    LaunchDebug();
    EnterLocation();
    ObjectController& crate = _hud.DragOut("Crate", {0, 0.5f});
    auto& selection = GameShortcuts::Service<SelectionService>();
    // A point 0.15 to the right of the crate at half its height: off the crate, yet within the
    // default touch radius. It is worked out anew for each tap, in case the crate has moved.
    const auto besideTheCrate = [&crate] {
        const Rect bounds = crate.GetNode().GetComponentInChildren<BoxCollider>()->Bounds();
        return Vec2(bounds.Max.x + 0.15f, bounds.Center().y);
    };
    _player.Tap(_player.ToScreen(besideTheCrate()));
    _player.Wait(0.5f);
    ASSERT_NE(selection.GetSelectedObject(), nullptr) << "the default radius reaches the crate";
    // Without this the crate would stay selected, and the null expected after the second tap would
    // say nothing about the radius.
    selection.Clear();

    OpenConsole();
    Press("TouchRadiusDown", 4);
    EXPECT_EQ(ValueOf("TouchRadius"), "0");
    Press("DebugConsoleClose");
    _player.Tap(_player.ToScreen(besideTheCrate()));
    _player.Wait(0.5f);
    EXPECT_EQ(selection.GetSelectedObject(), nullptr);
}

TEST_F(DebugConsoleJourney, UnlockADItemsOpensEveryAdLockInAReopenedListAndOffRestoresThem) {
    LaunchDebug();
    EnterLocation();
    const auto covered = [this](std::string_view name) {
        const ListViewItem& cell = _hud.ShowItem(name);
        return cell.GetNode().GetComponentInChildren<UiViewItemAdsBlocker>()->IsEnabled();
    };
    ASSERT_TRUE(covered("Truck"));
    ASSERT_TRUE(covered("Sofa"));
    // The list is closed before the option changes, so that the next ShowItem opens it again and
    // its cells take up the new state.
    _player.Tap("Library");
    _player.Wait(0.5f);

    OpenConsole();
    Press("UnlockADItems");
    Press("DebugConsoleClose");
    EXPECT_FALSE(covered("Truck"));
    EXPECT_FALSE(covered("Sofa"));
    _player.Tap("Library");
    _player.Wait(0.5f);

    OpenConsole();
    // The option is a toggle: this second press switches it off, and the locks must come back in
    // the list when it is next opened.
    Press("UnlockADItems");
    Press("DebugConsoleClose");
    EXPECT_TRUE(covered("Truck"));
    EXPECT_TRUE(covered("Sofa"));
}

}  // namespace
}  // namespace plonx
