/*
 * Plays the game from launch through the main menu into a location and back, checking at each stop
 * which scene is active, how time runs, which windows are up and what was logged. A test starts
 * the game with Launch or Restart; a location is then entered, and LeaveLocation leads back to the
 * menu. _player acts as both the device and the person at it, _events counts logged lines, and
 * _shortcuts reaches services without going through the screen.
 */
#include "authored/locations/location_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/app/updates/update_checker.h"
#include "game/common/the.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/environment/location_environment.h"
#include "game/saves/format/save_data.h"
#include "harness/game_journey.h"
#include "support/hud_player.h"

namespace plonx {

namespace {

using StartUpJourney = GameJourney;

TEST_F(StartUpJourney, GoingBackAndForthLeavesNothingBehind) {
    Launch();
    // The baseline is taken with the menu showing, the same state in which the later counts are
    // taken, so a subscriber that outlives a visit raises the number.
    const std::size_t subscribers = The::SignalBus().SubscriberCount();
    for (int visit = 1; visit <= 3; ++visit) {
        Choose("Sandbox");
        const Vec2 tile = _player.PointOf("Meadow");
        _player.Tap(tile);
        ASSERT_TRUE(The::CustomSceneManager().IsLoading());
        // A second tap at the same point during the load must do nothing: had it started another,
        // the start_scene count below would run ahead of visit.
        _player.Tap(tile);
        FinishLoading();
        EXPECT_EQ(Scenes::All().size(), 2);
        EXPECT_EQ(_events.Count("start_scene location_id"), visit);
        // The location is built while the loading screen is the active scene, and must not go with it.
        const LocationEnvironment* ground = _shortcuts.Service<LocationOnSceneBuilderService>().LocationEnvironment();
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->GetNode().GetScene(), &Scenes::Active());

        _shortcuts.Spawn("Crate", {0, 1});
        LeaveLocation();
        EXPECT_EQ(_player.SceneName(), "MainMenuScene");
        EXPECT_EQ(Scenes::All().size(), 2);
        EXPECT_EQ(The::SignalBus().SubscriberCount(), subscribers);
        EXPECT_EQ(_events.Count("quit_scene"), visit);
    }
}

TEST_F(StartUpJourney, SlowMotionEndsWithItsLocation) {
    const auto framesToFall = [this] {
        const Ref crate = _shortcuts.Spawn("Crate", {0, 4}).GetNode();
        // The fall is timed in frames and not in game time, because slow motion stretches only the
        // former: say 40 frames at full speed become about 80 at half.
        const std::int64_t start = Time::FrameCount();
        _player.WaitUntil([crate] { return crate->Position().y < 1.5f; });
        crate->SetActive(false);
        return static_cast<float>(Time::FrameCount() - start);
    };
    const auto pauseThenSetHalfSpeed = [this] {
        // The game is stopped when the slider is used, yet the next fall must come to an end, so
        // choosing a speed also sets it going.
        Choose("StartStopToggle");
        HudPlayer(_player).Open(MainListViewItem::Time);
        Choose("ScaleSlider");
    };
    Launch();
    EnterLocation();
    const float normal = framesToFall();
    pauseThenSetHalfSpeed();
    EXPECT_NEAR(framesToFall() / normal, 2, 0.1f);
    EXPECT_NEAR(Time::FixedStep(), Time::DefaultFixedStep / 2, 1e-5f);

    // The way out leads through windows, which must work while the game stands still.
    Choose("Pause");
    ASSERT_EQ(Time::Scale(), 0);
    // The pause must leave the step alone; scaled along with the time, it would be zero.
    EXPECT_NEAR(Time::FixedStep(), Time::DefaultFixedStep / 2, 1e-5f);
    LeaveLocation();
    EXPECT_EQ(Time::Scale(), 1);
    EnterLocation();
    // Pausing and resuming restores a speed, which must be this location's 1 and not the half
    // chosen in the last one.
    Choose("StartStopToggle");
    Choose("StartStopToggle");
    ASSERT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::FixedStep(), Time::DefaultFixedStep);
}

TEST_F(StartUpJourney, AFailedSwapStaysBehindTheLoadingScreenUntilTheNextOne) {
    Launch();
    const auto nowhere = std::make_shared<LocationData>();
    nowhere->SceneName = "Nowhere";
    EXPECT_THROW(_player.Await(The::CustomSceneManager().LoadLocationScene({.LocationData = nowhere})), std::exception);
    EXPECT_EQ(_player.SceneName(), CustomSceneManager::LoadingScreenName);
    EXPECT_TRUE(The::CustomSceneManager().IsLoading());
    EXPECT_TRUE(_player.Controls().empty());

    // The manager still counts as loading here, and this call must go through all the same.
    _player.Await(The::CustomSceneManager().ShowMainMenu(WindowType::PickLocation));
    EXPECT_EQ(Scenes::All().size(), 2);
    EXPECT_TRUE(Find<PickLocationWindow>().HasOpen());
}

