/*
 * Plays the saucer scenario from the menu to its popups: lessons, wins, losses, scores, saves,
 * prizes and the slots by which a finished kind opens again. The helpers fly the saucer through
 * fingers on the two sticks, in a closed loop that reads positions from the scene, moves the
 * fingers and runs two frames. What a test expects to be skipped, such as a greeting or a lesson,
 * is marked in preferences before the level loads. Time comes from the game's clock, which some
 * tests move forward, and a second launch stands for closing and reopening the game.
 */
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "engine/ui/controls/ui_stick.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/hud/game_gui.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/hud/joystick/joystick_gui.h"
#include "game/hud/menu/picker/pick_mod_window.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/saves/files/file_io_util.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/scenarios/menu/story_mod_hub.h"
#include "game/scenarios/menu/ui_mod_buttons.h"
#include "game/scenarios/progress/scenario_progress_service.h"
#include "game/scenarios/progress/scenario_save_service.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"
#include "game/scenarios/tutorial/cow_mod_tutorial.h"
#include "game/scenarios/ufo/ufo_scenario.h"
#include "game/scenarios/ui/leaderboard_manager.h"
#include "game/scenarios/ui/result_popups.h"
#include "game/scenarios/ui/story_mod_gui.h"
#include "harness/game_journey.h"

namespace plonx {
namespace {

using testing::HasSubstr;

// Finger 0 holds the left stick and finger 1 the right one throughout. The helpers rely on this
// when they ask whether a finger is down or lift it.
class ScenariosJourney : public GameJourney {
protected:
    template <class T>
    static T& App() {
        return Scenes::Persistent().Services().Resolve<T>();
    }

    // Expects the main menu to be up, as it is right after a launch.
    void OpenPicker() {
        Choose("PlayToggle");
        Choose("Scenarios");
    }

    /// Loads a level of the saucer as the menu's loader would, with `tune` applied to its scene as it is built.
    void PlayTuned(const std::string& levelId, const std::function<void(Node& root)>& tune) {
        const auto level = App<ScenariosDataProvider>().GetConcreteScenarioData(levelId, ScenarioType::Cow);
        ASSERT_TRUE(level);
        ScenarioData tuned = *level;
        // Copying the level copies only the pointer to its location data. Without a copy of its
        // own, the new prefab would also be set on the data that the level came from and would
        // reach later loads.
        tuned.ScenarioLocationData = std::make_shared<ScenarioLocationData>(*level->ScenarioLocationData);
        const TemplatePtr shipped = level->ScenarioLocationData->LocationEnvironmentPrefab;
        // The shipped prefab is built first, so that `tune` finds its nodes and components in
        // place. Both are captured by value, so the template does not depend on the locals of this
        // function.
        tuned.ScenarioLocationData->LocationEnvironmentPrefab =
            MakeTemplate(shipped->Name(), [shipped, tune](Node& root) {
                shipped->BuildOn(root);
                tune(root);
            });
        _player.Await(App<ScenarioLoader>().LoadScenarioLevel(tuned));
        FinishLoading();
        _player.RunFrames(2);
    }

    /// The tracked objects of one catalogue entry.
    static std::vector<ObjectController*> Placed(const std::string& id) {
        // The pointers are good only while the objects live. A caller that runs frames asks again
        // or holds the object in a Ref.
        std::vector<ObjectController*> found;
        GameShortcuts::Service<ObjectTracker>().ForEachTrackedObject([&](const TrackedObjectData& entry) {
            auto* object = entry.SceneObject->GetComponent<ObjectController>();
            if (object && object->DefaultInitializationModel()->Id == id) {
                found.push_back(object);
            }
        });
        return found;
    }

    // The texts keep their colour markup, so none of three goals reached reads "0<color=#8791A8FF>
    // / </color>3".
    static std::vector<std::string> GoalTexts() {
        std::vector<std::string> texts;
        for (const auto& [icon, panel] : Find<StoryModGUI>().GoalPanels()) {
            texts.push_back(panel->_goalText->Text());
        }
        return texts;
    }

    // A file that cannot be read gives an empty string, so a test can compare the save before and
    // after a level even when nothing has been stored yet.
    static std::string CowFile() {
        return FileIoUtil::ReadFromFile(ScenarioSaveService::GetScenarioFullPath(ScenarioType::Cow)).value_or("");
    }

    /// Puts a finger on a stick of the joystick window, or moves the one that is there, so that the stick reads `pull`,
    /// where 1 is its rim.
    void Push(int finger, std::string_view stickName, Vec2 pull) {
        if (Find<UfoScenarioProgress>().IsLevelEnded()) {
            return;  // the window has closed
        }
        const UiStick& stick = *Find<JoysticViewElement>(stickName).Joystic;
        const Vec2 center = _player.PointOf(stickName);
        if (!_player.IsDown(finger)) {
            _player.Down(finger, center);
        }
        // The stick's extent on the screen, found from what it reads at a known pull.
        constexpr float Probe = 60;
        // The probe turns a reading into a distance: if 60 to the right reads as 0.5, the extent
        // is 60 / 0.5 = 120, and a pull of {0, -1} puts the finger 120 from the center. This holds
        // only while the probe stays within the rim, where the reading grows with the distance.
        _player.Move(finger, center + Vec2(Probe, 0));
        const float extent = Probe / Length(stick.Direction());
        _player.Move(finger, center + pull * extent);
    }

