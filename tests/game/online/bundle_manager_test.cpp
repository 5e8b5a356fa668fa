#include <chrono>

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_json.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/storage.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/mods/mod_file.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/save_data.h"
#include "game_server_stand_in.h"
#include "harness/finish.h"

namespace plonx {
namespace {

namespace fs = std::filesystem;

TexturePtr Icon(Color32 color) {
    // The sides differ in length and one pixel stands out from the fill, so a picture that comes
    // back transposed, mirrored or as one flat colour does not compare equal.
    TexturePtr icon = Texture::Create(4, 3);
    icon->Fill(color);
    icon->SetPixel(1, 2, Color32{1, 2, 3, 255});
    return icon;
}

// Gives both the content the server hands out and the content expected on disk, which works only
// as long as ToText writes the same text for the same colour every time.
std::string ModText(Color32 color) {
    return ModFile(Icon(color), std::make_shared<SaveData>()).ToText();
}

class BundleManagerTest : public testing::Test {
protected:
    BundleManagerTest() {
        // Loader and Account are members and exist before this line runs, so the address has to be
        // looked up when a request is made, not when they are built.
        SettingsFile::Override("ServerRoot", Server.Address());
        Server.AddMod("tower", "Tower", ModText({200, 10, 10, 255}));
        Server.AddMod("bridge", "Bridge", ModText({10, 200, 10, 255}));
        // No classic mods are packaged for these tests, so none are installed.
        Preferences::SetInt(BundleManager::InstalledMODS, 1);
    }

    // Waits for the writes a new manager begins with, so a test starts from a settled register. A
    // second call in the same test stands for a restart of the game, as the new manager reads the
    // same data folder.
    std::unique_ptr<BundleManager> Start() {
        auto manager = std::make_unique<BundleManager>(Loader, Account);
        Finish(Runtime, manager->AwaitWrites());
        return manager;
    }

    static Json RegisterFile() {
        // A register that was never written becomes a JSON null instead of a parse error.
        return Json::Parse(ReadFile(Storage::DataFolder() / BundleManager::RegisterFileName).value_or("null"));
    }

    // Keeps the order of the file, because the tests tell an updated mod by its move to the end.
    static std::vector<std::string> RegisteredIds() {
        std::vector<std::string> ids;
        // The parsed file is held in a local so that it outlives the loop over the entries found
        // in it.
        const Json file = RegisterFile();
        for (const Json& entry : file.Find("_registerEntries")->AsArray()) {
            ids.push_back(entry.Find("Id")->AsString());
        }
        return ids;
    }

    // Members are destroyed in reverse order, so Runtime stands first to outlast whatever runs on
    // it, and Discord stands before Account, which is built from it.
    engine::Runtime Runtime;
    GameServerStandIn Server{{}};
    BundleLoader Loader;
    DiscordAuthorization Discord;
    AuthorisationService Account{Discord};
};

TEST_F(BundleManagerTest, AnInstallWritesTheFileAndAnUpdateMovesItLast) {
    auto manager = Start();
    EXPECT_TRUE(Finish(Runtime, manager->LoadBundle("tower")));
    EXPECT_TRUE(Finish(Runtime, manager->LoadBundle("bridge")));
    Finish(Runtime, manager->AwaitWrites());
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"tower", "bridge"}));

    const BundleRegisterEntry tower = manager->GetDownloaded().front();
    // The folder is named after the mod's title and the file after its id.
    EXPECT_EQ(fs::path(tower.ModData->ArchivePath()), Storage::DataFolder() / "Tower" / "tower.mod");
    EXPECT_EQ(ReadFile(tower.ModData->ArchivePath()), ModText({200, 10, 10, 255}));
    EXPECT_EQ(manager->GetModeStatus("tower", "1"), ModeLoadStatus::Ready);
    // Versions are compared as text: with revision "1" installed, "01" asks for an update although
    // the numbers are equal.
    EXPECT_EQ(manager->GetModeStatus("tower", "01"), ModeLoadStatus::NeedUpdate);
    EXPECT_EQ(manager->GetModeStatus("castle", "1"), ModeLoadStatus::Unloaded);

    Server.RaiseRevision("tower");
    // Loading an installed mod fetches it again. Its old entry goes and the new one is appended,
    // so tower, bridge becomes bridge, tower, and the checks below look at back() instead of
    // front().
    EXPECT_TRUE(Finish(Runtime, manager->LoadBundle("tower")));
    Finish(Runtime, manager->AwaitWrites());
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"bridge", "tower"}));
    EXPECT_EQ(manager->GetModeStatus("tower", "2"), ModeLoadStatus::Ready);
    EXPECT_EQ(manager->GetDownloaded().back().ModData->UpdateDescription, "Revision 2");

    // The second manager knows only what is on disk, so this shows that the update itself was
    // saved and not just the first install.
    const auto restarted = Start();
    EXPECT_EQ(restarted->GetDownloaded().size(), 2u);
    EXPECT_EQ(restarted->GetDownloaded().back().Version, "2");
}

