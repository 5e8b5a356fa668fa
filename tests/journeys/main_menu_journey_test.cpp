/*
 * Walks through the main menu as a player does: its pickers, sub-menus, saved scenes and community
 * links. Tests start the menu with Launch, press entries by their names, and check what is shown,
 * what can be pressed and where the panels stand. Saves are written straight through the register
 * and their removal is checked on disk as well as in the list. Settings and screen sizes that a
 * test needs are put in place before the launch that is to use them.
 */
#include <set>

#include "authored/locations/location_library.h"
#include "authored/screens/kit/ui_builder.h"
#include "engine/injection/container.h"
#include "engine/render/screen.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/menu/panels/community_links.h"
#include "game/hud/menu/panels/main_menu_panels_controllers.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/hud/menu/picker/pick_mod_window.h"
#include "game/hud/menu/picker/ui_location_loader_buttons_controller.h"
#include "game/hud/menu/windows/main_window.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/saves/registers/save_register.h"
#include "game/tutorial/knowledge/content_creator.h"
#include "game/tutorial/knowledge/open_buttons.h"
#include "game/tutorial/knowledge/tutorial_window.h"
#include "harness/game_journey.h"

namespace plonx {

namespace {

class MainMenuJourney : public GameJourney {
protected:
    static const auto& Tiles() { return Find<UILocationLoaderButtonsController>().SpawnedButtons(); }
    static SaveRegister& Saves() { return Scenes::Persistent().Services().Resolve<SaveRegister>(); }

    // Waits until the files are written, so the menu can list the save right after. The location's
    // id is not checked here, which lets a test write a save of a location that does not exist.
    void WriteEmptySave(std::string name, std::string locationId) {
        const auto meta = std::make_shared<SaveMeta>();
        meta->Name = std::move(name);
        meta->LocationId = std::move(locationId);
        _player.Await(Saves().CreateSaveFile(meta, std::make_shared<SaveData>()));
    }

    // Expects the play sub-menu to be closed, since pressing the toggle while it is open would
    // close it.
    void OpenSavedScenes() {
        Choose("PlayToggle");
        Choose("Saved scenes");
    }
};

TEST_F(MainMenuJourney, SandboxOffersEveryLocationAndATileOpensIt) {
    Launch();
    const UiRect& sidePanel = Find<UiRect>("SidePanel");
    _player.Tap("Sandbox");
    // The panels slide, so their places are exact only at the end of the movement. The wait also
    // bounds it: they have to arrive within 0.32 seconds.
    _player.Wait(0.32f);
    EXPECT_TRUE(Shows("choose your world"));
    EXPECT_EQ(Tiles().size(), LocationLibrary()->DataContainers.size());
    EXPECT_FALSE(_player.CanPress("DeleteButton"));
    // The side panel is parked to the side by its own width and 200 more, and returns to 0 when
    // the picker closes.
    EXPECT_FLOAT_EQ(sidePanel.AnchoredPosition().x, sidePanel.Width() + 200);
    EXPECT_FLOAT_EQ(Find<MainWindow>()._viewport->Width(), 165);

    Choose("CloseButton");
    EXPECT_FLOAT_EQ(sidePanel.AnchoredPosition().x, 0);
    EXPECT_FALSE(Shows("choose your world"));

    OpenSavedScenes();
    EXPECT_TRUE(Shows("Load Saved Scene"));
    EXPECT_TRUE(Shows("No saved scenes yet"));
    EXPECT_TRUE(Tiles().empty());

    Choose("PlayToggle");
    Choose("New scene");
    // The notice was shown for the empty list of saves just before, and must not linger over
    // another list.
    EXPECT_FALSE(Shows("No saved scenes yet"));
    // The second location is taken, so a tile that opened the first one whatever was pressed would
    // be noticed.
    const auto second = LocationLibrary()->DataContainers.at(1)->Data;
    Choose(second->Name);
    FinishLoading();
    EXPECT_EQ(_events.Count("start_scene location_id=" + second->LocationId), 1);
    EXPECT_TRUE(_player.CanPress("Library"));
}

TEST_F(MainMenuJourney, APresetCannotBeDeletedAndOpensWithItsObjects) {
    Launch();
    Choose("PlayToggle");
    Choose("Preset scenes");
    EXPECT_TRUE(Shows("play your preset"));
    // This has to stop the test, since the first tile is used below and an empty list has none.
    ASSERT_FALSE(Tiles().empty());
    EXPECT_FALSE(_player.CanPress("DeleteButton"));

    Choose(Tiles().front()->InitParams()->SaveMeta->Name);
    FinishLoading();
    EXPECT_FALSE(GameShortcuts::Objects().empty());
}

TEST_F(MainMenuJourney, DeletingAsksFirstAndTheLastSaveLeavesTheNotice) {
    Launch();
    WriteEmptySave("My tower", "meadow");
    // Reads the folder itself, not the register's list. The set puts the names in a fixed order,
    // as a directory is listed in no particular one.
    const auto files = [] {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(Saves().SaveFolderFullDirectory())) {
            names.insert(file.path().filename().string());
        }
        return names;
    };
    OpenSavedScenes();
    EXPECT_FALSE(Shows("No saved scenes yet"));

