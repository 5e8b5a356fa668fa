/*
 * Saves scenes and preferences through the running game, damages the files in its data folder, and
 * checks what the player then sees, what the log says and which objects stand. The damaged text
 * mostly starts from a file that the game has just written, so a test saves first, then reads,
 * alters and writes back. After that it restarts the game or loads the save, since damage matters
 * only once the file is read again. Checks on the log use either the fixture's capture, which runs
 * through the whole test, or a local one for a single round.
 */
#include <regex>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/render/rendering.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/menu/picker/ui_location_loader_buttons_controller.h"
#include "game/hud/settings/location_grid_ui.h"
#include "game/hud/settings/settings.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/grid/location_grid.h"
#include "game/locations/weather/value_range.h"
#include "game/online/mods/bundle_manager.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/save_bench.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

using testing::HasSubstr;

/// What a player meets when the files in the data folder are not as the game wrote them.
class DamagedFiles : public SaveBench {
protected:
    std::string Read(const std::string& file) const { return ReadFile(Game.DataFolder() / file).value(); }
    void Write(const std::string& file, std::string_view text) const { WriteFile(Game.DataFolder() / file, text); }

    // Changes every match, not just the first. The check makes a pattern that matches nothing fail
    // the test, which would otherwise go on to try an undamaged file. In the replacement text a
    // dollar sign followed by digits stands for a captured group.
    static std::string Replaced(const std::string& text, const std::string& pattern, const std::string& by) {
        const std::string changed = std::regex_replace(text, std::regex(pattern), by);
        EXPECT_NE(changed, text) << pattern;
        return changed;
    }

    void Restart() {
        Game.Restart();
        Shortcuts.FinishStarting();
    }

    // Taps the labels in order, with a wait after each, so that what one tap opens has time to
    // appear before the next label is tapped.
    void Choose(std::initializer_list<std::string_view> labels) {
        for (const std::string_view label : labels) {
            Game.Tap(label);
            Game.Wait(0.7f);
        }
    }

    // Captures from the fixture's construction on, so it also holds what is logged while a test
    // restarts the game.
    const LogCapture Log;
};

TEST_F(DamagedFiles, ASaveThatDoesNotLoadWholeSaysSo) {
    Spawn("crate", {0, 1});
    Spawn("barrel", {1, 1});
    Save("Broken");
    const std::string objects = Read("SaveData/Broken.sd");
    // Each entry holds the damaged text, the message the player must see and the line the log must
    // contain. The third text is still valid JSON, but one of its two items is unknown, so the
    // crate is placed and the message counts 1 of 2.
    const std::tuple<std::string, std::string, std::string> damages[] = {
        {objects.substr(0, objects.size() / 2), "The objects of the save \"Broken\" cannot be read.",
         "Cannot load Broken.sd: The text is not JSON"},
        {"", "The objects of the save \"Broken\" cannot be read.", "Broken.sd is empty"},
        {Replaced(objects, "\"barrel\"", "\"unicorn\""), "Only 1 of the 2 saved objects could be placed.",
         "Only 1 of the 2 objects of the save \"Broken\" could be placed"},
    };
    for (const auto& [text, message, logged] : damages) {
        Write("SaveData/Broken.sd", text);
        const LogCapture log;
        // Leaving comes first, so each round needs the location to be open at the end of the one
        // before, even when none of its objects could be read.
        Choose({"Exit", "Yes", "PlayToggle", "Saved scenes", "Broken"});
        Shortcuts.FinishStarting();
        Game.Wait(0.5f);
        EXPECT_NE(ShownText(message), "") << message;
        EXPECT_TRUE(log.Contains(logged)) << logged;
        Choose({"Close"});
        EXPECT_EQ(ShownText("Load error"), "");
        // The damaged text was written before the exit, so this covers leaving as well as loading:
        // neither may write over what is left of the player's save.
        EXPECT_EQ(Read("SaveData/Broken.sd"), text);
    }
}