    static UfoController& Saucer() { return *Find<UfoScenario>().Ufo(); }
    static Vec2 SaucerPosition() { return Saucer().GetNode().Position(); }

    /// One step of flight by the left stick toward the point where the saucer should be, slowing as it nears it.
    void SteerToward(Vec2 goal, Vec2& last, float most = 1) {
        // The pull grows with the distance and shrinks with the speed, which keeps the saucer from
        // overshooting. With 0.5 to go at a speed of 1 it is 0.4 - 0.3 = 0.1; with 5 to go from
        // rest it would be 4 and is cut to `most`.
        const Vec2 offset = goal - SaucerPosition();
        // The factor 30 makes this a speed per second for calls a thirtieth of a second apart.
        // `last` must start as the current position, or the first step would see a speed that is
        // not there.
        const Vec2 velocity = (SaucerPosition() - last) * 30.f;
        last = SaucerPosition();
        Push(0, "LeftJoystick", ClampLength((offset * 0.8f) - (velocity * 0.3f), most));
    }

    /// Holds the right stick at its rim straight down, so that the ray fires, or lets it go.
    void Fire(bool on) {
        // Letting go when no finger is down does nothing, so the loops can call this on each pass
        // with whatever they want at that moment.
        if (on) {
            Push(1, "RightJoystick", {0, -1});
        } else if (_player.IsDown(1)) {
            _player.Up(1);
        }
    }

    void LetGoOfTheSticks() {
        _player.Up(0);
        Fire(false);
    }

    /// Flies the saucer by the left stick over the cow, which walks, and fires the magnetic ray straight down by the
    /// right one whenever the cow is below and `mayFire` allows, until the cow is gone or the time is up. Lets both
    /// sticks go.
    void BeamUp(
        const ObjectController& cow, float seconds, const std::function<bool()>& mayFire = [] { return true; }) {
        // The cow can be destroyed while frames run, so it is held in a Ref that the loop tests
        // before each use. The ray fired is the one the saucer has selected: with the laser on,
        // this same method burns its target.
        const Ref<const ObjectController> target(cow);
        Vec2 last = SaucerPosition();
        // The clock counts ten million ticks to the second, so 20 s are 200,000,000 ticks.
        const std::int64_t end = Time::UtcTicks() + static_cast<std::int64_t>(seconds * 1e7f);
        while (Time::UtcTicks() < end && target && !target->IsDead() && !Find<UfoScenarioProgress>().IsLevelEnded()) {
            const Vec2 at = target->GetNode().Position();
            // The aim is 2.6 above the target and is taken anew on each pass, since the target
            // walks.
            SteerToward(at + Vec2(0, 2.6f), last);
            // Outside 0.8 to either side the ray is switched off, so it is not spent beside the
            // target while the saucer is still on its way.
            Fire(std::abs(at.x - SaucerPosition().x) < 0.8f && mayFire());
            _player.RunFrames(2);
        }
        LetGoOfTheSticks();
    }

    /// Lifts the cow by the ray until it hangs under the hull, flies it high over whatever lies between to above `x`,
    /// and lets it fall there. Lets both sticks go.
    void CarryTo(const ObjectController& cow, float x, float seconds) {
        const Ref<const ObjectController> target(cow);
        Vec2 last = SaucerPosition();
        const std::int64_t end = Time::UtcTicks() + static_cast<std::int64_t>(seconds * 1e7f);
        bool held = false;
        int steady = 0;
        while (Time::UtcTicks() < end && target && !target->IsDead()) {
            const Vec2 at = target->GetNode().Position();
            // Steady under the hull for a moment before the saucer sets off with it; should it slip out, the saucer
            // goes back for it.
            const Vec2 under = at - SaucerPosition();
            // The count starts over on any pass where the cow is lower than 0.9 under the saucer
            // or 0.6 or more to the side, so one moment under the hull is not enough.
            steady = under.y > -0.9f && std::abs(under.x) < 0.6f ? steady + 1 : 0;
            // A hold begins after 11 steady passes in a row, which is 22 frames, but ends only at
            // wider limits. A cow that swings down to -1.2 stays held, though it could not begin a
            // hold there; at -1.7 it is lost and the saucer returns for it.
            held = (held && under.y > -1.6f && std::abs(under.x) < 1.0f) || steady > 10;
            const bool below = std::abs(under.x) < 0.6f;
            if (!held) {
                // Over it, low enough for the ray to reach, the saucer keeps its height while the ray lifts it.
                // Slowly once near, or the hull bats away the cow that rises toward it.
                SteerToward({at.x, below ? std::min(SaucerPosition().y, at.y + 2.2f) : at.y + 2.2f}, last,
                            Length(under) < 3 ? 0.3f : 1);
                Fire(below);
            } else if (std::abs(x - at.x) > 0.3f || Length(SaucerPosition() - last) > 0.03f) {
                // Slowly near the pen, so that the cow does not swing off.
                SteerToward({x, 5.5f}, last, std::abs(x - at.x) < 3 ? 0.25f : 0.6f);
                // The ray stays on for the whole flight, since it is what carries the cow.
                Fire(true);
            } else {
                // The cow is within 0.3 of the goal and the saucer has moved no more than 0.03
                // since the last step, so the cow drops nearly straight down when the sticks are
                // let go.
                break;
            }
            _player.RunFrames(2);
        }
        LetGoOfTheSticks();
    }

