/*
 * Exercises the tutorial's help windows: the knowledge base with its folders, pages, links and
 * inline animations, the hint popup, the paged animation hub, the library's help button and a text
 * box that sizes itself. Most windows are opened by id through the window service, after which the
 * factory hands back the instance to be cast to its real type. Input is mostly a tap on a
 * control's centre followed by a wait, because windows fade and lists slide before their state can
 * be read. The expectations lean on authored content, such as page headings, folder order and the
 * number of animations.
 */
#include "engine/render/textures/sprite.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/animated_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/panels/size_button_view_model.h"
#include "game/input_ui/popups/link_toggle.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/tutorial/gif/auto_size_text.h"
#include "game/tutorial/gif/gif_popup.h"
#include "game/tutorial/hub/tutorial_hub.h"
#include "game/tutorial/knowledge/content_creator.h"
#include "game/tutorial/knowledge/open_buttons.h"
#include "game/tutorial/knowledge/tutorial_window.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class KnowledgeWindowTest : public HudTest {
protected:
    static WindowTutorialService& Windows() { return Service<WindowTutorialService>(); }
    static UITutorialTutorialFactory& Factory() { return Service<UITutorialTutorialFactory>(); }

    // The type picks the folder and the path names a page by its heading; with the default path
    // the chapter opens without a page. The returned window outlives a close, since the next open
    // shows the same instance.
    TutorialWindow& OpenBase(TutorialType type, const std::string& path = {}) {
        Windows().Open(WindowId::TutorialWindow, type, path);
        Game.Wait(0.5f);
        return *Ref(dynamic_cast<TutorialWindow*>(Factory().Window(WindowId::TutorialWindow)));
    }

    // Searches by type, so it doesn't depend on the order of the folders, unlike the tests that
    // index Content directly.
    static TutorialFolderButton& Folder(TutorialWindow& window, TutorialType type) {
        for (auto& [folder, items] : window.Content) {
            if (folder->Type() == type) {
                return *folder;
            }
        }
        throw std::runtime_error("No folder");
    }

    // Returns the text with its markup tags still in it, so searches can look for formatting as
    // well as words.
    static std::string ShownPage(const TutorialWindow& window) { return Ref(window.content)->text->Text(); }
    static Vec2 CentreOf(const Component& component) { return UiRect::Of(component.GetNode()).ScreenBounds().Center(); }
    // Taps whatever lies at the centre on screen, so the control has to be in view and uncovered.
    // The wait gives the reaction time to play out.
    void TapOn(const Component& component) {
        Game.Tap(CentreOf(component));
        Game.Wait(0.4f);
    }
};

TEST_F(KnowledgeWindowTest, APagePathOpensItsFolderAndThePageAndACloseGoesHome) {
    TutorialWindow& window = OpenBase(TutorialType::ObjectMenu, "OBJECT MENU OVERVIEW");
    EXPECT_TRUE(window.mainPanel->IsActiveInHierarchy());
    EXPECT_TRUE(Folder(window, TutorialType::ObjectMenu).IsOpen());
    EXPECT_EQ(Ref(window.Title)->Text(), "OBJECT MENU");
    EXPECT_TRUE(window.Arrow->IsActiveSelf());
    const std::string page = ShownPage(window);
    // The heading has become bold text at size 56; the next two checks look for a coloured,
    // underlined run and a row of dashes. The whole page is printed if the heading is missing.
    EXPECT_NE(page.find("<size=56><b>OBJECT MENU OVERVIEW</b></size>"), std::string::npos) << page;
    EXPECT_NE(page.find("<color=#FDD221><u>"), std::string::npos);
    EXPECT_NE(page.find("——————————"), std::string::npos);

    TapOn(*Ref(window.closeButton));
    EXPECT_FALSE(window.mainPanel->IsActiveInHierarchy());
    // Its shade goes with it, and touches reach the game again.
    const Node* shade = window.GetNode().FindDescendant("Backdrop");
    ASSERT_TRUE(shade);
    EXPECT_FALSE(shade->IsActiveInHierarchy());
    for (auto& [folder, items] : window.Content) {
        EXPECT_FALSE(folder->IsOpen());
    }
    EXPECT_EQ(ShownPage(window), "");
    EXPECT_EQ(Ref(window.Title)->Text(), "");

    // The same window opens again, on the chapter alone.
    TutorialWindow& again = OpenBase(TutorialType::Settings);
    // Compares addresses: closing keeps the window, so references taken before the close can still
    // be used after it.
    EXPECT_EQ(&again, &window);
    EXPECT_TRUE(Folder(window, TutorialType::Settings).IsOpen());
    EXPECT_EQ(ShownPage(window), "");
    // Opening with no chapter also closes the folder that the previous open had left unfolded.
    OpenBase(TutorialType::Empty);
    EXPECT_FALSE(Folder(window, TutorialType::Settings).IsOpen());
}

