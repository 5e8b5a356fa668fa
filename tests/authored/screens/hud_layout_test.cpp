/*
 * Walks through the HUD the way a player would and measures what is laid out: texts must be shown
 * whole, and panels must lie inside the screen at several aspect ratios. Both checks read the
 * layout as it stands, so each panel has to be opened or filled before it is measured.
 */
#include "engine/render/screen.h"
#include "game/hud/library/library_group_view_item.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/tools/tool_panel.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "harness/hud_test.h"

namespace plonx {

namespace {

class HudLayoutTest : public HudTest {
protected:
    // A text counts as cut when its last laid out character is an ellipsis, or when its extent is
    // wider than its own rectangle. A text with nothing to show passes the first check.
    static void ExpectWholeTexts(const Component& panel) {
        for (const UiText* text : panel.GetNode().GetComponentsInChildren<UiText>()) {
            const auto shown = text->Layout().Characters();
            EXPECT_TRUE(shown.empty() || shown.back().Character.Code != U'…') << text->Text();
            EXPECT_LE(text->Layout().Extent().x, UiRect::Of(text->GetNode()).Width()) << text->Text();
        }
    }

    static void ExpectOnScreen(const Component& widget) {
        // The half unit of margin lets a widget lie exactly on the edge despite rounding.
        const Rect screen = Rect{{0, 0}, Screen::Size()}.Expanded(0.5f);
        for (const Vec2 corner : UiRect::Of(widget.GetNode()).WorldCorners()) {
            EXPECT_TRUE(screen.Contains(corner)) << widget.GetNode().Name() << " at " << Screen::Width();
        }
    }
};

TEST_F(HudLayoutTest, NoNameOfAnItemAToolOrAFunctionIsCutShort) {
    for (const Ref<ListViewItem>& group : Gui().LibraryPanel->LibraryGroup->List()) {
        Hud.OpenGroup(group->DataContextAs<LibraryGroupViewModel>()->Group);
        ExpectWholeTexts(Gui());
    }
    Hud.Open(MainListViewItem::Tools);
    for (const Ref<ListViewItem>& group : Gui().ToolPanel->ToolGroup->List()) {
        Hud.Tap(*Gui().ToolPanel->ToolGroup, *group);
        ExpectWholeTexts(*Gui().ToolPanel);
    }
    Hud.Select(Place("Human", 0));
    // Both functions are pressed before the check, so that texts they change or add are measured
    // too.
    Hud.PressFunction("Glow");
    Hud.PressFunction("Middle Layer");
    ExpectWholeTexts(*Gui().ObjectMenuPanel);
    Choose(EmptySky);
    Hud.Select(Find<ObjectController>());
    ExpectWholeTexts(*Gui().ObjectMenuPanel);
}

TEST_F(HudLayoutTest, ThePanelsStayOnEveryScreenAtTheLargestScale) {
    // With a height of 720 these widths give the ratios 4:3, 16:9 and 7:3.
    for (const int width : {960, 1280, 1680}) {
        Game.Options().Width = width;
        Game.Options().Height = 720;
        // The size is set in the options first, and the restart follows before anything is opened.
        // References into the old interface are not kept across it; Gui() is asked again each
        // time.
        Game.Restart();
        Shortcuts.Open(GameShortcuts::LocationNames().front());
        Service<SupremeWindowsController>().SetAdditiveScaleFactorMultiplier(0);
        Game.RunFrames(2);

        Hud.DragOut("Crate", {1, 1});
        ExpectOnScreen(*Gui().MainListView);
        ExpectOnScreen(*Gui().LibraryPanel->LibraryGroup);
        ExpectOnScreen(*Gui().LibraryPanel->LibraryItemsPanel);
        Game.Wait(1);
        Hud.Select(Find<ObjectController>());
        ExpectOnScreen(*Gui().ObjectMenuPanel->QuickMenuItems);
    }
}

}  // namespace

}  // namespace plonx