    /// The cow nearest to the saucer.
    static ObjectController* NearestCow() {
        // Only the horizontal distance counts, because the saucer has to get above the cow. The
        // result is null when no cow is tracked, so callers check for one first or know that the
        // level has some.
        ObjectController* nearest = nullptr;
        for (ObjectController* cow : Placed("cow")) {
            const float distance = std::abs(cow->GetNode().Position().x - SaucerPosition().x);
            if (!nearest || distance < std::abs(nearest->GetNode().Position().x - SaucerPosition().x)) {
                nearest = cow;
            }
        }
        return nearest;
    }

    static int ShownStars(const WinPopup& popup) {
        int shown = 0;
        for (const Ref<Node>& star : popup._winPopupAnimation._stars) {
            // A star counts once it has grown to nearly full size, so one still growing is not yet
            // shown.
            shown += star->LocalScale().x > 0.99f ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ScenariosJourney, ThePickerStartsTheFirstLevelWhoseWinIsScoredAndKept) {
    // With the greeting and the lesson marked as seen, neither stands in the way of the flight.
    Preferences::SetInt("CowWelcomeShowed", 1);
    Preferences::SetInt("TutorialShowed", 1);
    Launch();
    OpenPicker();
    EXPECT_TRUE(Shows("Scenarios"));
    const auto& tiles = Find<UIModButtonsController>().SpawnedButtons();
    ASSERT_EQ(tiles.size(), 3u);
    // Each kind shows in progress with the preview of its current slot.
    for (const std::size_t tile : {0u, 1u}) {
        // Only the first two tiles stand for a kind. The third is the "Coming soon" tile, whose
        // press must leave the menu as it is.
        const ScenarioType kind = tile == 0 ? ScenarioType::Cow : ScenarioType::Slingshot;
        const auto& slots = App<ScenarioRotationManager>().CurrentScenarios();
        const auto slot = std::ranges::find_if(
            slots, [&](const ScenarioTimeSlot& each) { return each.ScenarioDataLibraries->ScenarioType == kind; });
        ASSERT_NE(slot, slots.end());
        EXPECT_EQ(tiles[tile]->_image->Sprite, slot->Preview);
        EXPECT_TRUE(tiles[tile]->inProgressStateView->IsActiveInHierarchy());
    }
    EXPECT_TRUE(Shows("Saucer") && Shows("Slingshot"));
    _player.Tap("Coming soon");
    _player.RunFrames(5);
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");
    // Cleared so that the count below covers the press on the tile alone.
    _events.Clear();

    _player.Tap("Saucer");
    FinishLoading();
    _player.RunFrames(2);
    EXPECT_EQ(_player.SceneName(), "CowScenarioScene");
    EXPECT_EQ(_events.Count("mod_runpoint:menu_play"), 1);
    EXPECT_FALSE(Find<GameGUI>().GetNode().IsActiveInHierarchy());
    EXPECT_EQ(GoalTexts(), std::vector<std::string>{"0<color=#8791A8FF> / </color>3"});

    // The herd is looked up again on each pass, so the loop also ends well if fewer cows are left
    // than expected. The frames after each lift let the scene settle before the next cow is
    // chosen.
    for (int lifted = 0; lifted < 3 && !Placed("cow").empty(); ++lifted) {
        BeamUp(*NearestCow(), 20);
        _player.RunFrames(30);
    }
    _player.Wait(3);
    const WinPopup& popup = Find<WinPopup>();
    EXPECT_TRUE(popup.mainPanel->IsActiveInHierarchy());
    EXPECT_EQ(popup._levelNumber->Text(), "Level First Grazing");
    EXPECT_EQ(popup._levelScoreText->Text(), "90000");
    EXPECT_EQ(ShownStars(popup), 3);
    // These points go to a total in preferences. The save below records that the level is finished
    // and keeps its top score at 0.
    EXPECT_EQ(Preferences::GetInt("TotalScore"), 90000);
    const LeaderboardManager& board = *popup._leaderboardManager;
    EXPECT_EQ(board.Entries().front().Name, "Player");
    EXPECT_EQ(board.Rows().front()->_playerName->Text(), "Player");
    EXPECT_TRUE(board.Rows().front()->_playerOutline->IsEnabled());
    EXPECT_THAT(CowFile(),
                HasSubstr(R"("cow-meadow":{"$id":"3","LevelId":"cow-meadow","TopScore":0,"IsFinished":true})"));

    // Next is the first unfinished level, and so is the tile after a restart.
    _player.Tap("Next");
    FinishLoading();
    _player.RunFrames(2);
    EXPECT_EQ(Find<UfoScenarioProgress>().CurrentLevelId, "cow-hills");
    Launch();
    OpenPicker();
    _player.Tap("Saucer");
    FinishLoading();
    _player.RunFrames(2);
    EXPECT_EQ(Find<UfoScenarioProgress>().CurrentLevelId, "cow-hills");
}

TEST_F(ScenariosJourney, ASaucerFlownByItsSticksBeamsUpTheHerdAndWinsTheFirstLevelAfterItsLesson) {
    // Nothing is marked as seen here, so both the greeting and the lesson run.
    Launch();
    OpenPicker();
    _player.Tap("Saucer");
    FinishLoading();
    _player.RunFrames(2);
    const auto& tutorial = Find<CowModTutorial>();
    EXPECT_TRUE(Shows("Welcome aboard"));
    EXPECT_FALSE(tutorial._step1.Step->IsActiveSelf()) << "the first hint waits for the greeting";
    _player.Wait(2);
    _player.Tap("Let's fly");
    _player.RunFrames(2);
    EXPECT_TRUE(Shows("Push the left stick"));

    // The lesson: the left stick, then the right one, then the goals for 3.5 s.
    Push(0, "LeftJoystick", {0.7f, 0});
    // The lesson moves on as soon as the left stick is pushed, with no frame run in between.
    EXPECT_FALSE(Shows("Push the left stick"));
    EXPECT_TRUE(Shows("Push the right stick"));
    Push(1, "RightJoystick", {0, -0.7f});
    _player.RunFrames(2);
    EXPECT_TRUE(Shows("Push the right stick")) << "the right stick waits while the left one is held";
    _player.Up(0);
    _player.RunFrames(2);
    EXPECT_FALSE(Shows("Push the right stick"));
    EXPECT_TRUE(Shows("Beam up the animals"));
    // The lesson is stored as seen when the goals appear, not when they go, so leaving during
    // these seconds does not bring it back.
    EXPECT_TRUE(Preferences::GetInt("TutorialShowed") == 1);
    _player.Up(1);
    // Just past the 3.5 s for which the goals stay up.
    _player.Wait(3.6f);
    EXPECT_FALSE(Shows("Beam up the animals"));

    // Over each cow in turn, the magnetic ray, fired straight down, lifts it into the saucer.
    EXPECT_EQ(Saucer().CurrentRayType, UfoController::RayType::Magnetic);
    const Vec2 start = SaucerPosition();
    for (int lifted = 0; lifted < 3; ++lifted) {
        ObjectController* cow = NearestCow();
        ASSERT_TRUE(cow) << lifted;
        // Counted before each flight, so that every pass must remove exactly one cow.
        const std::size_t before = Placed("cow").size();
        BeamUp(*cow, 20);
        _player.RunFrames(30);
        EXPECT_EQ(Placed("cow").size(), before - 1) << "cow " << lifted;
    }
    EXPECT_GT(Length(SaucerPosition() - start), 3.0f) << "the saucer flew";
    _player.Wait(3);
    const WinPopup& popup = Find<WinPopup>();
    EXPECT_TRUE(popup.mainPanel->IsActiveInHierarchy());
    EXPECT_EQ(popup._levelNumber->Text(), "Level First Grazing");
    EXPECT_EQ(ShownStars(popup), 3);
    EXPECT_THAT(CowFile(), HasSubstr(R"("LevelId":"cow-meadow","TopScore":0,"IsFinished":true)"));
}

TEST_F(ScenariosJourney, ASaucerLevelHidesTheSandboxScreensFollowsTheSaucerAndHoldsItsAnimals) {
    Launch();
    Preferences::SetInt("CowWelcomeShowed", 1);
    PlayCowLevel("cow-meadow");
    EXPECT_FALSE(Find<GameGUI>().GetNode().IsActiveInHierarchy());
    for (Node* root : Scenes::Active().Roots()) {
        EXPECT_FALSE(root->Name() == "SaveScreens" && root->IsActiveInHierarchy()) << "no save panel";
    }

    // The camera keeps the saucer in sight as it flies off to one side.
    const Vec2 start = SaucerPosition();
    Push(0, "LeftJoystick", {1, 0});
    _player.Wait(2);
    _player.Up(0);
    _player.Wait(0.5f);
    // The saucer must really have flown off, or the check of the camera would pass with a camera
    // that stands still.
    EXPECT_GT(SaucerPosition().x - start.x, 5);
    const Vec2 onScreen = _player.ToScreen(SaucerPosition());
    // The screen is 1920 wide, so the saucer has to be between 480 and 1440, its middle half.
    EXPECT_GT(onScreen.x, 1920 * 0.25f);
    EXPECT_LT(onScreen.x, 1920 * 0.75f);

    // A finger cannot lift a cow.
    ObjectController& cow = *NearestCow();
    const Vec2 at = cow.GetNode().Position();
    // The finger starts on the cow, a little above its origin, and pulls up to 4 over half a
    // second. The cow may end less than 0.5 higher, which leaves room for its walk over uneven
    // ground.
    _player.Drag(_player.ToScreen(at + Vec2(0, 0.3f)), _player.ToScreen(at + Vec2(0, 4)), 0.5f);
    _player.RunFrames(5);
    EXPECT_LT(cow.GetNode().Position().y, at.y + 0.5f);
}

TEST_F(ScenariosJourney, BurningTheGuardedChickensWithTheLaserLosesTheLevelAndStoresNothing) {
    Launch();
    Preferences::SetInt("CowWelcomeShowed", 1);
    Preferences::SetInt("LaserTutorialShowed", 1);
    PlayCowLevel("cow-hills");
    // This level begins with the laser, so BeamUp burns the chickens here instead of lifting them.
    EXPECT_EQ(Saucer().CurrentRayType, UfoController::RayType::Death);
    const std::string stored = CowFile();
    // Each pass counts as 10, which allows at most 4800 / 10 = 480 passes. A pass lasts up to 4 s,
    // and the chickens are looked up again each time because the burnt ones are gone.
    for (int frame = 0; frame < 120 * 40 && !Find<UfoScenarioProgress>().IsLevelEnded(); frame += 10) {
        const auto chickens = Placed("chicken");
        if (chickens.empty()) {
            break;
        }
        BeamUp(*chickens.front(), 4);
    }
    _player.Wait(1);
    EXPECT_TRUE(Find<LosePopup>().mainPanel->IsActiveInHierarchy());
    EXPECT_EQ(CowFile(), stored);
    _player.Tap("Try again");
    FinishLoading();
    _player.RunFrames(2);
    EXPECT_EQ(Find<UfoScenarioProgress>().CurrentLevelId, "cow-hills");
    // Trying again builds the level anew, with all of its chickens back.
    EXPECT_EQ(Placed("chicken").size(), 3u);
}

TEST_F(ScenariosJourney, KeysThatFlyTheSaucerDuringTheGreetingMoveTheLessonOnAndItsFirstHintStillComes) {
    Launch();
    PlayCowLevel("cow-meadow");
    ASSERT_TRUE(Shows("Welcome aboard"));
    // The key counts as a push of the left stick, so the lesson steps on to the right stick while
    // the greeting is still open.
    _player.KeyDown(Key::D);
    _player.RunFrames(3);
    _player.KeyUp(Key::D);
    EXPECT_TRUE(Shows("Push the right stick"));
    EXPECT_FALSE(Shows("Push the left stick"));
    _player.Wait(2);
    _player.Tap("Later");
    _player.RunFrames(2);
    // Closing the greeting shows the first hint even though its step is already done. The next
    // flight by key has to take it away again.
    EXPECT_TRUE(Shows("Push the left stick")) << "after the greeting";
    _player.KeyDown(Key::D);
    _player.RunFrames(3);
    _player.KeyUp(Key::D);
    EXPECT_FALSE(Shows("Push the left stick"));
    EXPECT_EQ(Preferences::GetInt("CowWelcomeShowed"), 1) << "either answer";
}

TEST_F(ScenariosJourney, AfterTheLessonTheFirstLevelWithBothRaysPresentsTheLaserOnce) {
    Launch();
    // The lesson is marked as seen but the laser's hint is not, so whether that hint shows depends
    // on the rays of the level.
    Preferences::SetInt("TutorialShowed", 1);
    PlayCowLevel("cow-meadow");
    EXPECT_FALSE(Find<CowModTutorial>().ShowsLaserTutorial()) << "this level has the magnetic ray alone";
    EXPECT_FALSE(Shows("has a laser too"));
    EXPECT_FALSE(Shows("Push the left stick"));
    // Longer than the hint would last, so the missing key proves that a level without the laser
    // does not use the hint up.
    _player.Wait(4);
    EXPECT_FALSE(Preferences::HasKey("LaserTutorialShowed"));

    PlayCowLevel("cow-farm");
    EXPECT_TRUE(Shows("has a laser too"));
    // The two waits, 3.4 s and then 0.2 s, close in on the moment when the hint goes. HasKey tells
    // a value not yet stored from one stored as zero.
    _player.Wait(3.4f);
    EXPECT_FALSE(Preferences::HasKey("LaserTutorialShowed")) << "stored as the hint goes";
    _player.Wait(0.2f);
    EXPECT_FALSE(Shows("has a laser too"));
    EXPECT_EQ(Preferences::GetInt("LaserTutorialShowed"), 1);
    PlayCowLevel("cow-farm");
    EXPECT_FALSE(Shows("has a laser too"));
}

TEST_F(ScenariosJourney, ATimedWinScoresTheShareOfTheLimitLeftAndAnEndedLimitLoses) {
    Launch();
    Preferences::SetInt("CowWelcomeShowed", 1);
    Preferences::SetInt("TutorialShowed", 1);
    Preferences::SetInt("LaserTutorialShowed", 1);
    // The night at the farm with two cows to lift, not five, both within reach of 15 s.
    std::int64_t started = 0;
    PlayTuned("cow-farm", [&](Node& root) {
        // Set while the scene is being built, so the test measures from about the moment the
        // level's own time starts, not from the request to load it.
        started = Time::UtcTicks();
        auto& goals =
            root.Find("Scenario")->GetComponent<UfoScenarioProgress>()->_collectedWinTracableCoditionsSettings;
        // This leaves only the lambda if it fails. The check guards the call to front() below it.
        ASSERT_EQ(goals.size(), 1u);
        goals.front().TargetCollectedObjectsCount = 2;
    });
    ASSERT_EQ(Saucer().CurrentRayType, UfoController::RayType::Death);
    // The level starts with the laser, which would burn the cows, so the ray is switched before
    // the first flight.
    _player.Tap("AlternativeFire");
    ASSERT_EQ(Saucer().CurrentRayType, UfoController::RayType::Magnetic);
    BeamUp(*NearestCow(), 12);
    ASSERT_EQ(GoalTexts(), std::vector<std::string>{"1<color=#8791A8FF> / </color>2"});
    // The second waits under the saucer until the device clock has run 15 s when the ray has lifted it.
    BeamUp(*NearestCow(), 30, [&] { return Time::UtcTicks() - started >= 145'000'000; });
    const float seconds = static_cast<float>(Time::UtcTicks() - started) / 1e7f;
    ASSERT_TRUE(Find<UfoScenarioProgress>().IsLevelEnded()) << seconds;
    EXPECT_GE(seconds, 15) << "won within the 16th second";
    EXPECT_LT(seconds, 16);
    const UfoController& saucer = *Find<UfoScenario>().Ufo();
    EXPECT_EQ(saucer.CurrentRayType, UfoController::RayType::None) << "the rays go off";
    EXPECT_FALSE(saucer.IsEnabled());

    // The stars come one after the other.
    const WinPopup& popup = Find<WinPopup>();
    // Waiting for the first star and finding exactly one shows that they do not all appear
    // together.
    _player.WaitUntil([&] { return ShownStars(popup) > 0; }, 5);
    EXPECT_EQ(ShownStars(popup), 1);
    _player.WaitUntil([&] { return ShownStars(popup) > 1; }, 2);
    _player.Wait(2);
    EXPECT_EQ(ShownStars(popup), 2);
    // Three quarters of the 90000 points that the win of the first level gives. That fits 15 whole
    // seconds used of a limit of 60: 90000 * 45 / 60 = 67500.
    EXPECT_EQ(popup._levelScoreText->Text(), "67500");
    EXPECT_EQ(popup._totalScoreText->Text(), "67500");
    // The player stands among the rivals by those points.
    const auto& entries = popup._leaderboardManager->Entries();
    const auto player = std::ranges::find(entries, std::string("Player"), &LeaderboardManager::Entry::Name);
    ASSERT_NE(player, entries.end());
    EXPECT_EQ(player->Points, 67500);
    // Everyone above the player must have more points, and everyone below as many or fewer. A
    // rival with exactly 67500 therefore has to stand below. For the player's own entry both sides
    // are false.
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        EXPECT_EQ(entry->Points > 67500, entry < player) << entry->Name << " " << entry->Points;
    }

    const std::string stored = CowFile();
    PlayCowLevel("cow-farm");
    // Long enough for the limit to run out with no cow lifted.
    _player.Wait(61.5f);
    const LosePopup& lose = Find<LosePopup>();
    EXPECT_TRUE(lose.mainPanel->IsActiveInHierarchy());
    EXPECT_EQ(Preferences::GetInt("TotalScore"), 67500);
    EXPECT_EQ(CowFile(), stored) << "a loss stores nothing";
    _player.Tap("Try again");
    FinishLoading();
    _player.RunFrames(2);
    EXPECT_EQ(Find<UfoScenarioProgress>().CurrentLevelId, "cow-farm");
    EXPECT_FALSE(Find<UfoScenarioProgress>().IsLevelEnded());
}

TEST_F(ScenariosJourney, CowsCarriedOverTheHillsIntoThePenAreEatenTheLineGrowsAndTheHerdIsRefilledUntilTheWin) {
    Launch();
    Preferences::SetInt("CowWelcomeShowed", 1);
    Preferences::SetInt("TutorialShowed", 1);
    Preferences::SetInt("LaserTutorialShowed", 1);
    PlayCowLevel("cow-hills");
    EXPECT_TRUE(Saucer().IsCarrierEnabled());
    _player.Tap("AlternativeFire");
    ASSERT_EQ(Saucer().CurrentRayType, UfoController::RayType::Magnetic);
    ObjectController& line = *Placed("finish_line").front();
    // The cows are dropped half a unit to the right of the line's own position.
    const float pen = line.GetNode().Position().x + 0.5f;
    Node& glow = *line.GetNode().Find("Glow");
    const Vec2 pivot = line.GetNode().Find("Pivot")->LocalPosition();
    // The size of the full herd, to which it must return after each cow that is eaten.
    const std::size_t herd = Placed("cow").size();

    for (int carried = 1; carried <= 3; ++carried) {
        const Vec3 scale = glow.LocalScale();
        const Vec2 before = glow.LocalPosition();
        // The cow bursts when it is eaten, so a Ref is needed to ask afterwards whether it still
        // exists.
        const Ref<ObjectController> cow(*NearestCow());
        const std::string goal = fmt::format("{}<color=#8791A8FF> / </color>3", carried);
        bool eaten = false;
        // A cow dropped beside the pen is lifted again.
        for (int attempt = 0; attempt < 4 && !eaten && cow; ++attempt) {
            CarryTo(*cow, pen, 25);
            // The cow is still falling when the sticks are let go, so the goal text is watched
            // frame by frame for up to 240 frames. Stopping at the first change lets the glow be
            // checked right after the cow is eaten.
            for (int frame = 0; frame < 240 && !eaten; ++frame) {
                _player.RunFrames(1);
                eaten = std::ranges::count(GoalTexts(), goal) > 0;
            }
        }
        ASSERT_TRUE(eaten) << "cow " << carried << " at " << (cow ? cow->GetNode().Position().x : 0);
        EXPECT_TRUE(!cow || cow->IsDead()) << "it bursts as eaten";
        // The glow grows about its pivot, which stays where it was.
        EXPECT_FLOAT_EQ(glow.LocalScale().x, scale.x + 0.25f);
        // Growing about a fixed pivot moves the glow's position away from it by the ratio of the
        // scales. From a scale of 1 to 1.25, a position 2 from the pivot ends 2.5 from it.
        const Vec2 grown = pivot + ((before - pivot) * ((scale.x + 0.25f) / scale.x));
        EXPECT_NEAR(glow.LocalPosition().x, grown.x, 1e-4f);
        EXPECT_NEAR(glow.LocalPosition().y, grown.y, 1e-4f);
        _player.RunFrames(1);
        EXPECT_EQ(Placed("cow").size(), herd) << "the spawn point puts in a new cow at once";
    }
    _player.Wait(3);
    EXPECT_TRUE(Find<WinPopup>().mainPanel->IsActiveInHierarchy());
    EXPECT_EQ(Find<WinPopup>()._levelNumber->Text(), "Level Over the Hills");
    EXPECT_THAT(CowFile(), HasSubstr(R"("LevelId":"cow-hills","TopScore":0,"IsFinished":true)"));
}

TEST_F(ScenariosJourney, TheLastLevelOfAKindPaysItsPrizeAndTheKindRestsUntilItsNextSlot) {
    // The save and the preferences are written between two launches, so that the second one starts
    // from them.
    Launch();
    // Earlier runs won the two later levels, and left the first unfinished.
    _player.Await(FileIoUtil::WriteToFileAsync(
        ScenarioSaveService::GetScenarioFullPath(ScenarioType::Cow),
        R"({"$id":"1","ScenarioType":1,"SavedLevelDataDictionary":{"$id":"2",)"
        R"("cow-hills":{"$id":"3","LevelId":"cow-hills","TopScore":0,"IsFinished":true},)"
        R"("cow-farm":{"$id":"4","LevelId":"cow-farm","TopScore":0,"IsFinished":true}}})"));
    // A total other than zero makes it visible below that the last win of a kind neither adds to
    // it nor resets it.
    Preferences::SetInt("TotalScore", 1000);
    Preferences::SetInt("CowWelcomeShowed", 1);
    Preferences::SetInt("TutorialShowed", 1);
    Launch();
    OpenPicker();
    _player.Tap("Saucer");
    FinishLoading();
    _player.RunFrames(2);
    ASSERT_EQ(Find<UfoScenarioProgress>().CurrentLevelId, "cow-meadow");
    for (int lifted = 0; lifted < 3 && !Placed("cow").empty(); ++lifted) {
        BeamUp(*NearestCow(), 20);
        _player.RunFrames(30);
    }
    _player.RunFrames(2);
    // The search includes inactive objects, since a popup that has not been opened may be among
    // them. The prize popup takes the place of the one with the stars.
    for (const WinPopup* popup : Scenes::FindComponents<WinPopup>(Inactive::Include)) {
        EXPECT_FALSE(popup->mainPanel->IsActiveInHierarchy()) << "no stars";
    }
    const ScenarioRewardPopup& reward = Find<ScenarioRewardPopup>();
    EXPECT_EQ(reward._ticketsText->Text(), "+15");
    EXPECT_EQ(Preferences::GetInt("TotalScore"), 1000);
    _player.Tap("Collect");
    EXPECT_FALSE(_player.CanPress("Collect"));
    // The scene is the same after 1.4 s and has to be on its way to the menu after 1.6 s, so the
    // popup has time to finish before the load.
    _player.Wait(1.4f);
    EXPECT_EQ(_player.SceneName(), "CowScenarioScene");
    _player.Wait(0.2f);
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");
    EXPECT_TRUE(Find<PickModWindow>().GetNode().IsActiveInHierarchy());
    const auto& tiles = Find<UIModButtonsController>().SpawnedButtons();
    EXPECT_TRUE(tiles[0]->finishedStateView->IsActiveInHierarchy());
    // The tile of a finished kind takes the press but loads nothing.
    _player.Tap("Saucer");
    _player.RunFrames(5);
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");

    // The next slot opens the kind again, and its preview shows within a second.
    Time::SetUtcTicks(Time::UtcTicks() + 48 * 36'000'000'000LL);
    _player.Wait(1.1f);
    // These are the tiles fetched before the jump: the open menu must update them in place,
    // without being loaded again.
    EXPECT_EQ(tiles[0]->_image->Sprite, App<ScenarioRotationManager>().CurrentScenarios().front().Preview);
    _player.Tap("Saucer");
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "CowScenarioScene");
}

TEST_F(ScenariosJourney, AFinishedKindWhoseSlotEndedWhileTheGameWasClosedPlaysAgain) {
    Launch();
    App<ScenarioProgressService>().DebugFinishScenario(ScenarioType::Cow);
    // The finished state has to come back from storage, since the game is launched again before
    // the picker is opened.
    Launch();
    OpenPicker();
    EXPECT_TRUE(Find<UIModButtonsController>().SpawnedButtons()[0]->finishedStateView->IsActiveInHierarchy());

    // The clock moves between two launches, so the change of slot is found at the start and not by
    // a menu that is already open.
    Time::SetUtcTicks(Time::UtcTicks() + 48 * 36'000'000'000LL);
    Launch();
    OpenPicker();
    const auto& tiles = Find<UIModButtonsController>().SpawnedButtons();
    EXPECT_TRUE(tiles[0]->inProgressStateView->IsActiveInHierarchy());
    EXPECT_EQ(tiles[0]->_image->Sprite, App<ScenarioRotationManager>().CurrentScenarios().front().Preview);
    _player.Tap("Saucer");
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "CowScenarioScene");
}

TEST_F(ScenariosJourney, TheSidePanelHasATileForEachKindThatStartsItsNextLevelUnlessItIsFinished) {
    Launch();
    EXPECT_TRUE(_player.CanPress("SaucerTile"));
    EXPECT_TRUE(_player.CanPress("SlingshotTile"));
    // Finished before the new launch, so that the side panel is built with the kind already at
    // rest.
    App<ScenarioProgressService>().DebugFinishScenario(ScenarioType::Cow);
    Launch();
    _events.Clear();
    _player.Tap("SaucerTile");
    _player.RunFrames(5);
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");
    // A press that starts no level must not be reported as one.
    EXPECT_EQ(_events.Count("mod_runpoint:hub_tiles"), 0);
    _player.Tap("SlingshotTile");
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "SlingshotScenarioScene");
    EXPECT_EQ(_events.Count("mod_runpoint:hub_tiles"), 1);
}

TEST_F(ScenariosJourney, TheLevelPagerPagesThroughTheSaucerLevelsAndAPageLoadsItsLevel) {
    Launch();
    Preferences::SetInt("CowWelcomeShowed", 1);
    PlayCowLevel("cow-meadow");
    auto& hub = App<UIStoryModFactory>().CreateStoryModsSlider();
    hub.OpenPanel();
    _player.RunFrames(2);
    std::vector<std::string> titles;
    for (const auto& page : hub.Pages()) {
        titles.push_back(page->title->Text());
    }
    // The pages follow the order of play, so their positions can be used as level numbers counted
    // from zero.
    EXPECT_EQ(titles, (std::vector<std::string>{"First Grazing", "Over the Hills", "Night at the Farm"}));
    EXPECT_EQ(hub.CurrentItem(), 0);
    EXPECT_FALSE(_player.CanPress("Previous"));

    _player.Tap("Next");
    // Gives the slide from one page to the next time to end before the current page is read.
    _player.Wait(0.6f);
    EXPECT_EQ(hub.CurrentItem(), 1);
    EXPECT_TRUE(_player.CanPress("Previous") && _player.CanPress("Next"));
    _player.Tap("Next");
    _player.Wait(0.6f);
    EXPECT_EQ(hub.CurrentItem(), 2);
    // At either end the arrow that would lead past the last page cannot be pressed.
    EXPECT_FALSE(_player.CanPress("Next"));
    _player.Tap("Previous");
    _player.Wait(0.6f);
    EXPECT_EQ(hub.CurrentItem(), 1);
    // The tabs are numbered from 1, so "2" is the page at index 1, which is already the current
    // one.
    _player.Tap("2");
    _player.Wait(0.6f);
    EXPECT_EQ(hub.CurrentItem(), 1) << "the tab of the page shown keeps it";

    // The page in the middle of the window is the one that a press loads.
    std::optional<Player::Control> play;
    // Each page can have a button of the same name on the screen, so a tap by name could hit a
    // neighbour. The one nearest to 960, the middle of a screen 1920 wide, belongs to the current
    // page.
    for (const Player::Control& control : _player.Controls()) {
        if (control.Name == "PlayButton" &&
            (!play || std::abs(control.Point.x - 960) < std::abs(play->Point.x - 960))) {
            play = control;
        }
    }
    ASSERT_TRUE(play);
    _player.Tap(play->Point);
    FinishLoading();
    _player.RunFrames(2);
    EXPECT_EQ(_player.SceneName(), "CowScenarioScene");
    // The second page was current, so its level loads, although the pager was opened from
    // "cow-meadow".
    EXPECT_EQ(Find<UfoScenarioProgress>().CurrentLevelId, "cow-hills");
}

}  // namespace
}  // namespace plonx