TEST_F(DamagedFiles, ThePickerExplainsASaveOfAnUnknownLocationAndPassesOverWhatItCannotRead) {
    Save("Lost");
    Write("SaveData/Lost.sm", Replaced(Read("SaveData/Lost.sm"), "\"meadow\"", "\"atlantis\""));
    const std::string metas[] = {"",
                                 "null",
                                 "[]",
                                 "{}",
                                 R"({"Name":7})",
                                 R"({"PreviewTexture":{"_textureWidth":-1}})",
                                 R"({"Name":"<b>{}\u0000)" + std::string(100'000, 'W') + "\"}"};
    for (std::size_t i = 0; i < std::size(metas); ++i) {
        for (const char* folder : {"SaveData", "LocalModData"}) {
            // The index becomes part of the file name, and the log check below names files 3, 5
            // and 6, so a text added in the middle of the list shifts what those names mean.
            Write(fmt::format("{}/Odd{}.sm", folder, i), metas[i]);
            Write(fmt::format("{}/Odd{}.sd", folder, i), "{}");
        }
    }
    // Its description can be read, so it can be carried out of the library, but none of its three
    // entries describes an object: one is empty, one null, one has null identification.
    Write("LocalModData/Hollow.sm", R"({"Name":"Hollow"})");
    Write("LocalModData/Hollow.sd", R"({"ObjectModels":[{},null,{"IdentificationParams":null}]})");
    Restart();

    for (const char* file : {"Odd3.sm", "Odd5.sm", "Odd6.sm"}) {
        EXPECT_TRUE(Log.Contains(fmt::format("The construction in {} cannot be read", file))) << file;
    }
    HudPlayer(Game).CarryOut("Hollow", EmptySpace);
    Game.Up(0);
    Rendering::Get().BuildFrame();
    EXPECT_TRUE(GameShortcuts::Objects().empty());

    Choose({"Exit", "Yes", "PlayToggle", "Saved scenes", "Lost"});
    Rendering::Get().BuildFrame();
    EXPECT_EQ(Game.SceneName(), "MainMenuScene");
    EXPECT_EQ(ShownText("Load error"), "Load error");
}

// The copy's description is the text written for AutoSave_1. The autosave is then saved again with
// two objects, so a count of 1 shows that the copy opened its own object file and not the
// autosave's.
TEST_F(DamagedFiles, ACopiedSaveOpensItsOwnObjects) {
    Spawn("crate", {0, 1});
    Save("AutoSave_1", true);
    Write("SaveData/Kept.sm", Read("SaveData/AutoSave_1.sm"));
    Write("SaveData/Kept.sd", Read("SaveData/AutoSave_1.sd"));
    Spawn("barrel", {1, 1});
    Save("AutoSave_1", true);

    auto& saves = Service<SaveRegister>();
    Game.Await(Service<SaveService>().LoadFromSaveFile(saves.MetaDataList().at(1), &saves, true));
    EXPECT_EQ(GameShortcuts::Objects().size(), 1u);
}

TEST_F(DamagedFiles, WhatAWriteCutShortLeftUnderItsTemporaryNameIsNeverListed) {
    const Placed crate = Spawn("crate", {0, 1});
    Save("Kept");
    const auto made = std::make_shared<ModMeta>("Made", Texture::Create(4, 4), Texture::Create(2, 2), "made");
    Game.Await(Service<SaveService>().SaveToCustomConstructions(made, {crate}));
    // A write may be cut short at any point: before anything is written, or with all of it written.
    for (const auto& [folder, meta] : {std::pair{"SaveData", "Kept.sm"}, {"LocalModData", "Made.sm"}}) {
        // The full copy parses as well as the real description does, so only its name can keep it
        // out of the lists. The empty one stands for a write cut short at once.
        Write(fmt::format("{}/.writing-abc123", folder), Read(fmt::format("{}/{}", folder, meta)));
        Write(fmt::format("{}/.writing-XYZ789", folder), "");
    }
    Restart();

    HudPlayer hud(Game);
    hud.OpenGroup(ObjectGroup::CustomConstruction);
    const std::size_t classicMods = Service<BundleManager>().GetDownloaded().size();
    // The 1 is the construction Made. A leftover taken for a construction would raise the count.
    EXPECT_EQ(HudPlayer::Gui().LibraryPanel->LibraryItems->List().size(), 1u + classicMods);
    hud.DragOut("Made", {1, 1});
    Save("Later");
    EXPECT_EQ(SaveNames(), (std::vector<std::string>{"Kept", "Later"}));

    Choose({"Exit", "Yes", "PlayToggle", "Saved scenes"});
    EXPECT_EQ(Find<UILocationLoaderButtonsController>().SpawnedButtons().size(), 2u);
    Choose({"Kept"});
    Shortcuts.FinishStarting();
    EXPECT_EQ(GameShortcuts::Objects().size(), 1u);
    // Leftovers are passed over in silence, not reported as unreadable, and the check below shows
    // that they stay on disk.
    EXPECT_EQ(Log.Count(LogLevel::Error), 0);
    for (const char* folder : {"SaveData", "LocalModData"}) {
        EXPECT_TRUE(FileExists(Game.DataFolder() / folder / ".writing-abc123")) << folder;
    }
}