TEST_F(StartUpJourney, APreviewOpensItsLocationPaused) {
    Launch();
    _player.Await(The::CustomSceneManager().LoadLocationScene(LocationLibrary()->DefaultStartLocation(),
                                                              std::make_shared<SaveData>()));
    _player.Wait(0.5f);
    EXPECT_FALSE(The::CustomSceneManager().IsLoading());
    EXPECT_EQ(Time::Scale(), 0);
    // Game time stands still, and the load is said to have taken none of it.
    EXPECT_EQ(_events.Count("game_run location_id=meadow time=0.00"), 1);
}

TEST_F(StartUpJourney, OnlyANewerVersionBringsThePopupThatLeadsToTheStore) {
    _prepare = [] { SettingsFile::Override(UpdateChecker::StorePageSetting, "https://example.org/store"); };
    // Answers 0 and 1 show nothing, 3 and 2 bring the popup. The last answer must be one that
    // does, since the steps after the loop press its button.
    for (const int answer : {0, 1, 3, 2}) {
        _player.Device().Update = static_cast<UpdateAvailability>(answer);
        Launch();
        EXPECT_EQ(Shows("GOOD NEWS!"), answer >= 2) << answer;
    }
    _player.Wait(0.5f);
    ASSERT_EQ(_player.Controls().size(), 1);
    EXPECT_EQ(Find<UiImage>(_player.Controls().front().Name).Color, Color::FromBytes(59, 177, 37));

    Choose("UPDATE");
    EXPECT_EQ(_player.Device().OpenedAddresses, std::vector<std::string>{"https://example.org/store"});
    EXPECT_TRUE(_player.CanPress("UPDATE"));
}

TEST_F(StartUpJourney, TheUpdateCheckWaitsForANetworkAndEndsWithItsMenu) {
    _player.Device().Update = UpdateAvailability::UpdateAvailable;
    _player.Device().NetworkReachable = false;
    Launch();
    EnterLocation();
    // The network returns inside the location, when the check's own menu is gone, so nothing may
    // pop up; back in the menu the popup appears.
    _player.Device().NetworkReachable = true;
    _player.Wait(0.5f);
    EXPECT_FALSE(Shows("GOOD NEWS!"));

    LeaveLocation();
    EXPECT_TRUE(Shows("GOOD NEWS!"));
}

TEST_F(StartUpJourney, TheUpdatePopupCanBeShownAndTakenAwayByHand) {
    // Offline, the check keeps waiting, and keeps what the popup is made of.
    _player.Device().NetworkReachable = false;
    Launch();
    auto& checker = _shortcuts.Service<UpdateChecker>();
    checker.Simulate();
    _player.Wait(0.5f);
    EXPECT_TRUE(Shows("GOOD NEWS!"));
    EXPECT_TRUE(_player.CanPress("UPDATE"));

    checker.DestroyPopup();
    _player.RunFrames(2);
    EXPECT_FALSE(Shows("GOOD NEWS!"));
    // Coming online must not bring back a popup taken away by hand, and the one count below is the
    // showing asked for with Simulate.
    _player.Device().NetworkReachable = true;
    _player.Wait(0.5f);
    EXPECT_FALSE(Shows("GOOD NEWS!"));
    EXPECT_EQ(_events.Count("force_update_displayed"), 1);
}

TEST_F(StartUpJourney, TheMenuSongPlaysThreeTimesUnlessTheSoundIsOff) {
    Launch();
    const auto& song = Find<AudioSource>("Song");
    const float length = song.Clip()->Length();
    // Three plays end at 3 lengths: at 2.5 the third is half through, and at 3.5 a fourth would
    // be. For a 20 second song that is 50 and 70 seconds.
    _player.Wait(2.5f * length);
    EXPECT_TRUE(song.IsPlaying());
    _player.Wait(length);
    EXPECT_FALSE(song.IsPlaying());

    EnterLocation();
    OpenSettings();
    Choose("Sound");
    Choose("SoundOff");
    Launch();
    EXPECT_TRUE(Find<AudioSource>("Song").IsMuted());
    _player.Wait(length);
    EXPECT_FALSE(Find<AudioSource>("Song").IsPlaying());
}

TEST_F(StartUpJourney, ALaunchLinkOnAnEmptyProfileWaitsForTheMenu) {
    _player.Options().LaunchLink = "plonx://open?preset=Meadow";
    _player.Options().Start = StartGame;
    _player.Restart();
    _player.Wait(1);
    Choose("OK");
    FinishLoading();
    EXPECT_NE(_player.SceneName(), "MainMenuScene");
    _player.WaitUntil([&] { return _player.CanPress("Skip"); });
    Choose("Skip");

    // The first location came up ahead of the menu, so the link is still unanswered; reaching the
    // menu opens the picker for it.
    LeaveLocation();
    EXPECT_TRUE(Find<PickLocationWindow>().HasOpen());
}

}  // namespace

}  // namespace plonx
