/*
 * Checks the small helps that explain the controls: gesture names on the main list, name labels on
 * the object menu, the card beside a dragged item and the tutorial page with its animation.
 * Touches go to points worked out from the current layout, so an entry in a scrolling strip is
 * brought into view first. Timing carries much of the meaning, since the length of a press or the
 * gap between taps decides whether a hint appears.
 */
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/animated_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/the.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/object_menu/object_menu_view_model.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/lists/list_view.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/gif/gif_popup.h"
#include "game/tutorial/hints/gesture_hints.h"
#include "game/tutorial/knowledge/content_creator.h"
#include "game/tutorial/knowledge/open_buttons.h"
#include "game/tutorial/knowledge/tutorial_window.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class HintsJourney : public HudTest {
protected:
    // Looks an entry up by its node's name and throws when there is none, so a wrong name ends the
    // test with an error instead of a null entry.
    static ListViewItem& Entry(std::string_view name) {
        for (ListViewItem* item : Gui().MainListView->GetNode().GetComponentsInChildren<ListViewItem>()) {
            if (item->GetNode().Name() == name) {
                return *item;
            }
        }
        throw std::runtime_error("No entry");
    }
    static GestureHintComponent& HintOf(std::string_view name) {
        return *Ref(Entry(name).GetNode().GetComponent<GestureHintComponent>());
    }
    static float Alpha(const GestureHintComponent& hint) { return Ref(hint.gestureHintText)->Color.A; }
    static Vec2 CentreOf(const Component& component) { return UiRect::Of(component.GetNode()).ScreenBounds().Center(); }

    // Matches on the name in the entry's model, not on a visible text. Tests ask again after a
    // switch has changed instead of relying on an earlier cell.
    ListViewItem& FunctionCell(std::string_view name) {
        const ObjectMenuPanel& menu = *Gui().ObjectMenuPanel;
        auto* cell = menu.QuickMenuItems->FindItem<ObjectMenuItemViewModel>(
            [name](const ObjectMenuItemViewModel& entry) { return entry.Model->Name == name; });
        return *Ref(cell);
    }
    static GestureHintObjectComponent& LabelOf(ListViewItem& cell) {
        return *Ref(cell.GetNode().GetComponent<GestureHintObjectComponent>());
    }
};

TEST_F(HintsJourney, ADoubleTapOnLibraryFadesTheGestureInAndOutUnlessTheDotIsOn) {
    GestureHintComponent& hint = HintOf("Library");
    EXPECT_EQ(Ref(hint.gestureHintText)->Text(), "DRAG & DROP");
    EXPECT_EQ(Ref(HintOf("Tools").gestureHintText)->Text(), "TAP");
    EXPECT_EQ(Alpha(hint), 0);

    // Two taps a while apart are no double tap.
    Game.Tap(CentreOf(Entry("Library")));
    Game.Wait(0.3f);
    Game.Tap(CentreOf(Entry("Library")));
    // Long enough for a hint to have appeared in full, had the two taps counted as a double one.
    Game.Wait(1.2f);
    EXPECT_EQ(Alpha(hint), 0);

    Game.Wait(1);
    Game.Tap(CentreOf(Entry("Library")));
    Game.Tap(CentreOf(Entry("Library")));
    // Counted from the second tap, the hint is part way in at 0.5 seconds, full at 1.1, still full
    // at 2.9, on its way out at 3.5 and gone at 4.1.
    Game.Wait(0.5f);
    EXPECT_GT(Alpha(hint), 0);
    EXPECT_LT(Alpha(hint), 1);
    Game.Wait(0.6f);
    EXPECT_EQ(Alpha(hint), 1);
    // It fades out from three seconds after the taps.
    Game.Wait(1.8f);
    EXPECT_EQ(Alpha(hint), 1);
    Game.Wait(0.6f);
    EXPECT_LT(Alpha(hint), 1);
    Game.Wait(0.6f);
    EXPECT_EQ(Alpha(hint), 0);

    // While the tour's dot is on the entry, the dot says enough.
    auto& dot = *Ref(Entry("Library").GetNode().GetComponentInChildren<RedDotPlacement>());
    dot.SetDotStatus(true);
    Game.Wait(1);
    // The hint itself is still enabled, so its staying invisible below can be put down to the dot.
    ASSERT_TRUE(hint.EnableHint());
    Game.Tap(CentreOf(Entry("Library")));
    Game.Tap(CentreOf(Entry("Library")));
    Game.Wait(1.2f);
    EXPECT_EQ(Alpha(hint), 0);
}