TEST_F(DamagedFiles, NoNumberInASaveLeavesTheLocationUnfitToPlay) {
    PartOf<Body>(*Spawn("tomato", {0, 0.5f})).SetVelocity({0, -12});
    Game.Wait(0.3f);
    Save("Wild");
    // Turns on everything the save has switched off, so that the damaged values belong to features
    // in use.
    const std::string meta = Replaced(Read("SaveData/Wild.sm"), "\"IsEnabled\":false", "\"IsEnabled\":true");
    ASSERT_THAT(meta, HasSubstr("LocalPos"));

    for (const char* keys : {"x|y|z|Intensity|WindInfluenceMultiplier", "CurrentZoom"}) {
        // NaN and infinity are quoted because JSON has no such numbers. The other two are ordinary
        // JSON numbers close to the largest and the smallest normal float.
        for (const char* number : {"\"NaN\"", "\"-Infinity\"", "3E+38", "1E-38"}) {
            SCOPED_TRACE(fmt::format("{} = {}", keys, number));
            // Each round starts from the same sound text, so damages do not add up. The group is
            // written $01 because a digit may follow: $013E+38 gives group 1 and then 3E+38, while
            // $13E+38 could be read as group 13.
            Write("SaveData/Wild.sm",
                  Replaced(meta, fmt::format("(\"(?:{})\":)[^,}}]+", keys), fmt::format("$01{}", number)));
            Save("Refresh", true);
            Shortcuts.Load("Wild");
            Game.Wait(0.2f);
            Rendering::Get().BuildFrame();

            const auto& zoom = Service<CameraZoom>();
            EXPECT_TRUE(IsWithin(zoom.CurrentZoom(), 0.1f, 100)) << zoom.CurrentZoom();
            // A comparison with NaN is false, so a camera at no real position fails here just as
            // one too far away does.
            EXPECT_LT(Length(Game.ToWorld(EmptySpace)), 200);
            EXPECT_TRUE(IsWithin(Service<EnvironmentLocationLightService>().LightIntensity(), 0, 1));
            Choose({"Settings"});
        }
    }
}

TEST_F(DamagedFiles, TheGameStartsWhateverThePreferencesAndSettingsSay) {
    // One real and one whole number are stored so that both patterns below find something to
    // replace.
    Preferences::SetFloat(LocationGrid::StepPreference, 1);
    Preferences::SetInt(LocationGridUI::DROPDOWN_VALUE_KEY, 1);
    Restart();
    const std::string preferences = Read(std::string(Preferences::FileName));
    const auto with = [&](const std::string& integer, const std::string& real) {
        // The match stops before the closing brace, so {"int":1} becomes {"int":7} and the file
        // remains valid JSON.
        return Replaced(Replaced(preferences, "\"int\":[^}]+", "\"int\":" + integer), "\"float\":[^}]+",
                        "\"float\":" + real);
    };
    // A file that cannot be read is named in the log; a value out of its range is put right without a word.
    const std::string damagedPreferencesLine =
        "preferences.json is damaged, and is set aside as preferences.json.damaged";
    // Each entry holds the preferences, the settings and the log lines expected. A wrong type
    // inside the settings object passes without a line, while settings that are not an object at
    // all are named.
    const std::tuple<std::string, std::string, std::vector<std::string>> damages[] = {
        {preferences.substr(0, preferences.size() / 2),
         "{\"Geo",
         {damagedPreferencesLine, "settings.json is ignored: The text is not JSON"}},
        {with("2147483647", "\"NaN\""), R"({"UpdateAvailability":99999999999,"EncryptionKey":"?"})", {}},
        {with("-2147483648", "-3E+38"), R"({"UpdateAvailability":[],"GeolocationAddress":{}})", {}},
        {with("7", "3E+38"), "[]", {"settings.json is ignored: Expected an object"}},
        {Replaced(preferences, "\"int\":[^}]+", "\"string\":\"x\""), "", {"settings.json is ignored"}},
    };
    for (const auto& [damagedPreferences, settings, logged] : damages) {
        SCOPED_TRACE(damagedPreferences);
        const TemporaryFolder folder;
        WriteFile(folder.Path() / Preferences::FileName, damagedPreferences);
        WriteFile(folder.Path() / SettingsFile::FileName, settings);
        // The folder and both files have to be in place before the restart, and the capture has to
        // begin before it too, or the lines logged at the start would be missed.
        Game.Options().DataFolder = folder.Path();
        const LogCapture log;
        Restart();
        HudPlayer(Game).DragOut("Crate", {1, 1});
        Choose({"Settings"});
        Rendering::Get().BuildFrame();
        // The count is exact, so an error beyond the listed ones fails the round, and an empty
        // list means that no error may be logged.
        EXPECT_EQ(log.Count(LogLevel::Error), std::ssize(logged));
        for (const std::string& line : logged) {
            EXPECT_TRUE(log.Contains(line)) << line;
        }
    }
}

}  // namespace
}  // namespace plonx
