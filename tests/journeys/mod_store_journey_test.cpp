#include <chrono>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/input/input_state.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/presentation/audio_controller.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/store/downloaded_page.h"
#include "game/online/store/latest_release_view.h"
#include "game/online/store/mod_store_window.h"
#include "game/online/store/mode_view.h"
#include "game/online/store/to_mod_store_button.h"
#include "game/saves/registers/save_register.h"
#include "game_server_stand_in.h"
#include "harness/full_disk.h"
#include "harness/game_journey.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

/// Answers come in real time, and the game's frames run far faster: waits for them count many game seconds.
constexpr float NetworkWait = 600;

constexpr const char* Classics[] = {"classic-watchtower", "classic-toy-pyramid", "classic-barrel-cart"};

class ModStoreJourney : public GameJourney {
protected:
    // The server's address is read inside _prepare and not here, so the overrides are made as part
    // of a launch. Tests that need a link or a queued failure set it before they call Launch.
    ModStoreJourney() {
        _player.SetRealTimeFloor(std::chrono::seconds(60));
        _prepare = [this] {
            SettingsFile::Override("ServerRoot", _server.Address());
            SettingsFile::Override("DeeplinkRoot", "plonx://open");
        };
    }

    /// Only the twelve samples are published.
    void PublishSamplesOnly() {
        // With the three classics hidden, the list's length depends on the twelve samples alone:
        // ten tiles on the first page and two on the second.
        for (const char* id : Classics) {
            _server.SetStatus(id, "HIDDEN");
        }
    }

    // Returns once the first page has tiles and they have been laid out. ScrollDown measures those
    // tiles, so it must not run earlier.
    void OpenStore() {
        Choose("ModsToggle");
        Choose("Mod store");
        _player.WaitUntil([] { return !ShownTitles().empty(); }, NetworkWait);
        // The new texts are laid out at the end of the frame.
        _player.RunFrames(2);
    }