// Tells a press from a tap by its length. The label must be absent after 0.2 seconds, there after
// 0.7, and stay as long as the finger does.
TEST_F(HintsJourney, ALongPressOnASwitchThatIsOffShowsItsNameUntilTheFingerLifts) {
    Hud.Select(Place("crate", 0));
    ListViewItem& freeze = FunctionCell("Freeze");
    GestureHintObjectComponent& label = LabelOf(freeze);
    // Brings the cell into the visible part of the strip and gives the point to press.
    const Vec2 at = Hud.Reveal(*Gui().ObjectMenuPanel->QuickMenuItems, freeze);

    Game.Down(0, at);
    Game.Wait(0.2f);
    EXPECT_FALSE(label.gestureHintPanel->IsActiveSelf());
    Game.Wait(0.5f);
    EXPECT_TRUE(label.gestureHintPanel->IsActiveSelf());
    EXPECT_EQ(Ref(label.gestureHintText)->Text(), "Freeze");
    EXPECT_EQ(Ref(label.canvasGroup)->Alpha, 1);
    const Rect shown = UiRect::Of(*label.gestureHintPanel).ScreenBounds();
    const Rect entry = freeze.RectTransform().ScreenBounds();
    EXPECT_NEAR(shown.Center().x, entry.Center().x, 2);
    // Wholly above the entry: screen points count up from the bottom.
    EXPECT_GT(shown.Min.y, entry.Max.y);
    Game.Wait(1);
    EXPECT_EQ(Ref(label.canvasGroup)->Alpha, 1);
    Game.Up(0);
    Game.Wait(0.5f);
    EXPECT_FALSE(label.gestureHintPanel->IsActiveSelf());
    // Reading the name is not pressing the switch.
    EXPECT_FALSE(freeze.DataContextAs<ObjectMenuToggleItemViewModel>()->IsActivated());

    // A slow tap still presses it. On, it shows nothing; nor does a plain function.
    Game.Down(0, at);
    // Shorter than the 0.2 seconds at which the label was still hidden, so lifting the finger now
    // counts as a tap and switches Freeze on.
    Game.Wait(0.15f);
    Game.Up(0);
    Game.Wait(0.3f);
    ASSERT_TRUE(FunctionCell("Freeze").DataContextAs<ObjectMenuToggleItemViewModel>()->IsActivated());
    for (std::string_view name : {"Freeze", "Flip"}) {
        SCOPED_TRACE(name);
        ListViewItem& cell = FunctionCell(name);
        // Worked out for each cell in turn, because revealing one can scroll the strip and move
        // the other.
        const Vec2 point = Hud.Reveal(*Gui().ObjectMenuPanel->QuickMenuItems, cell);
        Game.Down(0, point);
        Game.Wait(0.6f);
        EXPECT_FALSE(LabelOf(cell).gestureHintPanel->IsActiveSelf());
        Game.Up(0);
        Game.Wait(0.3f);
    }
}

TEST_F(HintsJourney, DraggingAnItemOutNamesItAndItsKindByTheFinger) {
    auto& hint = Find<ObjectHintComponent>();
    EXPECT_FALSE(hint.panel->IsActiveSelf());
    // Finger 0 stays down after this, which keeps the hint up until it is lifted at the end.
    Hud.CarryOut("Pistol", {960, 500});
    EXPECT_TRUE(hint.panel->IsActiveSelf());
    EXPECT_EQ(Ref(hint.title)->Text(), "Pistol");
    EXPECT_EQ(Ref(hint.description)->Text(), "Weapon");
    // Beside the finger, clear of what it carries, and as far from it wherever the finger goes.
    const Rect panel = UiRect::Of(*hint.panel).ScreenBounds();
    const Vec2 finger = The::InputManager().Pointer.Position;
    // The panel's left edge must be more than 250 and less than 600 pixels to the right of the
    // finger, at the same height.
    EXPECT_GT(panel.Min.x - finger.x, 200 + 50);
    EXPECT_LT(panel.Min.x - finger.x, 600);
    EXPECT_NEAR(panel.Center().y, finger.y, 2);
    Game.Slide(0, {700, 400}, 0.3f);
    const Rect moved = UiRect::Of(*hint.panel).ScreenBounds();
    // The offset is compared, not the position: with the finger at 960 and the edge at 1260,
    // moving the finger to 700 must bring the edge to 1000, give or take a pixel.
    EXPECT_NEAR(moved.Min.x - The::InputManager().Pointer.Position.x, panel.Min.x - finger.x, 1);
    Game.Up(0);
    Game.RunFrames(2);
    EXPECT_FALSE(hint.panel->IsActiveSelf());
    // Hiding the panel also empties its texts, so nothing of the last item is left for the next
    // drag.
    EXPECT_EQ(Ref(hint.title)->Text(), "");
    EXPECT_EQ(Ref(hint.description)->Text(), "");
}

