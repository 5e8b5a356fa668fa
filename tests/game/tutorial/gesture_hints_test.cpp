/*
 * Plays the tutorial's gesture hints with simulated touches: a label on a main list entry that
 * fades in and out after a double tap, a name shown above an object menu switch during a long
 * press, and a panel that names a dragged item beside the finger. The fixture's helpers go from an
 * entry's or a function's name to the hint component on that cell's node. The tests alternate
 * input with waits and then read alpha, activity and text from the component, so the waits have to
 * land inside or beyond the phases of the hints' animations.
 */
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/object_menu/object_menu_view_model.h"
#include "game/input_ui/lists/list_view.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/hints/gesture_hints.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class GestureHintsTest : public HudTest {
protected:
    // Takes the first entry whose node has this name. A missing name throws, so the test fails
    // here and not later on a null entry.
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

    // Finds the cell by the name in the function it is bound to, not by its place in the menu, so
    // the order of the functions doesn't matter.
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

TEST_F(GestureHintsTest, ADoubleTapOnLibraryFadesTheGestureInAndOutUnlessTheDotIsOn) {
    GestureHintComponent& hint = HintOf("Library");
    EXPECT_EQ(Ref(hint.gestureHintText)->Text(), "DRAG & DROP");
    EXPECT_EQ(Ref(HintOf("Tools").gestureHintText)->Text(), "TAP");
    EXPECT_EQ(Alpha(hint), 0);

    // Two taps a while apart are no double tap.
    Game.Tap(CentreOf(Entry("Library")));
    // A gap of 0.3 s is already too slow to count. The 1.2 s that follow are enough to tell,
    // because a real double tap below has its hint at full alpha after 1.1 s.
    Game.Wait(0.3f);
    Game.Tap(CentreOf(Entry("Library")));
    Game.Wait(1.2f);
    EXPECT_EQ(Alpha(hint), 0);

    // Keeps the last of the slow taps from pairing with the first of the quick ones.
    Game.Wait(1);
    Game.Tap(CentreOf(Entry("Library")));
    Game.Tap(CentreOf(Entry("Library")));
    // The samples fall 0.5, 1.1, 3.9 and 5.1 s after the double tap: partly faded in, full, still
    // full, gone. A change to the fade or hold times has to stay within these marks or move them.
    Game.Wait(0.5f);
    EXPECT_GT(Alpha(hint), 0);
    EXPECT_LT(Alpha(hint), 1);
    Game.Wait(0.6f);
    EXPECT_EQ(Alpha(hint), 1);
    Game.Wait(2.8f);
    EXPECT_EQ(Alpha(hint), 1);
    Game.Wait(1.2f);
    EXPECT_EQ(Alpha(hint), 0);

    // While the tour's dot is on the entry, the dot says enough.
    auto& dot = *Ref(Entry("Library").GetNode().GetComponentInChildren<RedDotPlacement>());
    dot.SetDotStatus(true);
    Game.Wait(1);
    // Checked before the taps, so that a zero alpha afterwards can't be put down to EnableHint
    // being false.
    ASSERT_TRUE(hint.EnableHint());
    Game.Tap(CentreOf(Entry("Library")));
    Game.Tap(CentreOf(Entry("Library")));
    Game.Wait(1.2f);
    EXPECT_EQ(Alpha(hint), 0);
}

TEST_F(GestureHintsTest, ALongPressOnASwitchThatIsOffShowsItsNameUntilTheFingerLifts) {
    Hud.Select(Place("crate", 0));
    ListViewItem& freeze = FunctionCell("Freeze");
    GestureHintObjectComponent& label = LabelOf(freeze);
    // The same point serves the long press and the later tap that switches the function on, so the
    // list must not scroll in between.
    const Vec2 at = Hud.Reveal(*Gui().ObjectMenuPanel->QuickMenuItems, freeze);

    Game.Down(0, at);
    // The label needs a press longer than 0.2 s and is up by 0.7 s, so an ordinary tap stays clear
    // of it.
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
    // Half a second covers the way out, after which the panel is inactive and not merely
    // transparent.
    Game.Wait(0.5f);
    EXPECT_FALSE(label.gestureHintPanel->IsActiveSelf());
    // Reading the name is not pressing the switch.
    EXPECT_FALSE(freeze.DataContextAs<ObjectMenuToggleItemViewModel>()->IsActivated());

    // On, it shows nothing; nor does a plain function.
    Game.Tap(at);
    Game.Wait(0.3f);
    // Has to hold before the loop: with Freeze still off, a long press would rightly show the
    // label and the loop would fail for the wrong reason.
    ASSERT_TRUE(FunctionCell("Freeze").DataContextAs<ObjectMenuToggleItemViewModel>()->IsActivated());
    for (std::string_view name : {"Freeze", "Flip"}) {
        SCOPED_TRACE(name);
        ListViewItem& cell = FunctionCell(name);
        const Vec2 point = Hud.Reveal(*Gui().ObjectMenuPanel->QuickMenuItems, cell);
        Game.Down(0, point);
        Game.Wait(0.6f);
        EXPECT_FALSE(LabelOf(cell).gestureHintPanel->IsActiveSelf());
        // Lifts the finger and lets the menu settle, so the next cell gets a press of its own.
        Game.Up(0);
        Game.Wait(0.3f);
    }
}

TEST_F(GestureHintsTest, DraggingAnItemOutNamesItAndItsKindByTheFinger) {
    auto& hint = Find<ObjectHintComponent>();
    EXPECT_FALSE(hint.panel->IsActiveSelf());
    // The finger is still down at this point when the call returns; the lift comes further below.
    Hud.CarryOut("Pistol", {960, 500});
    EXPECT_TRUE(hint.panel->IsActiveSelf());
    EXPECT_EQ(Ref(hint.title)->Text(), "Pistol");
    EXPECT_EQ(Ref(hint.description)->Text(), "Weapon");
    const Rect panel = UiRect::Of(*hint.panel).ScreenBounds();
    // The panel's left edge must lie right of the finger, between x 960 and 1360, and its centre
    // between y 420 and 580.
    EXPECT_GT(panel.Min.x, 960);
    EXPECT_LT(panel.Min.x, 960 + 400);
    EXPECT_NEAR(panel.Center().y, 500, 80);
    Game.Up(0);
    // Two frames are enough for the panel to go, and its texts are cleared as well as hidden.
    Game.RunFrames(2);
    EXPECT_FALSE(hint.panel->IsActiveSelf());
    EXPECT_EQ(Ref(hint.title)->Text(), "");
    EXPECT_EQ(Ref(hint.description)->Text(), "");
}

}  // namespace
}  // namespace plonx