    /// The release list's tiles as they stand in it, top first.
    static std::vector<const ModViewButton*> ShownTiles() {
        std::vector<const ModViewButton*> tiles;
        // The holder also has children that are not mods, such as the page buttons, and tiles that
        // are switched off. Both are skipped, so an index in the result is a place in the visible
        // list.
        for (const Node* child : Find<LatestReleaseView>()._contentHolder->GetNode().Children()) {
            const auto* tile = child->GetComponent<ModViewButton>();
            if (tile && child->IsActiveSelf()) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }

    // Empty until the first page has arrived, which is why the waits use it as their sign that the
    // list is filled.
    static std::vector<std::string> ShownTitles() {
        std::vector<std::string> titles;
        for (const ModViewButton* tile : ShownTiles()) {
            titles.push_back(tile->_title->Text());
        }
        return titles;
    }

    /// Scrolls the list down by about this many tiles, with a finger from its lower part upwards.
    void ScrollDown(float tiles) {
        // The distance is measured between the first two tiles, so at least two must be shown.
        // Screen y grows upwards and the first tile stands higher, which makes the pitch positive.
        const std::vector<const ModViewButton*> shown = ShownTiles();
        const float pitch = UiRect::Of(shown[0]->GetNode()).ScreenBounds().Center().y -
                            UiRect::Of(shown[1]->GetNode()).ScreenBounds().Center().y;
        const Rect list = UiRect::Of(*Find<LatestReleaseView>()._contentHolder->GetNode().Parent()).ScreenBounds();
        // The finger starts half a tile above the lower edge of the list's parent, the area
        // through which the list is seen. With a pitch of 100 and three tiles it moves up by 300,
        // and the wait afterwards lets the list come to rest.
        const Vec2 from{list.Center().x, list.Min.y + (pitch / 2)};
        _player.Drag(from, from + Vec2(0, pitch * tiles), 0.6f);
        _player.Wait(1);
    }

    // Counts requests whose query is exactly this page and nothing more. Pages count from zero:
    // ten tiles are on screen while the count for page 1 is still 0, so "1" names the second page.
    int PageRequests(std::string_view page) const {
        int count = 0;
        for (const StandInRequest& request : _server.Received()) {
            count += request.Path == "/api/modifications" && request.Query == fmt::format("page={}", page) ? 1 : 0;
        }
        return count;
    }

    // Resolved anew at each call, as a test may launch the game more than once and a kept
    // reference would belong to the earlier start.
    static BundleManager& Mods() { return Scenes::Persistent().Services().Resolve<BundleManager>(); }
    static ModeView& Page() { return Find<ModeView>(); }
    static std::string StatusLabel() { return Page()._modStatusButton->_text->Text(); }

    // Keeps the register's order, which the update test relies on: an updated mod moves to the
    // end.
    static std::vector<std::string> RegisteredIds() {
        std::vector<std::string> ids;
        for (const BundleRegisterEntry& entry : Mods().GetDownloaded()) {
            ids.push_back(entry.Id);
        }
        return ids;
    }

    // Taps the middle of the button's rectangle without asking whether it can be pressed, so it
    // also serves for a disabled button and for one tile among several with equal labels.
    void TapControl(const Ref<UiButton>& button) { _player.Tap(UiRect::Of(button->GetNode()).ScreenBounds().Center()); }

    // The record is null until the server has answered, and the page may still hold another mod's
    // record, so both the pointer and the id are checked.
    void AwaitRecord(const std::string& id) {
        _player.WaitUntil([&] { return Page().Record() && Page().Record()->Id == id; }, NetworkWait);
    }

    // Ends on success and on failure alike, so the caller has to look at the status label or the
    // files afterwards. It would return at once if no download had begun, and therefore follows
    // directly on the press that starts one.
    void AwaitDownload() {
        _player.WaitUntil([] { return Page().LoadStatus() != ModeLoadStatus::Loading; }, NetworkWait);
    }

    // Twelve samples are more than one page of ten but fewer than two, so the second page is also
    // the last.
    GameServerStandIn _server{{.SampleMods = 12, .PackagedFolder = AssetPath("packaged")}};
};

TEST_F(ModStoreJourney, TheListPagesOnceAsThePlayerScrollsDown) {
    PublishSamplesOnly();
    Launch();
    OpenStore();
    EXPECT_EQ(ShownTitles().size(), 10u);
    EXPECT_EQ(ShownTitles().front(), "Sample 1");
    for (const ModViewButton* tile : ShownTiles()) {
        EXPECT_EQ(tile->_price->Text(), "Free");
    }
    // The mod of the day appears apart from the list and is waited for by itself. It is a classic,
    // which shows that hiding a mod from the list does not take it out of this place.
    _player.WaitUntil([] { return Find<LatestReleaseView>()._featuredModObject->IsActiveInHierarchy(); }, NetworkWait);
    EXPECT_EQ(Find<LatestReleaseView>()._modOfTheDayName->Text(), "Watchtower");
    // Opening the store must not fetch the second page ahead of the first scroll.
    EXPECT_EQ(PageRequests("1"), 0);

    // Down to the fourth tile, the seventh from the end, and on to the end.
    ScrollDown(3);
    _player.WaitUntil([] { return ShownTitles().size() == 12; }, NetworkWait);
    EXPECT_EQ(PageRequests("1"), 1);
    ScrollDown(3);
    // Reaching the end again asks neither for the same page a second time nor for a page=2,
    // because a page of two mods was not full.
    EXPECT_EQ(PageRequests("1"), 1);
    EXPECT_EQ(PageRequests("2"), 0);
    const std::vector<std::string> titles = ShownTitles();
    // A set drops duplicates, so this fails if the second page repeated tiles of the first, which
    // a count of twelve alone would not show.
    EXPECT_EQ(std::set(titles.begin(), titles.end()).size(), 12u);
    // The last page held two mods, so the page buttons left the list, and lie out of sight.
    EXPECT_FALSE(_player.CanPress("NextPage"));
    EXPECT_FALSE(_player.CanPress("PreviousPage"));

    // The store plays its own song, and gives the menu's back.
    const AudioSource& song = *Find<AudioController>().AudioSource;
    EXPECT_EQ(song.Clip(), Find<ModStoreWindow>()._modstoreAudioClip);
    Choose("CloseButton");
    EXPECT_NE(song.Clip(), Find<ModStoreWindow>()._modstoreAudioClip);
    // The comparison above would also pass with no clip at all, so the song must exist as well.
    EXPECT_TRUE(song.Clip());
}

TEST_F(ModStoreJourney, AFailedSecondPageKeepsTheFirst) {
    PublishSamplesOnly();
    Launch();
    OpenStore();
    // Queued after the first page has arrived. Any earlier, the failure would be spent on that
    // page and the store would stay empty.
    _server.QueueFailure("/api/modifications", StandInFailure::ServerError);
    const LogCapture log;
    ScrollDown(3);
    _player.WaitUntil([&log] { return log.Count(LogLevel::Error) >= 1; }, NetworkWait);
    // One request and ten tiles: the failed page is not asked for again by itself, and the tiles
    // already shown stay.
    EXPECT_EQ(PageRequests("1"), 1);
    EXPECT_EQ(ShownTitles().size(), 10u);
}

TEST_F(ModStoreJourney, ASharedLinkOpensItsPageWhoseButtonsWaitForItsRecord) {
    _player.Options().LaunchLink = "plonx://open?bundle=sample-2";
    // The server holds back this answer until ReleaseHeld, which gives the test time to look at a
    // page that has no record yet. It must be queued before the launch, as the link sends the
    // request.
    _server.QueueFailure("/api/modifications/sample-2", StandInFailure::Hold);
    Launch();
    ModeView& page = Page();
    // The page is still closed directly after the launch and opens within the next half second,
    // before its record is there.
    EXPECT_FALSE(page.GetNode().IsActiveInHierarchy());
    _player.Wait(0.5f);
    ASSERT_TRUE(page.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(page.Record(), nullptr);
    EXPECT_FALSE(_player.CanPress("DOWNLOAD"));
    EXPECT_FALSE(_player.CanPress("SHARE"));
    // A press on the dead buttons does nothing.
    TapControl(page._shareButton);
    EXPECT_EQ(_player.Device().ClipboardText, "");

    _server.ReleaseHeld();
    AwaitRecord("sample-2");
    EXPECT_TRUE(Shows("Author ID: author-1"));
    EXPECT_TRUE(Shows("Mod ID: sample-2"));
    // The texts show moments that differ between runs, so the shape alone is checked, as in
    // 06/01/2031 21:00:00.
    const std::regex date(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");
    EXPECT_TRUE(std::regex_match(page._releaseDateText->Text(), date)) << page._releaseDateText->Text();
    EXPECT_TRUE(std::regex_match(page._lastUpdateText->Text(), date)) << page._lastUpdateText->Text();
    EXPECT_EQ(StatusLabel(), "DOWNLOAD");
    Choose("SHARE");
    // The shared text ends in a link of the same form as the launch link above, so whoever
    // receives it lands on the same page.
    EXPECT_EQ(_player.Device().ClipboardText, "Check my mod for epic P.L.O.N.X. Game \nplonx://open?bundle=sample-2");

    // Back on the list, which was never filled.
    Choose("BackButton");
    _player.WaitUntil([] { return !ShownTitles().empty(); }, NetworkWait);
    EXPECT_FALSE(page.GetNode().IsActiveInHierarchy());
}

TEST_F(ModStoreJourney, AnIdOfALinkReachesTheServerAsOneSegment) {
    // Put into the path as it stands, this id would climb out of the modifications folder and name
    // /api/players/me. Its slashes must travel as %2F, so that the server sees one segment.
    _player.Options().LaunchLink = "plonx://open?bundle=../players/me";
    Launch();
    std::vector<std::string> paths;
    _player.WaitUntil(
        [&] {
            // The server's log grows between polls, so the list is built anew each time. It lives
            // outside the lambda because the checks below print it when they fail.
            paths.clear();
            for (const StandInRequest& request : _server.Received()) {
                paths.push_back(request.Path);
            }
            return std::ranges::find(paths, "/api/modifications/..%2Fplayers%2Fme") != paths.end();
        },
        NetworkWait);
    EXPECT_THAT(paths, testing::Contains("/api/modifications/..%2Fplayers%2Fme"));
    EXPECT_THAT(paths, testing::Not(testing::Contains("/api/players/me")));
    EXPECT_EQ(Page().Record(), nullptr);
}

TEST_F(ModStoreJourney, ACutInstallLeavesNothingAndACutUpdateKeepsTheOldMod) {
    PublishSamplesOnly();
    Launch();
    OpenStore();
    Choose("Sample 1");
    AwaitRecord("sample-1");
    // An installed mod lies in a folder with its title, in a file with its id.
    const fs::path file = Storage::DataFolder() / "Sample 1" / "sample-1.mod";
    {
        // The inner block ends this capture, so the second failure further down is counted from
        // zero by its own.
        const LogCapture log;
        _server.QueueFailure("/api/modifications/sample-1/install", StandInFailure::Cut);
        Choose("DOWNLOAD");
        AwaitDownload();
        EXPECT_EQ(log.Count("bundle load failed sample-1"), 1);
    }
    // After a cut answer the mod must look as if it had never been asked for: no file, no entry in
    // memory, and a page that offers the download again.
    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(Mods().HasLoadedMod("sample-1"));
    EXPECT_EQ(StatusLabel(), "DOWNLOAD");
    EXPECT_FALSE(Page()._deleteButton->GetNode().IsActiveSelf());

    // The queued failure was used up by the first request, so the same button now succeeds.
    Choose("DOWNLOAD");
    AwaitDownload();
    EXPECT_EQ(StatusLabel(), "PLAY");
    EXPECT_TRUE(Page()._deleteButton->GetNode().IsActiveSelf());
    const std::optional<std::string> installed = ReadFile(file);
    ASSERT_TRUE(installed);

    _server.RaiseRevision("sample-1");
    // The page learns of the new revision from a newly fetched record, so it is left and opened
    // again before the label can change to UPDATE.
    Choose("BackButton");
    Choose("Sample 1");
    AwaitRecord("sample-1");
    EXPECT_EQ(StatusLabel(), "UPDATE");
    {
        const LogCapture log;
        _server.QueueFailure("/api/modifications/sample-1/install", StandInFailure::Cut);
        Choose("UPDATE");
        AwaitDownload();
        EXPECT_EQ(log.Count("bundle load failed sample-1"), 1);
    }
    EXPECT_EQ(StatusLabel(), "UPDATE");
    // Compares the whole content with the copy read before the update, so a file that was cut
    // short or partly overwritten fails here, as does a missing one.
    EXPECT_EQ(ReadFile(file), installed);
    // The last entry of the register is the mod installed latest, here sample-1, and it must still
    // carry the revision that is on disk.
    EXPECT_EQ(Mods().GetDownloaded().back().Version, "1");

    Choose("DELETE");
    EXPECT_EQ(StatusLabel(), "DOWNLOAD");
    EXPECT_FALSE(Page()._deleteButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(FileExists(file));
}

TEST_F(ModStoreJourney, PlayingAModThatHoldsNoConstructionKeepsThePlayerInTheStore) {
    // The download of such a mod goes through and the page offers PLAY. Its lack of a construction
    // comes to light when it is played.
    _server.AddMod("broken", "Broken", R"({"Texture2DText":"","SaveDataText":""})");
    _player.Options().LaunchLink = "plonx://open?bundle=broken";
    Launch();
    AwaitRecord("broken");
    Choose("DOWNLOAD");
    AwaitDownload();
    ASSERT_EQ(StatusLabel(), "PLAY");
    const LogCapture log;
    Choose("PLAY");
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");
    // An attempt to play that was given up must leave the menu running at normal speed.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(log.Count("The mod broken cannot be played"), 1);
}

TEST_F(ModStoreJourney, PlayingAnInstalledModOpensItsObjectsInALocation) {
    _player.Options().LaunchLink = "plonx://open?bundle=sample-3";
    Launch();
    AwaitRecord("sample-3");
    Choose("DOWNLOAD");
    AwaitDownload();
    Choose("PLAY");
    FinishLoading();
    EXPECT_NE(_player.SceneName(), "MainMenuScene");
    EXPECT_FALSE(GameShortcuts::Objects().empty());
}

TEST_F(ModStoreJourney, TheDownloadedPageUpdatesOnlyARaisedRevisionAndDeletes) {
    Launch();
    // Raised before the page is opened, so that the page finds one of the three mods out of date
    // when it asks the server.
    _server.RaiseRevision("classic-toy-pyramid");
    Choose("ModsToggle");
    Choose("Downloaded");
    const DownloadedPage& downloaded = Find<DownloadedPage>();
    std::vector<Ref<DownloadedModButton>> tiles;
    // The page reuses a pool of tiles, and those not needed are switched off. A reference kept
    // here stands for a place in the list, not for a mod: after a change the same tile can show
    // another one.
    std::ranges::copy_if(downloaded.Pool(), std::back_inserter(tiles),
                         [](const auto& tile) { return tile->GetNode().IsActiveSelf(); });
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->_title->Text(), "Watchtower");
    EXPECT_EQ(tiles[1]->_title->Text(), "Toy Pyramid");
    EXPECT_EQ(tiles[2]->_title->Text(), "Barrel Cart");
    _player.WaitUntil([&tiles] { return tiles[1]->_secondaryButton->Interactable; }, NetworkWait);
    // Gives the answers for the other two tiles time to arrive, so that their disabled update
    // buttons are a result and not a state before the answer.
    _player.Wait(1);
    for (const auto& tile : tiles) {
        EXPECT_EQ(tile->_donloadCount->Text(), "0+");
        EXPECT_TRUE(tile->_mainButton->Interactable);
    }
    EXPECT_FALSE(tiles[0]->_secondaryButton->Interactable);
    EXPECT_TRUE(tiles[1]->_secondaryButton->Interactable);
    EXPECT_FALSE(tiles[2]->_secondaryButton->Interactable);

    Choose("UPDATE ALL");
    // An update takes the entry out of its place and adds it at the end, so the last id tells when
    // it is done. The tiles follow: the third one shows Toy Pyramid from then on.
    _player.WaitUntil([] { return RegisteredIds().back() == "classic-toy-pyramid"; }, NetworkWait);
    EXPECT_THAT(RegisteredIds(), ElementsAre("classic-watchtower", "classic-barrel-cart", "classic-toy-pyramid"));
    _player.Wait(1);
    EXPECT_EQ(Mods().GetDownloaded().back().Version, "2");
    EXPECT_EQ(tiles[2]->_title->Text(), "Toy Pyramid");
    EXPECT_FALSE(tiles[2]->_secondaryButton->Interactable);

    // The path is read first, because the entry that holds it is gone after the deletion.
    const fs::path watchtower = Mods().GetDownloaded().front().ModData->ArchivePath();
    TapControl(tiles[0]->_mainButton);
    _player.Wait(0.5f);
    EXPECT_THAT(RegisteredIds(), ElementsAre("classic-barrel-cart", "classic-toy-pyramid"));
    EXPECT_FALSE(FileExists(watchtower));
    // The remaining mods move up by one tile, and the third tile is returned to the pool.
    EXPECT_EQ(tiles[0]->_title->Text(), "Barrel Cart");
    EXPECT_FALSE(tiles[2]->GetNode().IsActiveSelf());
}

TEST_F(ModStoreJourney, OfflineEveryModsEntryOpensTheNotice) {
    Launch();
    // Cut off after the launch, so the entries are in the menu and the check happens when one of
    // them is pressed.
    _player.Device().NetworkReachable = false;
    for (const char* entry : {"Mod store", "Downloaded", "Publishing"}) {
        SCOPED_TRACE(entry);
        Choose("ModsToggle");
        Choose(entry);
        EXPECT_TRUE(Find<NotInternetConnection>().HasOpen());
        EXPECT_FALSE(Find<ModStoreWindow>().HasOpen());
        EXPECT_TRUE(Shows("No internet connection"));
        Choose("CloseButton");
        EXPECT_FALSE(Find<NotInternetConnection>().HasOpen());
    }
    // The log covers the time since the start, so neither the launch nor any of the three entries
    // sent a request.
    EXPECT_TRUE(_server.Received().empty());
}

// Reaches the store from inside a location, through the last button of the custom constructions.
class MoreModsJourney : public ModStoreJourney {
protected:
    void ShowMoreMods() {
        Launch();
        EnterLocation();
        HudPlayer(_player).OpenGroup(ObjectGroup::CustomConstruction);
        _player.Wait(0.5f);
    }

    // Finds the saves that the store button makes by their name, "Autosave" and twelve digits. The
    // whole name must match, so other saves in the register do not count.
    static std::vector<std::shared_ptr<SaveMeta>> StoreSaves() {
        std::vector<std::shared_ptr<SaveMeta>> saves;
        const std::regex name(R"(Autosave \d{12})");
        for (const auto& meta : Scenes::Persistent().Services().Resolve<SaveRegister>().MetaDataList()) {
            if (std::regex_match(meta->Name, name)) {
                saves.push_back(meta);
            }
        }
        return saves;
    }
};

TEST_F(MoreModsJourney, TheCustomConstructionsEndWithTheWayToTheStoreWhichSavesAndLeaves) {
    ShowMoreMods();
    const ListView& items = *HudPlayer::Gui().LibraryPanel->LibraryItems;
    const Node& last = *items.ContentContainer->Children().back();
    EXPECT_EQ(last.Name(), "ToModStoreButton");
    EXPECT_TRUE(Shows("MORE MODS"));

    // Two fingers press it in one frame.
    const Vec2 button = _player.PointOf("MORE MODS");
    // Both touches begin before the frame runs, so the button gets two presses at once. The single
    // save counted below proves that the second one started nothing.
    InputState::Current().FingerDown(0, button);
    InputState::Current().FingerDown(1, button);
    _player.RunFrames(1);
    InputState::Current().FingerUp(0);
    InputState::Current().FingerUp(1);
    // The save is written on another thread first.
    _player.WaitUntil([this] { return _player.SceneName() == "MainMenuScene"; }, NetworkWait);
    FinishLoading();
    const auto saves = StoreSaves();
    ASSERT_EQ(saves.size(), 1u);
    // Stops the test here if the picture is missing, as the next lines read its size through these
    // pointers.
    ASSERT_TRUE(saves.front()->PreviewTexture && saves.front()->PreviewTexture->Texture);
    EXPECT_EQ(saves.front()->PreviewTexture->Texture->Width(), ToModStoreButton::ScreenshotWidth);
    EXPECT_EQ(saves.front()->PreviewTexture->Texture->Height(), ToModStoreButton::ScreenshotHeight);
    _player.WaitUntil([] { return Find<ModStoreWindow>().HasOpen(); }, NetworkWait);
    _player.WaitUntil([] { return !ShownTitles().empty(); }, NetworkWait);
    EXPECT_TRUE(Find<LatestReleaseView>().GetNode().IsActiveInHierarchy());
}

TEST_F(MoreModsJourney, OnAFullDiskTheSaveErrorShowsAndThePlayerStays) {
    ShowMoreMods();
    const std::string location = _player.SceneName();
    {
        // The disk is full for the inner block alone. The register is read and the message closed
        // with the disk back to normal.
        const FullDisk disk(0);
        const LogCapture log;
        Choose("MORE MODS");
        _player.WaitUntil([] { return Shows("Save error"); }, NetworkWait);
    }
    // A scene change that was merely delayed would show within this second.
    _player.Wait(1);
    EXPECT_EQ(_player.SceneName(), location);
    EXPECT_TRUE(StoreSaves().empty());
    Choose("Close");
    EXPECT_FALSE(Shows("Save error"));
}

class NoServerJourney : public GameJourney {
protected:
    NoServerJourney() {
        // The chat service is set, the game server is not: nothing may be sent either.
        _prepare = [this] {
            SettingsFile::Override("ChatServiceAddress", _server.Address());
            SettingsFile::Override("ChatAvatarAddress", _server.Address());
        };
    }

    GameServerStandIn _server{{.SampleMods = 12, .PackagedFolder = AssetPath("packaged")}};
};

TEST_F(NoServerJourney, WithoutAGameServerNothingLeadsToTheStore) {
    Launch();
    EXPECT_FALSE(_player.CanPress("ModsToggle"));
    EXPECT_FALSE(_player.CanPress("ProfileToggle"));
    EnterLocation();
    HudPlayer(_player).OpenGroup(ObjectGroup::CustomConstruction);
    _player.Wait(0.5f);
    // Shows that the group is open and filled with installed mods, without which the missing store
    // button would prove nothing.
    EXPECT_TRUE(Shows("Watchtower"));
    EXPECT_FALSE(Shows("MORE MODS"));
    _player.Wait(2);
    EXPECT_TRUE(_server.Received().empty());
}

// One leading digit is kept and the rest become zeros, so 999 gives 900+ and 25'000 gives 20K+.
// The cases sit on both sides of the change of unit: 1'099 is still written 1000+, while 1'100 is
// 1K+, and a full million is 1000K+. The last case is the greatest int, which must not overflow on
// the way.
TEST(ModStoreCounts, DownloadsAreRoundedDownToTheirLeadingDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "0+"},          {10, "10+"},           {11, "10+"},        {109, "100+"},
        {999, "900+"},      {1'099, "1000+"},      {1'100, "1K+"},     {25'000, "20K+"},
        {123'456, "100K+"}, {1'000'000, "1000K+"}, {1'500'000, "1M+"}, {2'147'483'647, "2B+"},
    };
    for (const auto& [downloads, text] : cases) {
        EXPECT_EQ(DownloadedModButton::FormatDowloadsCount(downloads), text) << downloads;
    }
}

}  // namespace
}  // namespace plonx