TEST_F(HintsJourney, TheMenusHelpOpensItsOverviewWhoseAnimationLinkPlaysTheMicroHint) {
    Hud.Select(Place("crate", 0));
    // The help button comes after the menu's last function.
    const auto help = [] { return Scenes::Active().FindComponent<OpenButton>(); };
    ASSERT_TRUE(help());
    const ListView& strip = *Gui().ObjectMenuPanel->QuickMenuItems;
    const Rect view = strip.ScrollRect->Viewport->ScreenBounds();
    // Turns the strip's pages until the middle of the help button is inside the viewport, six at
    // most. Its position is read again each round because every turn moves it, and the wait lets
    // the strip settle first.
    for (int page = 0; page < 6 && !view.Contains(CentreOf(*help())); ++page) {
        for (const UiButton* button : Scenes::FindComponents<UiButton>()) {
            if (button->GetNode().Name() == "NextFunctions") {
                Game.Tap(CentreOf(*button));
            }
        }
        Game.Wait(0.5f);
    }
    Game.Tap(CentreOf(*help()));
    Game.Wait(0.6f);

    auto& window = Find<TutorialWindow>();
    ASSERT_TRUE(window.mainPanel->IsActiveInHierarchy());
    UiText& text = *Ref(Ref(window.content)->text);
    const std::string page = text.Text();
    // This text still has its markup. The size asked for here is compared further down with the
    // size at which the first bold character is really laid out.
    EXPECT_NE(page.find("<size=56><b>OBJECT MENU OVERVIEW</b></size>"), std::string::npos) << page;
    // The rule runs across the page.
    const auto rule = text.VisibleText().find("———");
    ASSERT_NE(rule, std::string::npos);
    const size_t end = text.VisibleText().find('\n', rule);
    const std::string line = text.VisibleText().substr(rule, end - rule);
    // The dash takes three bytes in UTF-8, so dividing by three turns bytes into dashes. At least
    // 63 bytes, or 21 dashes, are needed to pass.
    EXPECT_GT(line.size() / 3, 20u);
    // Links are underlined and golden.
    const auto characters = text.Layout().Characters();
    const auto linked =
        std::ranges::find_if(characters, [](const PlacedCharacter& c) { return c.Character.Link >= 0; });
    // A negative link index marks a character outside any link, so reaching the end here would
    // mean the page has none.
    ASSERT_NE(linked, characters.end());
    EXPECT_TRUE(linked->Character.Underline);
    EXPECT_EQ(linked->Character.Tint, Color::FromHex(0xFDD221));
    const auto bold = std::ranges::find_if(characters, [](const PlacedCharacter& c) { return c.Character.Bold; });
    ASSERT_NE(bold, characters.end());
    EXPECT_NEAR(bold->Size, 56, 0.5f);

    // The page scrolled down by a finger, the animation's link opens the micro hint.
    const Rect pageView = window.ScrollRect->Viewport->ScreenBounds();
    // The finger moves up by 80 percent of the viewport's height, from 40 percent below its centre
    // to 40 above.
    Game.Drag(pageView.Center() - Vec2(0, pageView.Size().y * 0.4f),
              pageView.Center() + Vec2(0, pageView.Size().y * 0.4f), 0.4f);
    Game.Wait(1);
    const UiRect& rect = UiRect::Of(text.GetNode());
    bool tapped = false;
    for (const PlacedCharacter& placed : text.Layout().Characters()) {
        // A point inside the glyph: half its advance across and a third of its size up from the
        // pen, shifted to the text's own corner and then turned into screen coordinates, which
        // LinkAt is given.
        const Vec2 at =
            rect.LocalToScreen(placed.Pen + Vec2(placed.Advance / 2, placed.Size / 3) + rect.LocalRect().Min);
        const TextLink* link = placed.Character.Link >= 0 ? text.LinkAt(at) : nullptr;
        // The layout also holds characters scrolled out of sight, so the point has to be within
        // the viewport as well as on a link to an animation. The first match is enough, and the
        // tap opens something over the page, so the search ends there.
        if (link && link->Id.ends_with(".gif") && pageView.Contains(at)) {
            Game.Tap(at);
            tapped = true;
            break;
        }
    }
    ASSERT_TRUE(tapped);
    Game.Wait(0.6f);
    // Inactive components are skipped, so finding one already shows that the hint is open.
    auto* hint = Scenes::Active().FindComponent<RoadSignGifAnimation>(Inactive::Skip);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->nameGif, "02.gif");
    EXPECT_TRUE(Ref(hint->animatedImage)->IsPlaying());
}

}  // namespace
}  // namespace plonx