TEST_F(KnowledgeWindowTest, AFolderClosedByAnotherOpensOnItsNextTap) {
    TutorialWindow& window = OpenBase(TutorialType::Library);
    TutorialFolderButton& library = Folder(window, TutorialType::Library);
    TutorialFolderButton& tools = Folder(window, TutorialType::Tools);
    ASSERT_TRUE(library.IsOpen());
    // The library's pages push the other folders out of sight.
    tools.Click();
    // Just one of the two is open at a time: opening a folder folds the other.
    EXPECT_TRUE(tools.IsOpen());
    EXPECT_FALSE(library.IsOpen());
    // One tap must be enough. If the library's folder still took itself for open after Tools had
    // folded it, this tap would close it instead.
    TapOn(*Ref(library._button));
    EXPECT_TRUE(library.IsOpen());
    EXPECT_FALSE(tools.IsOpen());

    // Home, then the library's help: the chapter opens rather than closing.
    TapOn(*Ref(window._homeButton));
    // Going home folds the chapter, and the help that follows must unfold it again. A leftover
    // open state would turn that request into a close.
    EXPECT_FALSE(library.IsOpen());
    OpenBase(TutorialType::Library);
    EXPECT_TRUE(library.IsOpen());
}

TEST_F(KnowledgeWindowTest, APageWithoutTextInALanguageIsRedAndTakesNoTap) {
    TutorialWindow& window = OpenBase(TutorialType::Settings);
    // Content is indexed by the enum's value here, so the folders have to stand in the order of
    // TutorialType. The chapter's first page loses its text, and its last page is used further
    // below as the one that still has some.
    ItemButton& item = *window.Content[static_cast<size_t>(TutorialType::Settings)].second.front();
    // Touches the Polish text alone, so the page is whole again once the window switches to
    // Russian.
    item.Content[LanguageTutorial::Poland] = "";
    window.SwitchLanguage(LanguageTutorial::Poland);
    EXPECT_TRUE(item.IsContentEmpty());
    // Half transparent red marks a page that can't be opened in the current language.
    EXPECT_EQ(Ref(item._name)->Color, (Color{1, 0, 0, 0.5f}));
    TapOn(*Ref(item._button));
    EXPECT_FALSE(item.IsOpen());
    EXPECT_EQ(ShownPage(window), "");

    // In another language it opens, and the open page follows a switch with its own name.
    ItemButton& next = *window.Content[static_cast<size_t>(TutorialType::Settings)].second.back();
    // Calls the button's handler directly, so no touch has to find the item on screen and no wait
    // is needed before reading the result.
    next.Click();
    ASSERT_TRUE(next.IsOpen());
    EXPECT_NE(ShownPage(window).find("ZAPISZ I WYJDŹ"), std::string::npos);
    window.SwitchLanguage(LanguageTutorial::Russian);
    EXPECT_NE(ShownPage(window).find("СОХРАНИТЬ И ВЫЙТИ"), std::string::npos);
    // A switch names the open page as that language spells it, underscores and all.
    EXPECT_EQ(Ref(next._name)->Text(), "SAVE_AND_QUIT");
    // The first page still has its Russian text, so it loses the red without being opened.
    EXPECT_EQ(Ref(item._name)->Color, (Color{1, 1, 1, 1}));
}