    Choose("DeleteButton");
    EXPECT_TRUE(Shows("Delete save My tower ?"));
    Choose("No");
    EXPECT_FALSE(Shows("Delete save"));
    // One save is two files. Answering no must leave both, and answering yes further down must
    // remove both.
    EXPECT_EQ(files(), (std::set<std::string>{"My tower.sd", "My tower.sm"}));

    Choose("DeleteButton");
    Choose("Yes");
    _player.WaitUntil([] { return Tiles().empty(); });
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(Shows("No saved scenes yet"));
}

TEST_F(MainMenuJourney, ASaveOfAnUnknownLocationIsRefusedAndCanStillBeDeleted) {
    Launch();
    WriteEmptySave("Lost", "atlantis");
    OpenSavedScenes();
    // Capturing starts right before the tile is pressed, so the name of the location has to be
    // logged by the attempt to open it.
    const LogCapture log;
    Choose("Lost");
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");
    EXPECT_TRUE(log.Contains("atlantis"));

    // The message about the refusal is closed first, so that the delete button can be reached.
    Choose("Close");
    Choose("DeleteButton");
    Choose("Yes");
    _player.WaitUntil([] { return Saves().MetaDataList().empty(); });
}

TEST_F(MainMenuJourney, ThePickerMakesRoomForTheSubMenuAndReturns) {
    // The menu is launched anew for each width, since the options are set before the start and the
    // window is then narrowed by 120 while it runs.
    for (const int width : {1920, 1440}) {
        SCOPED_TRACE(width);
        _player.Options().Width = width;
        Launch();
        // A desktop's window may change its size while the menu is open.
        Screen::SetSize(width - 120, Screen::Height());
        _player.RunFrames(2);
        Choose("Sandbox");
        const UiRect& picker = Find<UiRect>("PickLocationWindow");
        // A copy taken before the sub-menu opens, to compare against in both states.
        const auto corners = picker.WorldCorners();

        Choose("PlayToggle");
        // The left corner moves 450 to the right while the right one stays, so the picker gets
        // narrower and is not pushed aside.
        EXPECT_NEAR(picker.WorldCorners()[0].x, corners[0].x + 450, 0.1f);
        EXPECT_NEAR(picker.WorldCorners()[3].x, corners[3].x, 0.1f);
        Choose("PlayToggle");
        // Compared exactly: an error left by opening and closing would add up with each use.
        EXPECT_EQ(picker.WorldCorners(), corners);
        EXPECT_FALSE(_player.CanPress("New scene"));
    }
}

TEST_F(MainMenuJourney, ASubMenuFollowsItsToggleThroughAQuickDoubleTap) {
    Launch();
    Choose("PlayToggle");
    // Three presses take the toggle on, off and on again. The third follows the second at once, so
    // the sub-menu is asked to open while it may still be closing, and has to end up as the toggle
    // says.
    _player.Tap("PlayToggle");
    Choose("PlayToggle");
    ASSERT_TRUE(Find<UiToggle>("PlayToggle").IsOn());
    EXPECT_TRUE(_player.CanPress("New scene"));
}

TEST_F(MainMenuJourney, CommunityOffersItsLinksOnlyWhenSetAndTakesOverTheSubMenu) {
    Launch();
    EXPECT_FALSE(_player.CanPress("DiscordButton"));
    // Without its links it leads to the knowledge base alone.
    Choose("CommunityToggle");
    EXPECT_FALSE(_player.CanPress("Join the chat"));
    Choose("Knowledge base");
    _player.Wait(0.6f);
    auto& window = Find<TutorialWindow>();
    ASSERT_TRUE(window.mainPanel->IsActiveInHierarchy());
    EXPECT_NE(Ref(window.content)->text->Text().find("P.L.O.N.X. KNOWLEDGE BASE"), std::string::npos);
    EXPECT_EQ(Ref(window.Title)->Text(), "HOWTO");
    Choose("CloseButton");

    // Set before the launch, so that the menu starts with the link already in place.
    _prepare = [] { SettingsFile::Override(CommunityLinks::Invite, "https://example.org/chat"); };
    Launch();
    Choose("PlayToggle");
    Choose("DiscordButton");
    // The link button leaves the play sub-menu closed and its toggle off, so the two still agree.
    EXPECT_FALSE(Find<UiToggle>("PlayToggle").IsOn());
    EXPECT_FALSE(_player.CanPress("New scene"));
    EXPECT_EQ(_player.Device().OpenedAddresses, std::vector<std::string>{"https://example.org/chat"});
    // Emptied so that the final comparison holds only the addresses opened from the sub-menu.
    _player.Device().OpenedAddresses.clear();

    _prepare = [] {
        SettingsFile::Override(CommunityLinks::Invite, "https://example.org/chat");
        SettingsFile::Override(CommunityLinks::Videos, "https://example.org/videos");
        SettingsFile::Override(CommunityLinks::ShortVideos, "https://example.org/shorts");
    };
    Launch();
    Choose("PlayToggle");
    // The sub-menu is opened anew for each entry. There are four entries but three addresses, as
    // the knowledge base opens a window of the game instead.
    for (const char* entry : {"Join the chat", "Videos", "Short videos", "Knowledge base"}) {
        Choose("CommunityToggle");
        Choose(entry);
    }
    EXPECT_EQ(_player.Device().OpenedAddresses,
              (std::vector<std::string>{"https://example.org/chat", "https://example.org/videos",
                                        "https://example.org/shorts"}));
    EXPECT_FALSE(Find<PickLocationWindow>().HasOpen()) << "Play still heard the shared sub-menu";
}

TEST_F(MainMenuJourney, AButtonOfTheScenariosOpensTheirPicker) {
    Launch();
    auto& host = Find<OnSceneWindowsController>();
    const TemplatePtr button = MakeTemplate("ScenariosButton", [](Node& root) {
        const UiBuilder cell = UiBuilder(root).Size(200, 200).At(Align::Center).Background(theme::Cell).Clickable();
        // The button component is given by hand, as the node is built in code here and not taken
        // from one of the menu's screens.
        cell.Add<OpenScrollButton>()._button = cell.Get<UiButton>();
    });
    Node& made = Scenes::Active().Services().Instantiate(button, {.Parent = host.GetCanvasTransform()});
    // The last sibling is drawn on top, so nothing else of the canvas covers the button when its
    // place is tapped.
    made.SetAsLastSibling();
    _player.RunFrames(2);
    ASSERT_FALSE(Find<PickModWindow>().GetNode().IsActiveInHierarchy());
    _player.Tap(made.GetComponent<UiRect>()->ScreenBounds().Center());
    _player.Wait(0.5f);
    EXPECT_TRUE(Find<PickModWindow>().GetNode().IsActiveInHierarchy());
}

TEST_F(MainMenuJourney, TheStripScrollsToALocationByName) {
    Launch();
    Choose("Sandbox");
    auto& strip = Find<UILocationLoaderButtonsController>();
    const float firstX = Tiles().front()->GetNode().Position().x;
    strip.ScrollTo(LocationLibrary()->DataContainers.at(1)->Data->Name);
    // A name that no tile has must leave the strip where it is. The second tile is then expected
    // exactly where the first one stood.
    strip.ScrollTo("Nowhere");
    _player.RunFrames(2);
    EXPECT_NEAR(Tiles().at(1)->GetNode().Position().x, firstX, 0.1f);

    // Closing and opening the picker has to bring the strip back to its start, with the first tile
    // in its old place.
    Choose("CloseButton");
    Choose("Sandbox");
    EXPECT_NEAR(Tiles().front()->GetNode().Position().x, firstX, 0.1f);
}

}  // namespace

}  // namespace plonx