TEST_F(BundleManagerTest, AFailedDownloadInstallsNothingAndKeepsWhatWasThere) {
    auto manager = Start();
    // Each of these spoils the install request in its own way, and a load must report the same
    // plain false for all of them.
    const StandInFailure failures[] = {StandInFailure::Cut, StandInFailure::ServerError, StandInFailure::MalformedJson,
                                       StandInFailure::Oversized};
    for (const StandInFailure failure : failures) {
        Server.QueueFailure("/api/modifications/tower/install", failure);
        // A capture made anew in each round keeps the count at 1 instead of letting it add up over
        // the failures.
        const LogCapture log;
        EXPECT_FALSE(Finish(Runtime, manager->LoadBundle("tower")));
        EXPECT_EQ(log.Count("bundle load failed tower"), 1);
        EXPECT_FALSE(manager->HasLoadedMod("tower"));
        EXPECT_FALSE(FileExists(Storage::DataFolder() / "Tower" / "tower.mod"));
    }
    // Here the record of the mod is damaged instead of its download, which has to end the load
    // just the same.
    Server.QueueFailure("/api/modifications/tower", StandInFailure::MalformedJson);
    EXPECT_FALSE(Finish(Runtime, manager->LoadBundle("tower")));

    // The same manager succeeds afterwards: a queued failure is used up by one request, and a
    // failed load leaves nothing behind that blocks the next try.
    ASSERT_TRUE(Finish(Runtime, manager->LoadBundle("tower")));
    Server.RaiseRevision("tower");
    Server.QueueFailure("/api/modifications/tower/install", StandInFailure::Cut);
    EXPECT_FALSE(Finish(Runtime, manager->LoadBundle("tower")));
    // The server is at revision 2 by now, but the installed mod remains revision 1 and Ready. The
    // old file and entry must therefore not be given up before the new download is whole.
    EXPECT_EQ(manager->GetModeStatus("tower", "1"), ModeLoadStatus::Ready);
    EXPECT_EQ(ReadFile(Storage::DataFolder() / "Tower" / "tower.mod"), ModText({200, 10, 10, 255}));
}

TEST_F(BundleManagerTest, AnIdTravelsAsOneSegment) {
    auto manager = Start();
    // The slashes are escaped, so the id reaches the server as one odd name and is not found
    // there. The bare ".." has nothing to escape and is refused before a request is made, which is
    // why only one arrives.
    EXPECT_FALSE(Finish(Runtime, manager->LoadBundle("../players/me")));
    EXPECT_FALSE(Finish(Runtime, manager->LoadBundle("..")));
    const std::vector<StandInRequest> received = Server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Path, "/api/modifications/..%2Fplayers%2Fme");
}

TEST_F(BundleManagerTest, RemovingDeletesFileAndEntryAndAModGoneFromDiskIsDropped) {
    auto manager = Start();
    ASSERT_TRUE(Finish(Runtime, manager->LoadBundle("tower")));
    ASSERT_TRUE(Finish(Runtime, manager->LoadBundle("bridge")));
    Finish(Runtime, manager->AwaitWrites());
    // Removing an id that is not installed has to leave the register the same to the byte, so its
    // whole text is compared.
    const std::string before = ReadFile(Storage::DataFolder() / BundleManager::RegisterFileName).value();
    manager->RemoveBundle("castle");
    Finish(Runtime, manager->AwaitWrites());
    EXPECT_EQ(ReadFile(Storage::DataFolder() / BundleManager::RegisterFileName), before);

    manager->RemoveBundle("tower");
    Finish(Runtime, manager->AwaitWrites());
    EXPECT_FALSE(FileExists(Storage::DataFolder() / "Tower" / "tower.mod"));
    EXPECT_EQ(RegisteredIds(), std::vector<std::string>{"bridge"});

    // The file goes behind the manager's back while its entry is still in the register. The next
    // start compares the two and drops the entry.
    RemoveFile(Storage::DataFolder() / "Bridge" / "bridge.mod");
    EXPECT_TRUE(Start()->GetDownloaded().empty());
}

