/*
 * Checks autosaving in a running game: its interval, its three slots, and what a save holds when
 * writing fails, the scene changes or the game closes during it. Play moves game time on quickly,
 * while a direct call of ProcessAutoSaving starts a save at a chosen moment. The results are read
 * back through the save list and through the stored number of the last slot. That number is
 * expected to change only once a save has succeeded, so a failed slot is tried again.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "authored/locations/location_library.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/saves/save_bench.h"
#include "game/saves/service/auto_save_service.h"
#include "game/saves/service/screenshot_service.h"

namespace plonx {
namespace {

class AutoSaveServiceTest : public SaveBench {
protected:
    /// Lets game time pass quickly.
    void Play(float seconds) {
        // At this speed 62 seconds of play take 1.55 seconds of waiting. Game time then stands
        // still for another 0.2, so that a save that has begun can finish without the interval
        // moving on.
        constexpr float Speed = 40;
        SetTimeScale(Speed);
        Game.Wait(seconds / Speed);
        SetTimeScale(0);
        Game.Wait(0.2f);
    }

    // The -1 only marks that nothing has been stored yet. The first autosave then takes slot 1.
    static int LastSlot() { return Preferences::GetInt("AutoSaveCurrentId", -1); }
};

TEST_F(AutoSaveServiceTest, FillsItsSlotsInTurnAndIsListedFirst) {
    Save("A scene");
    // The interval ends between 52 and 62 seconds of play, so a round sees no save after 52 and
    // one after 10 more. The fourth round comes back to slot 1 and overwrites it, which is why
    // that save holds four planks in the end.
    for (const int slot : {1, 2, 0, 1}) {
        Spawn("plank", {static_cast<float>(3 * slot), 0.1f});
        const int before = LastSlot();
        Play(52);
        EXPECT_EQ(LastSlot(), before);
        Play(10);
        EXPECT_EQ(LastSlot(), slot);
    }
    EXPECT_THAT(SaveNames(), testing::UnorderedElementsAre("AutoSave_0", "AutoSave_1", "AutoSave_2", "A scene"));
    EXPECT_EQ(SaveNames().back(), "A scene");
    EXPECT_TRUE(MetaOf("AutoSave_1")->IsAutoSave);
    EXPECT_EQ(MetaOf("AutoSave_1")->PreviewImage()->PixelSize(), Vec2(320, 240));
    EXPECT_EQ(Service<SaveRegister>().GetSaveFromMeta(*MetaOf("AutoSave_1"))->ObjectModels.size(), 4u);
}

TEST_F(AutoSaveServiceTest, TriesTheSameSlotAgainAfterAFailure) {
    int ends = 0;
    Service<AutoSaveService>().OnAutoSavingEnded.Subscribe(RunOwner(), [&ends] { ++ends; });
    const LogCapture log;
    // Makes the writing fail. The end must still be announced once, but the slot number must stay
    // as it was.
    Block("SaveData");
    Play(62);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(LastSlot(), -1);

    Unblock("SaveData");
    Play(62);
    EXPECT_THAT(SaveNames(), testing::ElementsAre("AutoSave_1"));
}

TEST_F(AutoSaveServiceTest, OverlappingAutosavesTakeOneSlotAndRestartTheIntervalOnce) {
    Play(30);
    Service<AutoSaveService>().ProcessAutoSaving();
    Service<AutoSaveService>().ProcessAutoSaving();
    // This is 80 seconds from the start but only 50 from the calls, so a second save here would
    // mean that the interval had not been restarted. With the next 20 seconds it is 70, and slot 2
    // is due.
    Play(50);
    EXPECT_THAT(SaveNames(), testing::ElementsAre("AutoSave_1"));
    Play(20);
    EXPECT_EQ(LastSlot(), 2);
}

TEST_F(AutoSaveServiceTest, AnAutosaveHoldsTheSameObjectsAsASaveMadeAtTheSameMoment) {
    const std::vector<std::string> kinds{"human_ragdoll", "crate", "barrel", "pistol", "plank"};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Spawn(kinds[i], {2.5f * static_cast<float>(i), 0.4f});
    }
    // Moving, so that a save of any other moment differs.
    SetTimeScale(1);
    Game.Wait(0.5f);
    // Both saves are started without a frame between them and awaited only afterwards, so they
    // have to take the objects at the call and not when they write.
    Task<> autosave = Service<AutoSaveService>().ProcessAutoSaving();
    Task<> save = Service<SaveService>().SaveToSaveFile("Same moment", Texture::Create(320, 240), false);
    Game.Await(std::move(autosave));
    Game.Await(std::move(save));

    const auto data = [this](const std::string& name) {
        return ReadFile(Game.DataFolder() / "SaveData" / (name + ".sd")).value_or("");
    };
    // A file that cannot be read gives an empty string, and two of those would be equal. This
    // check makes sure that there is real data to compare.
    EXPECT_THAT(data("AutoSave_1"), testing::HasSubstr("human_ragdoll"));
    EXPECT_EQ(data("AutoSave_1"), data("Same moment"));
}

TEST_F(AutoSaveServiceTest, ItsPreviewIsThePictureOfTheMomentThatItSaves) {
    for (int i = 0; i < 4; ++i) {
        Spawn(i % 2 == 0 ? "crate" : "human_ragdoll", {1.5f * static_cast<float>(i) - 2, 3});
    }
    // Falling, so that a picture of any later frame differs.
    SetTimeScale(1);
    Game.Wait(0.3f);
    auto& screenshots = Service<ScreenshotService>();
    const auto picture = [&screenshots] {
        return screenshots.TakeScreenshot(AutoSaveService::ScreenshotWidth, AutoSaveService::ScreenshotHeight);
    };
    // No frame runs between this picture and the autosave, so the preview can be compared byte by
    // byte.
    const TexturePtr atTheCall = picture();
    Task<> autosave = Service<AutoSaveService>().ProcessAutoSaving();
    // Two frames hold at least one step.
    Game.RunFrames(2);
    const TexturePtr later = picture();
    Game.Await(std::move(autosave));

    const TexturePtr preview = MetaOf("AutoSave_1")->PreviewTexture->Texture;
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(std::ranges::equal(preview->Bytes(), atTheCall->Bytes()));
    // Shows that the comparison can tell two moments apart. If nothing had moved, the check above
    // would prove little.
    EXPECT_FALSE(std::ranges::equal(preview->Bytes(), later->Bytes()));
}

TEST_F(AutoSaveServiceTest, LandsThoughTheLocationIsLeftAsItStarts) {
    Spawn("crate", {0, 0.2f});
    Service<AutoSaveService>().ProcessAutoSaving();
    // One frame lets the save begin, and then the scene that it was made from is replaced. It must
    // still hold the crate.
    Game.RunFrames(1);
    Game.Await(
        The::CustomSceneManager().LoadLocationScene({.LocationData = LocationLibrary()->DataContainers.front()->Data}));
    Game.Wait(0.5f);
    ASSERT_NE(MetaOf("AutoSave_1"), nullptr);
    EXPECT_EQ(Service<SaveRegister>().GetSaveFromMeta(*MetaOf("AutoSave_1"))->ObjectModels.size(), 1u);
    EXPECT_EQ(LastSlot(), 1) << "so that the next autosave does not overwrite it";
    Game.Await(Service<AutoSaveService>().ProcessAutoSaving());
    EXPECT_THAT(SaveNames(), testing::UnorderedElementsAre("AutoSave_1", "AutoSave_2"));
}

TEST_F(AutoSaveServiceTest, LandsAndIsNotedThoughTheGameClosesAtAnyFrameOfIt) {
    // From the call, through the preview's drawing and reading back, to the files' writing and the list read again.
    for (int frames = 0; frames <= 10; ++frames) {
        SCOPED_TRACE(frames);
        // The last slot survives the restarts, so the rounds go on through 1, 2, 0, 1 and so on.
        // The number of crates grows by one a round: slot 1 holds one crate at frames = 0 and must
        // hold four at frames = 3, so a leftover save cannot pass for the new one.
        const int slot = (frames + 1) % AutoSaveService::AutoSavesMaxAmount;
        for (int i = 0; i <= frames; ++i) {
            Spawn("crate", {1.5f * static_cast<float>(i), 0.2f});
        }
        Service<AutoSaveService>().ProcessAutoSaving();
        Game.RunFrames(frames);
        Game.Restart();
        Shortcuts.FinishStarting();

        const std::string name = "AutoSave_" + std::to_string(slot);
        ASSERT_NE(MetaOf(name), nullptr);
        EXPECT_EQ(Service<SaveRegister>().GetSaveFromMeta(*MetaOf(name))->ObjectModels.size(),
                  static_cast<std::size_t>(frames + 1));
        ASSERT_NE(MetaOf(name)->PreviewImage(), nullptr);
        EXPECT_EQ(MetaOf(name)->PreviewImage()->PixelSize(), Vec2(320, 240));
        EXPECT_EQ(LastSlot(), slot);
    }
}

TEST_F(AutoSaveServiceTest, LandsWithoutItsPreviewIfThePictureCannotBeReadBack) {
    Spawn("crate", {0, 0.2f});
    // A picture of no pixels has nothing to read back.
    DrawList nothing;
    nothing.Reset({0, 0});
    const LogCapture log;
    Game.Await(Service<SaveService>().SaveToSaveFile("Unseen",
                                                     GraphicsDevice::Current().CaptureLater(std::move(nothing)), true));
    // The missing picture is reported once, and the save lands with its object all the same.
    EXPECT_EQ(log.Count("is left out"), 1);
    ASSERT_NE(MetaOf("Unseen"), nullptr);
    EXPECT_EQ(Service<SaveRegister>().GetSaveFromMeta(*MetaOf("Unseen"))->ObjectModels.size(), 1u);
}

TEST_F(AutoSaveServiceTest, NeverRunsInAScenario) {
    const auto scenario = std::make_shared<ScenarioLocationData>();
    // Copies only the base part, so the scenario has the content of an ordinary location and
    // differs by its type.
    static_cast<LocationData&>(*scenario) = *LocationLibrary()->DataContainers.front()->Data;
    Game.Await(The::CustomSceneManager().LoadLocationScene({.LocationData = scenario}));
    // Long enough for two autosaves elsewhere, where 62 seconds bring one.
    Play(130);
    EXPECT_TRUE(SaveNames().empty());
}

TEST(AutoSaveSlots, AnyStoredNumberLeadsToOneOfTheThree) {
    // The next slot is the stored number plus one, taken round three. INT32_MAX leaves a remainder
    // of 1 and so leads to 2, but adding one before taking the remainder would overflow. -3 leaves
    // 0 and leads to 1.
    for (const auto& [stored, next] : {std::pair{2, "AutoSave_0"}, {-3, "AutoSave_1"}, {INT32_MAX, "AutoSave_2"}}) {
        const Player player({.Start = {}});
        Preferences::SetInt("AutoSaveCurrentId", stored);
        EXPECT_EQ(AutoSaveService::GetCurrentAutoSaveName(), next);
    }
}

}  // namespace
}  // namespace plonx
