/*
 * Plays through saving, loading, autosaving, rewinding and building constructions, and compares
 * what comes back with what was measured before. The fixture adds the shared presses and
 * measurements to SaveBench, and drives the game through Game and Hud. For a round trip a test
 * builds a scene, stops time, measures it and saves; RestartAndPick then loads the save and holds
 * time still, so that physics cannot blur the comparison. The other tests watch the files on disk,
 * the notices on the screen and the clock, which some of them set or wait on for minutes of game
 * time.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "authored/catalogue/functions/functions.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/text/world_text.h"
#include "game/content/lights/glow_light.h"
#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/weather/precipitation.h"
#include "game/ragdolls/erosion/sprite_dissolve_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/saves/panels/save_panel.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/rewind/rewind_button.h"
#include "game/saves/save_bench.h"
#include "game/saves/service/auto_save_service.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class SavesJourney : public SaveBench {
protected:
    /// Taps each in turn, and waits for what slides, fades or loads in answer.
    void Choose(std::initializer_list<std::string_view> labels) {
        for (const std::string_view label : labels) {
            Game.Tap(label);
            Game.Wait(0.7f);
        }
    }

    // The object stays selected afterwards, so later presses on Hud act on it too.
    void Use(ObjectController& object, const FunctionDataPtr& function) {
        Hud.Select(object);
        Hud.PressFunction(function->Name);
    }

    void Deselect() {
        Game.Tap(EmptySpace);
        Game.Wait(0.7f);
    }

    /// Returns as soon as the save has been read, before the scene has had time to move.
    void RestartAndPick(const std::string& save) {
        Game.Restart();
        Shortcuts.FinishStarting();
        // The game starts in a location, so the way to the list of saves leads out through the
        // main menu.
        Choose({"Exit", "Yes", "PlayToggle", "Saved scenes"});
        // Tapped directly, because Choose would wait another 0.7 s and let the loaded scene move.
        Game.Tap(save);
        Game.WaitUntil([] { return !GameShortcuts::Objects().empty(); });
        // Time is held as soon as the first objects exist and before the start is finished, so
        // that the frames this takes do not let anything fall.
        Time::SetScale(0);
        Shortcuts.FinishStarting();
    }

    /// The place and the hit points of every bone.
    static std::vector<Vec3> BonesOf(const ObjectController& ragdoll) {
        std::vector<Vec3> bones;
        for (const auto* bone : ragdoll.GetNode().GetComponentsInChildren<RagdollHealthControllerPart>()) {
            // The position fills x and y and the hit points z, so one distance compares both: a
            // bone in its old place that has lost one point lies 1 away and fails.
            bones.emplace_back(bone->GetNode().Position(), bone->RuntimeModel()->CurrentHp);
        }
        return bones;
    }

    static std::vector<std::uint8_t> WoundsOf(const ObjectController& ragdoll) {
        // The list may be null, which gives an empty result. A test that compares wounds must
        // therefore check first that there are some, or two empty lists would pass as equal.
        const SharedBytes& alpha = PartOf<SpriteDissolveController>(ragdoll).RuntimeModel()->cachedAlphaList;
        return alpha ? *alpha : std::vector<std::uint8_t>();
    }

    static std::vector<Vec2> RopeEnds() {
        const auto& rope = Find<SpawnableToolController>();
        return {Ref(rope.StartPoint())->GetPointPosition(), Ref(rope.EndPoint())->GetPointPosition()};
    }

    static bool IsRewindLit() { return Find<RewindButton>().rewindButtonActiveBg->IsEnabled(); }

    // Built from Game, which comes from the base class and so exists before this member does.
    HudPlayer Hud{Game};
};

// Compares the pairs that Pointwise forms from the actual and the expected list, for Vec2 and Vec3
// alike. Pointwise also demands equal lengths and goes by position, so a missing bone or a changed
// order fails as well.
MATCHER(IsAtTheSamePlace, "") {
    return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 0.001f;
}

TEST_F(SavesJourney, ASceneComesBackAfterARestartWithItsPosesWoundsRainAndCamera) {
    // Time is stopped first, so that the gun and the ragdoll stay where they are put until the gun
    // has been frozen.
    Choose({"StartStopToggle"});
    ObjectController& gun = Hud.DragOut("Pistol", {0.5f, 0.2f});
    const ObjectController& ragdoll = Hud.DragOut("Human", {1.5f, 0.5f});
    ASSERT_NEAR(BonesOf(ragdoll).at(0).x, 1.5f, 0.1f);
    Use(gun, functions::Freeze());
    Choose({"StartStopToggle"});
    // The gun is still selected from Use, so both presses go to it; the wounds they cause are
    // checked for below.
    Hud.PressFunction(functions::Activate()->Name);
    Hud.PressFunction(functions::Activate()->Name);
    Deselect();
    // Moves the zoom away from where it started, so that finding it again after loading means
    // something.
    Game.TurnWheel(2);
    // Time is stopped again before the save, so that the values measured below belong to the very
    // scene that is written.
    Choose({"StartStopToggle", "Settings", "RainTab", "RainSwitch", "SaveEntry"});

    const std::vector<Vec3> bones = BonesOf(ragdoll);
    const std::vector<std::uint8_t> wounds = WoundsOf(ragdoll);
    // Copied as strings, because the restart destroys the objects themselves.
    const std::string oldIds[] = {ragdoll.TrackedObjectId(), gun.TrackedObjectId()};
    const float zoom = Service<CameraZoom>().CurrentZoom();
    const Vec3 view = Service<CameraMovement>().CurrentPos();
    ASSERT_FALSE(wounds.empty());

    const std::string name = Service<SavePanel>().nameField->Text();
    // The date and the hour must match and the last four digits are left open, so time passing
    // between the two readings does no harm. On 3 March 2026 at 14 o'clock the name begins with
    // "Scene 26030314".
    EXPECT_THAT(name, MatchesRegex("Scene " + DateTime::Now().Format("%y%m%d%H") + "[0-9]{4}"));
    Game.PressKey(Key::Enter);
    Game.Wait(0.5f);
    ASSERT_THAT(FilesIn("SaveData"), ElementsAre(name + ".sd", name + ".sm"));
    EXPECT_EQ(MetaOf(name)->PreviewImage()->PixelSize(), Vec2(320, 240));
    const std::string objects = ReadFile(Game.DataFolder() / "SaveData" / (name + ".sd")).value();
    // The search for the pistol begins where the ragdoll was found. If the ragdoll is missing,
    // that position is npos and this search fails too, so one check covers both.
    EXPECT_NE(objects.find("\"pistol\"", objects.find("\"human_ragdoll\"")), std::string::npos);
    // The ragdoll is written first although the pistol was placed before it.
    EXPECT_LT(objects.find("\"human_ragdoll\""), objects.find("\"pistol\""));

    RestartAndPick(name);
    const ObjectController& loaded = *Objects(ObjectType::Character).at(0);
    EXPECT_THAT(BonesOf(loaded), testing::Pointwise(IsAtTheSamePlace(), bones));
    // Compared inside EXPECT_TRUE, so that a failure does not print two long lists of bytes.
    EXPECT_TRUE(WoundsOf(loaded) == wounds);
    ASSERT_EQ(Objects(ObjectType::Weapon).size(), 1u);
    // Loading gives the objects new ids; the old ones are not taken over from the save.
    EXPECT_NE(loaded.TrackedObjectId(), oldIds[0]);
    EXPECT_NE(Objects(ObjectType::Weapon).at(0)->TrackedObjectId(), oldIds[1]);
    EXPECT_TRUE(Service<Rain>().IsEnabled());
    EXPECT_EQ(Service<CameraZoom>().CurrentZoom(), zoom);
    EXPECT_EQ(Service<CameraMovement>().CurrentPos(), view);
}

TEST_F(SavesJourney, ARefusedNameIsExplainedAndWritesNothing) {
    Save("Taken");
    Choose({"Settings", "SaveEntry"});
    // Each name breaks one rule only: "ab" is a character too short, "a_bc" is long enough but has
    // an underscore, and "Taken" is well formed but in use.
    const std::pair<std::string, std::string> refusals[] = {
        {"ab", "Incorrect length. The name length can be from 3 to 32 characters."},
        {"a_bc", "Prohibited character. The name can only consist of Latin characters and numbers."},
        {"Taken", "Incorrect name. Name has already been used."},
    };
    for (const auto& [name, message] : refusals) {
        SubmitName(name);
        EXPECT_EQ(ShownText("Save error"), "Save error");
        // The lookup finds a text by a part of it and returns it whole, so the comparison also
        // shows that nothing else is written there.
        EXPECT_EQ(ShownText(message), message);
        Choose({"Close"});
        EXPECT_TRUE(Game.CanPress(name)) << "The panel has closed, or forgotten the name";
    }
    EXPECT_THAT(FilesIn("SaveData"), ElementsAre("Taken.sd", "Taken.sm"));
}

TEST_F(SavesJourney, SaveAndExitLeavesOnlyOnceTheSaveIsWritten) {
    const std::string location = Game.SceneName();
    const LogCapture log;
    Block("SaveData");
    Choose({"Exit", "Save & Exit"});
    SubmitName("Leaving");
    Game.Wait(1);
    // The save failed, so the exit that was to follow it has not happened.
    EXPECT_EQ(Game.SceneName(), location);
    EXPECT_EQ(ShownText("Save error"), "Save error");

    Unblock("SaveData");
    // Confirmed again without typing, so the panel must have kept the name. The presses after it
    // work only from the main menu, which shows that this time the exit followed.
    Choose({"Close", "ConfirmSaveButton", "PlayToggle", "Saved scenes"});
    EXPECT_EQ(Game.SceneName(), "MainMenuScene");
    EXPECT_TRUE(Game.CanPress("Leaving"));
}

TEST_F(SavesJourney, ARopeANameAndAGlowComeBack) {
    ObjectController& named = Hud.DragOut("Crate", {0.5f, 0.3f});
    ObjectController& glowing = Hud.DragOut("Crate", {2, 0.3f});
    // Gives the crates time to come to rest before the rope is drawn from one to the other.
    Game.Wait(1);
    Hud.PickTool("Steel Rope");
    Draw({0.6f, 0.3f}, {1.9f, 0.1f});
    Hud.LeaveToolMode();
    Use(named, functions::Name());
    SubmitName("Boxy");
    Deselect();
    Use(glowing, functions::Glow());
    Deselect();
    Choose({"StartStopToggle", "Settings", "SaveEntry"});
    SubmitName("Roped");
    // Read while time is stopped, so these are the same ends that were saved.
    const std::vector<Vec2> ends = RopeEnds();

    RestartAndPick("Roped");
    EXPECT_THAT(RopeEnds(), testing::Pointwise(IsAtTheSamePlace(), ends));
    EXPECT_EQ(Find<WorldText>().Text(), "Boxy");
    // The crates may shift a little before the save, but 0.2 is far less than the 1.5 between
    // them, so the label cannot be taken for one on the other crate.
    EXPECT_NEAR(Find<WorldText>().GetNode().Position().x, 0.5f, 0.2f);
    EXPECT_EQ(CountOf<GlowLight>(), 1u);
    EXPECT_NEAR(Find<GlowLight>().GetNode().Position().x, 2, 0.2f);
}

TEST_F(SavesJourney, AutosavesFollowGameTimeAndAreAnnounced) {
    // Returns the real seconds until the notice appears, or at least the limit if none comes.
    const auto secondsToNextAutosave = [this](float timeLimit) {
        const double start = Time::UnscaledNow();
        // The notice stays for a second, so there is no need to look in every frame.
        while (ShownText("Autosaving").empty() && Time::UnscaledNow() - start < timeLimit) {
            Game.Wait(0.5f);
        }
        const double waited = Time::UnscaledNow() - start;
        // Outlasts the notice, so that the next call does not find the same one again. This time
        // is not part of the result.
        Game.Wait(1.5f);
        return waited;
    };
    EXPECT_NEAR(secondsToNextAutosave(70), 60, 1);
    EXPECT_THAT(SaveNames(), ElementsAre("AutoSave_1"));

    Choose({"StartStopToggle"});
    // With time stopped the full 65 s pass without a notice, though an autosave is due after 60 s
    // of game time.
    EXPECT_GE(secondsToNextAutosave(65), 65);

    Choose({"Time", "ScaleSlider"});
    ASSERT_NEAR(Time::Scale(), 0.5f, 0.01f);
    // At half speed 60 s of game time take 120 real seconds. The 1.5 s or more that ran at full
    // speed after the last notice take about 3 s off that, hence the wide tolerance.
    EXPECT_NEAR(secondsToNextAutosave(130), 120, 8);
    EXPECT_THAT(SaveNames(), ElementsAre("AutoSave_1", "AutoSave_2"));

    Choose({"Settings", "SaveEntry"});
    SubmitName("Kept");
    const DateTime firstOfSlot1 = MetaOf("AutoSave_1")->LastModificationTime;
    // After slots 1 and 2 the count goes round to 0 and then to 1 again, where the older autosave
    // is overwritten. The stored number is the slot written last.
    for (const int slot : {0, 1}) {
        EXPECT_LT(secondsToNextAutosave(130), 130);
        EXPECT_EQ(Preferences::GetInt(AutoSaveService::CurrentAutoSaveIdKey), slot);
    }
    EXPECT_GT(MetaOf("AutoSave_1")->LastModificationTime, firstOfSlot1);
    EXPECT_THAT(SaveNames(), testing::UnorderedElementsAre("AutoSave_0", "AutoSave_1", "AutoSave_2", "Kept"));
    // The named save stays at the end of the list, although two autosaves have been written since.
    EXPECT_EQ(SaveNames().back(), "Kept");
}

TEST_F(SavesJourney, RewindTakesBackASpawnAndADeletionAndStopsByItself) {
    // The id is copied at once, because the crate is destroyed before it is needed.
    const std::string firstId = Hud.DragOut("Crate", {1, 2.5f}).TrackedObjectId();
    Game.Wait(1);
    Use(*Objects(ObjectType::Environment).at(0), functions::Destroy());
    const Placed second = Hud.DragOut("Barrel", {2, 3});
    Game.Wait(0.5f);

    Game.Tap("RewindButton");
    EXPECT_TRUE(IsRewindLit());
    EXPECT_EQ(Time::Scale(), 0);
    const float fallenTo = At(second).y;
    Game.Wait(0.3f);
    // Time's scale is 0, yet the barrel rises by more than 0.3: the rewind moves it back up its
    // fall without the help of game time.
    EXPECT_GT(At(second).y, fallenTo + 0.3f);
    // Waits for both steps to be undone: the handle turns false once the barrel's spawn is taken
    // back, and the list fills again when the crate returns.
    Game.WaitUntil([&] { return !second && !GameShortcuts::Objects().empty(); }, 10);
    // The crate returns under its old id, unlike an object loaded from a save.
    EXPECT_THAT(GameShortcuts::Objects(),
                ElementsAre(testing::Field(&GameShortcuts::PlacedObject::TrackedId, firstId)));

    Game.Tap("RewindButton");
    EXPECT_FALSE(IsRewindLit());
    EXPECT_EQ(Time::Scale(), 1);

    // Longer than the 60 s that can be rewound. After 59 s the rewind still runs, and at 60.1 s it
    // has ended without a second tap.
    Game.Wait(70);
    Game.Tap("RewindButton");
    Game.Wait(59);
    EXPECT_TRUE(IsRewindLit());
    Game.Wait(1.1f);
    EXPECT_FALSE(IsRewindLit());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SavesJourney, AConstructionGoesIntoTheLibraryAndComesOutAsOftenAsWanted) {
    Hud.DragOut("Crate", {0.5f, 0.3f});
    Hud.DragOut("Barrel", {1.2f, 0.3f});
    Deselect();
    // Holding still for a second before sliding starts a selection frame. It spans x from 0 to 2
    // and y from 0.02 to 1.5, and so takes in both objects.
    Down(0, {0, 1.5f});
    Game.Wait(1);
    Slide(0, {2, 0.02f});
    Game.Up(0);
    Game.Wait(0.7f);
    Hud.PressFunction(functions::CreateConstruction()->Name);
    const std::string name = ShownText("Construction 2");
    EXPECT_THAT(name, MatchesRegex("Construction [0-9]{12}"));

    // Used as a file name, this would lead out of LocalModData and up into the data folder; that
    // no x.sd appears there is checked below.
    SubmitName("../x");
    EXPECT_EQ(ShownText("Prohibited character."), "Prohibited character. The name cannot hold a slash.");
    Choose({"Close"});
    SubmitName(name);
    EXPECT_EQ(ShownText("Custom construction saved"), "Custom construction saved");
    Choose({"Ok"});
    EXPECT_THAT(FilesIn("LocalModData"), ElementsAre(name + ".sd", name + ".sm"));
    EXPECT_FALSE(FileExists(Game.DataFolder() / "x.sd"));
    const ModMeta& meta = *Service<ModSaveRegister>().MetaDataList().at(0);
    EXPECT_EQ(meta.PreviewImage()->PixelSize(), Vec2(512, 512));
    EXPECT_EQ(meta.IconImage()->PixelSize(), Vec2(128, 128));

    const Placed first = Hud.DragOut(name, {2.5f, 0.5f});
    const Placed second = Hud.DragOut(name, {4, 0.5f});
    // The two originals and two copies of two objects each.
    EXPECT_EQ(Objects(ObjectType::Environment).size(), 6u);
    EXPECT_NE(first->TrackedObjectId(), second->TrackedObjectId());
    Game.Wait(1);
    Use(*first, functions::Freeze());
    EXPECT_TRUE(first->ObjectsPhysicsController->IsMovementFrozen());
    // Freezing one copy leaves the other alone, so they share no physics state.
    EXPECT_FALSE(second->ObjectsPhysicsController->IsMovementFrozen());
}

TEST_F(SavesJourney, ConstructionsMadeInTheSameSecondShareAnIdAndStayApart) {
    // The second is made as the clock is set back to the moment of the first.
    const std::int64_t moment = DateTime(CalendarTime{2026, 3, 3, 14, 5, 9}, DateTimeKind::Utc).Ticks();
    for (const auto& [name, object, x] : {std::tuple{"Crates", "crate", -2.0f}, {"Barrels", "barrel", 2.0f}}) {
        // Set in each round, because the id is made from the time to the second and naming the
        // first construction moves the clock on.
        Time::SetUtcTicks(moment);
        // The request is fired directly, with one object in each construction, so that what comes
        // out later tells which one it came from.
        Service<SignalBus>().Fire(UiSignals::CreateNewModRequest{
            Texture::Create(128, 128), Texture::Create(512, 512), {Spawn(object, {x, 0.2f})}});
        Game.RunFrames(1);
        SubmitName(name);
        Choose({"Ok"});
    }
    const auto& constructions = Service<ModSaveRegister>();
    ASSERT_EQ(constructions.MetaDataList().size(), 2u);
    for (const auto& meta : constructions.MetaDataList()) {
        // Both carry the same id, so only the name can tell them apart.
        EXPECT_EQ(meta->LocationId, "CustomConstructions2026-03-03T14:05:09") << meta->Name;
    }
    // Takes the construction out of the list and returns the id of the object that appears:
    // "barrel" for Barrels shows that the two were not mixed up.
    const auto placedFrom = [this](const std::string& construction, float x) {
        return Hud.DragOut(construction, {x, 1.5f}).CurrentInitializationModel()->Id;
    };
    EXPECT_EQ(placedFrom("Barrels", 0), "barrel");

    // After a restart the constructions have to come from their files, so the shared id must not
    // have made one overwrite the other there.
    Game.Restart();
    Shortcuts.FinishStarting();
    EXPECT_EQ(placedFrom("Barrels", -1), "barrel");
    EXPECT_EQ(placedFrom("Crates", 1), "crate");

    // Asked for anew, since the reference taken earlier belongs to the time before the restart.
    const auto& listed = Service<ModSaveRegister>().MetaDataList();
    Game.Await(Service<ModSaveRegister>().DeleteSaveFile(*std::ranges::find(listed, "Crates", &ModMeta::Name)));
    // Deleting goes by the one entry and not by the shared id, so the files of the other remain.
    EXPECT_THAT(FilesIn("LocalModData"), ElementsAre("Barrels.sd", "Barrels.sm"));
    EXPECT_THROW(Hud.ShowItem("Crates"), std::runtime_error);
    EXPECT_EQ(placedFrom("Barrels", 3), "barrel");
}

}  // namespace
}  // namespace plonx