TEST_F(BundleManagerTest, TheLibraryGetsTheModsThatUnpackAndABrokenOneIsLoggedEachTime) {
    auto manager = Start();
    ASSERT_TRUE(Finish(Runtime, manager->LoadBundle("tower")));
    ASSERT_TRUE(Finish(Runtime, manager->LoadBundle("bridge")));
    const fs::path bridge = manager->GetDownloaded().back().ModData->ArchivePath();
    // The file is still there and is valid JSON, so the mod stays registered; only unpacking its
    // picture fails.
    WriteFile(bridge, R"({"Texture2DText":"not base64!","SaveDataText":"{}"})");

    // Two builds show that a failure is not remembered: the broken mod is tried and logged again,
    // and it does not keep the other mod out of the list.
    for (int build = 0; build < 2; ++build) {
        const LogCapture log;
        const std::vector<LibraryModData> mods = manager->GetSpawnModData();
        ASSERT_EQ(mods.size(), 1u);
        EXPECT_EQ(mods[0].Title, "Tower");
        ASSERT_TRUE(mods[0].Icon);
        // This is the pixel that Icon() sets apart, so it also proves that the picture was
        // unpacked the right way round.
        EXPECT_EQ(mods[0].Icon->SourceTexture()->Pixel(1, 2), (Color32{1, 2, 3, 255}));
        EXPECT_EQ(log.Count("error while trying to unpack bridge mod"), 1);
    }
    // Asked for by id, a broken mod is still described by its register entry, with a title but no
    // save. An id that is not registered gives nothing at all.
    const std::optional<LibraryModData> broken = manager->GetRegisteredModData("bridge");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->Title, "Bridge");
    EXPECT_FALSE(broken->Save);
    EXPECT_FALSE(manager->GetRegisteredModData("castle"));
}

TEST_F(BundleManagerTest, AnUnreadableRegisterIsSetAsideAndTheGameStartsWithNone) {
    WriteFile(Storage::DataFolder() / BundleManager::RegisterFileName, "{\"_registerEntries\":[");
    // The register is read while the manager is built, so the capture has to begin before Start().
    const LogCapture log;
    auto manager = Start();
    EXPECT_TRUE(manager->GetDownloaded().empty());
    EXPECT_EQ(log.Count("cannot be read"), 1);
    // The damaged file is kept under another name, where the next write of the register does not
    // overwrite it.
    EXPECT_TRUE(FileExists(Storage::DataFolder() / "Mode Register.json.bad"));
}

TEST_F(BundleManagerTest, TheListsAndScreenshotsComeFromTheServerAndAScreenshotOnceARun) {
    auto manager = Start();
    const ModListViewData page = Finish(Runtime, manager->GetBundleList(0));
    ASSERT_EQ(page.ModData.size(), 2u);
    EXPECT_EQ(page.ModData[0]->Name, "Tower");
    EXPECT_EQ(Finish(Runtime, manager->GetHighlitedBundle())->Id, "tower");

    const SpritePtr first = Finish(Runtime, manager->GetBundleScreen(page.ModData[0]));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->SourceTexture()->Pixel(0, 0), (Color32{200, 10, 10, 255}));
    EXPECT_EQ(page.ModData[0]->Screen, first);
    // The number of requests is noted so that the second call can be shown to ask the server
    // nothing and to return the very same sprite.
    const std::size_t asked = Server.Received().size();
    EXPECT_EQ(Finish(Runtime, manager->GetBundleScreen(page.ModData[0])), first);
    EXPECT_EQ(Server.Received().size(), asked);
}

TEST_F(BundleManagerTest, AScreenshotThatCannotBeHadIsNoneAndLeavesNoFailureForAGoneTile) {
    auto manager = Start();
    const ModListViewData page = Finish(Runtime, manager->GetBundleList(0));
    ASSERT_FALSE(page.ModData.empty());
    Server.QueueFailure("/api/medias/" + page.ModData[0]->ScreenPath, StandInFailure::ServerError);
    const LogCapture log;
    // Nobody awaits the fetch, as when the tile that asked for it was given another mod before the answer came.
    const Task<SpritePtr> fetch = manager->GetBundleScreen(page.ModData[0]);
    // The limit turns a fetch that never ends into a failed test instead of a hanging one.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (fetch.IsRunning() && std::chrono::steady_clock::now() < deadline) {
        Runtime.RunFrame();
    }
    // A failure that nobody took would be reported only after the task has ended, so further
    // frames run before the errors are counted.
    Runtime.RunFrame();
    Runtime.RunFrame();
    EXPECT_EQ(engine::Errors::Take(), 0);
    EXPECT_FALSE(fetch.Result());
    EXPECT_EQ(log.Count("cannot be had"), 1);
}