TEST_F(KnowledgeWindowTest, AnAnimationPlaysOnTheLineOfItsMarkerWhereverWrappingPutsIt) {
    TutorialWindow& window = OpenBase(TutorialType::Howto);
    const std::string words(40, 'w');
    std::string paragraph;
    // The twelve words run through the lengths 4, 5, 6, 7 and 8, which makes 69 letters and 12
    // spaces, or 81 characters. The uneven lengths keep the line breaks from falling in a regular
    // pattern.
    for (int i = 0; i < 12; ++i) {
        paragraph += words.substr(0, 4 + (i % 5)) + " ";
    }
    std::string page = "<p>\n";
    // Each source line holds the paragraph twice, 162 characters, which is far too long for one
    // line of the window. The marker below therefore ends up much lower than the number of source
    // lines suggests.
    for (int i = 0; i < 6; ++i) {
        page += paragraph + paragraph + "\n";
    }
    // The image stands in a paragraph of its own with text after it, so its marker isn't simply
    // the end of the page.
    page += "</p>\n<p>\n<img src=\"/_media/howto:03.gif\" class=\"media\" alt=\"\" />\n</p>\nEnd";
    window.SendContent(page);
    Game.Wait(0.3f);
    ContentCreator& creator = *Ref(window.content);
    ASSERT_EQ(creator.GifElements().size(), 1u);
    AnimatedImage& player = *creator.GifElements().front();
    EXPECT_TRUE(player.IsPlaying());

    const UiText& text = *Ref(creator.text);
    const UiRect& rect = UiRect::Of(text.GetNode());
    const auto characters = text.Layout().Characters();
    // The page's own words contain no capital P, so the first one found belongs to the marker that
    // stands in for the animation.
    const auto marker =
        std::ranges::find_if(characters, [](const PlacedCharacter& c) { return c.Character.Code == 'P'; });
    ASSERT_NE(marker, characters.end());
    // The pen position counts from the corner of the text's rectangle, while LocalToScreen takes
    // points in the rectangle's own space, so the corner is added first.
    const Vec2 line = rect.LocalToScreen(marker->Pen + rect.LocalRect().Min);
    // The animation's centre must be level with the marker's line to within 2 points, wherever the
    // wrapping has put that line.
    EXPECT_NEAR(UiRect::Of(player.GetNode()).ScreenBounds().Center().y, line.y, 2);
    // Far below where the source's line count would put it, since the paragraph wraps.
    EXPECT_LT(line.y, rect.ScreenBounds().Max.y - 46 * 12);
}

TEST_F(KnowledgeWindowTest, ALinkOpensItsPageAndAnAnimationLinkTheMicroHint) {
    TutorialWindow& window = OpenBase(TutorialType::Howto, "P.L.O.N.X. KNOWLEDGE BASE");
    UiText& text = *Ref(Ref(window.content)->text);
    // Taps the first character whose link id contains the given piece and reports whether there
    // was one. The layout is read anew on each call, because a link may have replaced the page
    // since the last one.
    const auto tapLink = [&](std::string_view id) {
        const UiRect& rect = UiRect::Of(text.GetNode());
        for (const PlacedCharacter& placed : text.Layout().Characters()) {
            // Aims inside the glyph, not at its pen position on the edge. With an advance of 30
            // and a size of 48, the point lies 15 to the right and 16 up.
            const Vec2 at =
                rect.LocalToScreen(placed.Pen + Vec2(placed.Advance / 2, placed.Size / 3) + rect.LocalRect().Min);
            // A negative index means that the character is in no link. Even for the others LinkAt
            // may find nothing at the point, hence the null check that follows.
            const TextLink* link = placed.Character.Link >= 0 ? text.LinkAt(at) : nullptr;
            if (link && link->Id.find(id) != std::string::npos) {
                Game.Tap(at);
                Game.Wait(0.5f);
                // Leaves at once, since the tap can replace the page and with it the characters
                // that the loop is walking.
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(tapLink("object_menu_overview"));
    EXPECT_NE(ShownPage(window).find("OBJECT MENU OVERVIEW"), std::string::npos);
    // Moves the page to one end of its scroll range, because a tap reaches a link only while it is
    // in view.
    Ref(window.ScrollRect)->SetNormalizedPosition(Axis::Vertical, 0);
    Game.Wait(0.2f);
    ASSERT_TRUE(tapLink("02.gif"));
    // A link to an animation leaves the knowledge base's page alone and opens a window of another
    // id, which takes the animation's name from the link.
    auto* hint = dynamic_cast<GifPopup*>(Factory().Window(WindowId::RoadSignTutorialMicroHint));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->nameGif, "02.gif");
    EXPECT_TRUE(Ref(hint->animatedImage)->IsPlaying());
}

TEST_F(KnowledgeWindowTest, TheHintPopupFadesAwayByEitherButtonAndAnUnknownAnimationKeepsThePicture) {
    for (const char* button : {"GotIt", "CloseButton"}) {
        SCOPED_TRACE(button);
        PopupRoadSign* popup = Factory().CreateTutorialRoadSignPopup("01.gif", "Shooting", "A", "B");
        ASSERT_TRUE(popup);
        // Taken before the button is pressed, so that the test can follow the task from pending to
        // done.
        const Task<> closed = popup->AwaitClose();
        Game.Wait(0.5f);
        EXPECT_EQ(Ref(popup->_canvasGroup)->Alpha, 1);
        EXPECT_FALSE(Ref(popup->tutorialButton)->GetNode().IsActiveSelf());
        // Turns false once the popup is destroyed, while the plain pointer would dangle. After the
        // press the popup is reached through this reference alone.
        const Ref<PopupRoadSign> alive(popup);
        // Comparing through a string_view compares the characters; two plain literals would be
        // compared by address.
        UiButton* pressed = button == std::string_view("GotIt") ? popup->actionButton.Get() : popup->closeButton.Get();
        Game.Tap(CentreOf(*pressed));
        // After 0.15 s the popup is still fading: it exists, is partly transparent, and whoever
        // awaits its close is kept waiting. By 0.45 s it is destroyed and the task is done.
        Game.Wait(0.15f);
        EXPECT_TRUE(alive);
        EXPECT_LT(Ref(alive->_canvasGroup)->Alpha, 1);
        EXPECT_FALSE(closed.IsDone());
        Game.Wait(0.3f);
        EXPECT_FALSE(alive);
        EXPECT_TRUE(closed.IsDone());
    }

    PopupRoadSign* popup = Factory().CreateTutorialRoadSignPopup("01.gif", "", "", "");
    Game.Wait(0.5f);
    AnimatedImage& player = *Ref(popup->animatedImage);
    popup->SetGif("");
    popup->PlayGif();
    Game.Wait(0.1f);
    EXPECT_EQ(popup->nameGif, "");
    // The player is stopped first, so that if it is playing afterwards, the unknown name must have
    // started it. The sprite is kept to show that the picture didn't change either.
    player.Stop();
    const SpritePtr shown = Ref(player.GetNode().GetComponent<UiImage>())->Sprite;
    popup->SetGif("99.gif");
    Game.Wait(0.3f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Ref(player.GetNode().GetComponent<UiImage>())->Sprite, shown);
}

// Walks through the hub page by page, then closes and reopens it to see that it keeps its page,
// its arrows and its scroll offset.
TEST_F(KnowledgeWindowTest, TheHubHasAPageForEachAnimationAndShowsThePageItOpensOn) {
    Windows().Open(WindowId::GifHub, TutorialType::Empty);
    Game.Wait(0.6f);
    auto& hub = *Ref(dynamic_cast<TutorialHub*>(Factory().Window(WindowId::GifHub)));
    ASSERT_EQ(hub.ElementCount(), 4);
    EXPECT_EQ(hub.Pages().size(), 4u);
    for (const Ref<GifPopup>& page : hub.Pages()) {
        EXPECT_TRUE(Ref(page->animatedImage)->IsPlaying());
    }
    EXPECT_EQ(hub.CurrentItem(), 0);
    // There is nothing before the first page, so its left arrow is hidden. The right one goes in
    // the same way on the last page.
    EXPECT_FALSE(hub._leftButton->GetNode().IsActiveSelf());
    EXPECT_TRUE(hub._rightButton->GetNode().IsActiveSelf());

    TapOn(*Ref(hub._rightButton));
    // Together with the wait inside TapOn this gives the slide 0.7 s to come to rest.
    Game.Wait(0.3f);
    EXPECT_EQ(hub.CurrentItem(), 1);
    TapOn(*Ref(hub._rightButton));
    Game.Wait(0.3f);
    EXPECT_EQ(hub.CurrentItem(), 2);
    // The content moves left by one scaled page width for each page. With a width of 800 and a
    // scale of 0.5, page 2 lies at -2 * 800 * 0.5 = -800.
    const float scale = hub.Pages().front()->GetNode().LocalScale().x;
    EXPECT_NEAR(hub._scroll->Content->AnchoredPosition().x, -2 * hub._widthGifPanel * scale, 1);

    // Closed and opened again, it shows that page with both arrows at hand.
    TapOn(*Ref(hub.closeButton));
    Windows().Open(WindowId::GifHub, TutorialType::Empty);
    Game.Wait(0.6f);
    // The page survives the close because the hub is the same instance, which is also why the
    // reference from the first open still works.
    EXPECT_EQ(hub.CurrentItem(), 2);
    EXPECT_TRUE(hub._leftButton->GetNode().IsActiveSelf());
    TapOn(*Ref(hub._rightButton));
    Game.Wait(0.3f);
    // Index 3 is the last of the four pages.
    EXPECT_EQ(hub.CurrentItem(), 3);
    EXPECT_FALSE(hub._rightButton->GetNode().IsActiveSelf());
    TapOn(*Ref(hub._leftButton));
    Game.Wait(0.3f);
    EXPECT_EQ(hub.CurrentItem(), 2);
    // Back on page 2, the offset must match the earlier one, so neither reopening nor going back
    // and forth may add drift.
    EXPECT_NEAR(hub._scroll->Content->AnchoredPosition().x, -2 * hub._widthGifPanel * scale, 1);
}

TEST_F(KnowledgeWindowTest, AnAddressForTheVideosAddsTheirTabLast) {
    // Set before the hub opens, since the pages are counted on the hub opened after it.
    SettingsFile::Override(TutorialHub::PlaylistSetting, "http://127.0.0.1:1/videos");
    Windows().Open(WindowId::GifHub, TutorialType::Empty);
    Game.Wait(0.6f);
    auto& hub = *Ref(dynamic_cast<TutorialHub*>(Factory().Window(WindowId::GifHub)));
    EXPECT_EQ(hub.ElementCount(), 5);
    // The four animation pages come first, so the added tab is the fifth and doesn't shift their
    // indexes.
    EXPECT_TRUE(dynamic_cast<ImitateGifPopup*>(hub.Pages().back().Get()));
    SettingsFile::Override(TutorialHub::PlaylistSetting, "");
}

TEST_F(KnowledgeWindowTest, TheLibrarysButtonFollowsThePanelsEdgeAtEveryScale) {
    // Two sizes share the 16:9 shape at different scales, and the third is 4:3, so both the scale
    // and the shape of the screen vary.
    for (const auto [width, height] : {std::pair(1920, 1080), std::pair(1280, 720), std::pair(1440, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // A restart is needed only when the size really changes. It begins a new game, so the
        // fixture's SetUp has to run again, and the panel and button are looked up inside the loop
        // for the same reason.
        if (Game.Options().Width != width || Game.Options().Height != height) {
            Game.Options().Width = width;
            Game.Options().Height = height;
            Game.Restart();
            SetUp();
        }
        Hud.OpenGroup(ObjectGroup::Living);
        LibraryPanel& library = *Gui().LibraryPanel;
        auto& help = *Ref(dynamic_cast<LibraryTutorialButton*>(library.TutorialButton.Get()));
        // The distance on screen from the right edge of the items panel to the left edge of the
        // button.
        const auto edgeGap = [&] {
            return UiRect::Of(help.GetNode()).ScreenBounds().Min.x - library.LibraryItemsPanel->ScreenBounds().Max.x;
        };
        const float start = help.GetNode().Position().x;
        const float gap = edgeGap();
        // The two presses change the panel's size and bring it back. The gap must hold after both,
        // and the button must then stand where it started, to within 0.5.
        for (int press = 0; press < 2; ++press) {
            TapOn(*Ref(library.LibrarySizeButton));
            Game.Wait(0.5f);
            EXPECT_NEAR(edgeGap(), gap, 2);
        }
        EXPECT_NEAR(help.GetNode().Position().x, start, 0.5f);
        // The button's page follows the group that is open in the library.
        EXPECT_EQ(help._tutorialPath, "Living");
    }
}

TEST_F(KnowledgeWindowTest, ATextBoxGrowsWithItsTextUpToItsLimit) {
    PopupRoadSign* popup = Factory().CreateTutorialRoadSignPopup("01.gif", "", "", "");
    // The sizing component sits on the description's own node, so the height of that node is the
    // one to measure.
    auto& size = *Ref(popup->_description->GetNode().GetComponent<AutoSizeText>());
    UiText& text = *Ref(popup->_description);
    text.SetText("One line.");
    // The new height is read two frames after the text is set, once the layout has had time to
    // run.
    Game.RunFrames(2);
    const float one = UiRect::Of(text.GetNode()).Height();
    EXPECT_NEAR(one, text.PreferredSize(Axis::Vertical), 0.5f);
    std::string many;
    for (int i = 0; i < 40; ++i) {
        // Forty repeats of 21 characters give 840, meant to need more height than the limit
        // allows.
        many += "A line that goes on. ";
    }
    text.SetText(many);
    Game.RunFrames(2);
    // Makes sure that the text really wants more than the limit; otherwise the next check would
    // say nothing about the cap.
    ASSERT_GT(text.PreferredSize(Axis::Vertical), size.maxHeight);
    EXPECT_EQ(UiRect::Of(text.GetNode()).Height(), size.maxHeight);
}

}  // namespace
}  // namespace plonx