TEST(ModFile, WrittenAndReadBackItKeepsItsPictureAndSave) {
    Runtime runtime;
    const TexturePtr icon = Icon({5, 6, 7, 255});
    auto save = std::make_shared<SaveData>();
    const std::string text = ModFile(icon, save).ToText();

    const Json parsed = Json::Parse(text);
    // The save is stored as JSON text inside a string member, not as a nested object, and "$id"
    // has to come first.
    ASSERT_EQ(parsed.AsObject().size(), 3u);
    EXPECT_EQ(parsed.AsObject()[0].Key, "$id");
    EXPECT_TRUE(parsed.Find("SaveDataText")->IsString());

    const std::shared_ptr<ModFile> read = ModFile::FromText(text);
    ASSERT_EQ(read->Texture2D->Width(), 4);
    EXPECT_TRUE(std::ranges::equal(read->Texture2D->Bytes(), icon->Bytes()));
    // The saves are compared through their JSON, written with the same settings on both sides.
    EXPECT_EQ(ToJson(read->SaveData, JsonConstants::DefaultSettings), ToJson(save, JsonConstants::DefaultSettings));

    // A member the reader does not know must not make the file unreadable.
    Json::Object extended = parsed.AsObject();
    extended.push_back({"Comment", "kept aside"});
    EXPECT_NO_THROW(ModFile::FromText(Json(extended).Text()));
    // In turn: a picture that is not base64, an array, a null and a text that breaks off. The kind
    // of exception is left open.
    for (const char* broken : {R"({"Texture2DText":"@@","SaveDataText":"{}"})", "[]", "null", "{"}) {
        EXPECT_ANY_THROW(ModFile::FromText(broken)) << broken;
    }
}

TEST(ModData, TheRegisterKeepsEveryFieldButThePictures) {
    Runtime runtime;
    ModData mod;
    mod.Id = "m";
    mod.Name = "N";
    mod.Label = "L";
    mod.UpdateDescription = "U";
    mod.Downloads = 7;
    mod.SetArchivePath("/x/m.mod");
    mod.Version = "3";
    mod.Status = EntityStatus::Rejected;
    mod.NonPublishReason = "R";
    mod.Screen = Sprite::FromTexture(Texture::Create(2, 2));
    const std::string text = ToJson(mod, PlainJson);
    // The description was never set, and it is written as null instead of being left out.
    EXPECT_NE(text.find(R"("Description":null)"), std::string::npos);
    const ModData read = FromJson<ModData>(text, PlainJson);
    // Writing the record that was read must give the first text again, so a field set above and
    // lost on the way would show.
    EXPECT_EQ(ToJson(const_cast<ModData&>(read), PlainJson), text);
    EXPECT_FALSE(read.Screen);
    EXPECT_EQ(read.ArchivePath(), "/x/m.mod");
}

TEST(SpriteProvider, AnUpdatedEntryReplacesTheOldOne) {
    Runtime runtime;
    SpriteProvider provider;
    const SpritePtr old = Sprite::FromTexture(Texture::Create(1, 1));
    provider.Add({.ID = "m", .ScreenSprite = old, .Version = "1"});
    // The refused entry leaves the old one in place, as its version "1" shows once the icon is set
    // below.
    EXPECT_THROW(provider.Add({.ID = "m"}), std::invalid_argument);
    // The version matches but the icon is missing, so the entry does not count as valid until
    // UpdateIcon supplies it.
    EXPECT_FALSE(provider.IsValidVersion("m", "1"));
    provider.UpdateIcon("m", old);
    EXPECT_TRUE(provider.IsValidVersion("m", "1"));
    EXPECT_FALSE(provider.IsValidVersion("m", "2"));

    // The entry is replaced as a whole: the new one has no screen, and that of the old one is not
    // carried over.
    provider.AddOrUpdate({.ID = "m", .Version = "2"});
    EXPECT_FALSE(provider.GetScreen("m"));
    EXPECT_FALSE(provider.GetScreen("other"));
    EXPECT_FALSE(provider.HasEntry("other"));
    // Updating an id that was never added does nothing and creates no entry.
    provider.UpdateScreen("other", old);
    EXPECT_FALSE(provider.HasEntry("other"));
}

}  // namespace
}  // namespace plonx
