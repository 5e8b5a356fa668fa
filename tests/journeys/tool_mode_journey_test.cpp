/*
 * Follows the tools from the moment one is picked, through its use on placed objects and its undo
 * list, to the return of the HUD. Picking a tool hides the HUD, stops game time and shows a border
 * with the tool's name and tip; leaving reverses this. Undoing a rope marks its entry but keeps
 * the rope, and the marked ones are removed on leaving, so object counts are checked after that.
 * Menus and selections can point at things which a tool removes, and several tests check that
 * nothing of them comes back with the HUD.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/hud/tools/layer_tool_menu.h"
#include "game/hud/tools/tool_border.h"
#include "game/hud/tools/tool_panel.h"
#include "game/hud/tools/undo_item.h"
#include "game/hud/tools/undo_tool_panel.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/teams/team_member.h"
#include "game/tutorial/knowledge/content_creator.h"
#include "game/tutorial/knowledge/tutorial_window.h"
#include "harness/hud_test.h"

namespace plonx {

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ToolModeJourney : public HudTest {
protected:
    static const std::string& Tip() { return Find<ToolBorder>().TooltipToolMode->Text(); }
    static std::vector<UndoItem*> Entries() { return Scenes::FindComponents<UndoItem>(); }

    // One flag per undo entry in list order, true for an entry that is marked as undone.
    static std::vector<bool> Undone() {
        std::vector<bool> states;
        for (const UndoItem* entry : Entries()) {
            states.push_back(entry->UndoButton->IsSelected());
        }
        return states;
    }

    // Counts placed objects of type Tool, so anything else of that type would be counted with the
    // ropes.
    static auto RopeCount() {
        return std::ranges::count(GameShortcuts::Objects(), ObjectType::Tool, &GameShortcuts::PlacedObject::Type);
    }

    /// Stays in tool mode.
    void TieThreeCrates() {
        // The points are taken before the tool is picked, while the crates stand at -1, 0 and 1.
        // The ropes join first to second, second to third, and first to third, with offsets of 20
        // that keep their ends apart on a shared crate.
        const Vec2 crates[] = {PointOn(Place("Crate", -1)), PointOn(Place("Crate", 0)), PointOn(Place("Crate", 1))};
        Hud.PickTool("Steel Rope");
        Game.Drag(crates[0] - Vec2(0, 20), crates[1] - Vec2(0, 20));
        Game.Drag(crates[1], crates[2]);
        Game.Drag(crates[0] + Vec2(0, 20), crates[2] + Vec2(0, 20));
        Game.RunFrames(2);
    }

    // Taps the button's place on the screen as a finger would. An index past the end throws
    // instead of tapping something else.
    void TapEntry(std::size_t index) { Choose(Entries().at(index)->UndoButton->RectTransform().WorldCenter()); }
};

TEST_F(ToolModeJourney, AToolSwapsTheHudForItsBorderAndStopsTime) {
    const Vec2 crate = PointOn(Place("Crate", 0));
    Hud.Open(MainListViewItem::Tools);
    // The group's view is looked up by the numeric value of its ToolType, so the enum and the list
    // have to keep the same order.
    Hud.Tap(*Gui().ToolPanel->ToolGroup, Gui().ToolPanel->GetToolViewItem(static_cast<int>(ToolType::Binding)));
    EXPECT_THAT(TextsOf(*Gui().ToolPanel->ToolSizeButton), ElementsAre("Binding"));
    Game.Tap("Steel Rope");
    EXPECT_EQ(Gui().CanvasGroup->Alpha, 0);
    EXPECT_EQ(Time::Scale(), 0);
    // The border becomes fully visible although the time scale is 0, so its fade must not depend
    // on scaled time.
    Game.Wait(1);
    EXPECT_EQ(Find<ToolBorder>().CanvasGroup->Alpha, 1);
    EXPECT_EQ(Find<ToolBorder>().ToolModeName->Text(), "STEEL ROPE MODE");
    EXPECT_FALSE(Game.CanPress("LogoButton"));

    EXPECT_THAT(Tip(), StartsWith("Steel Rope is used"));
    // The tip follows the finger: it changes while an object is held and goes back when the finger
    // lifts without a drag.
    Game.Down(0, crate);
    Game.RunFrames(1);
    EXPECT_THAT(Tip(), StartsWith("Now drag the finger to another object"));
    Game.Up(0);
    Game.RunFrames(1);
    EXPECT_THAT(Tip(), StartsWith("Steel Rope is used"));

    Game.Tap("ExitToolModeButton");
    EXPECT_EQ(Time::Scale(), 1);
    // The HUD fades in rather than jumping back: not complete after half a second, complete after
    // a whole one.
    Game.Wait(0.5f);
    EXPECT_LT(Gui().CanvasGroup->Alpha, 1);
    Game.Wait(0.5f);
    EXPECT_EQ(Gui().CanvasGroup->Alpha, 1);
    EXPECT_EQ(Find<ToolBorder>().CanvasGroup->Alpha, 0);
    // Without this reset the state would still name a tool group after the tool is left.
    EXPECT_EQ(Service<SandboxUiStateHandler>().ToolGroup, ToolType::none);

    Hud.PickTool("Rope Bridge");
    EXPECT_THAT(Tip(), StartsWith("Rope Bridge is used"));
}

TEST_F(ToolModeJourney, TheHelpButtonOpensThePageOfTheToolInUseAndItsCloseGivesTheToolBack) {
    // Returns the text of the help page, and leaves tool mode at the end so that the next call
    // starts from the HUD again.
    const auto openHelp = [this](const std::string& tool) {
        Hud.PickTool(tool);
        Game.Wait(0.5f);
        Game.Tap("ToolHelp");
        Game.Wait(0.6f);
        auto& window = Find<TutorialWindow>();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and
        // this lambda returns the page.
        EXPECT_TRUE(window.mainPanel->IsActiveInHierarchy());
        // Copied while the window is open, so the result does not depend on what closing does to
        // the label.
        std::string page = Ref(Ref(window.content)->text)->Text();
        Game.Tap("CloseButton");
        Game.Wait(0.6f);
        // Nothing of the window is left over the game.
        EXPECT_TRUE(Game.CanPress("ToolHelp"));
        Game.Tap("ExitToolModeButton");
        Game.Wait(1);
        return page;
    };
    EXPECT_THAT(openHelp("Steel Rope"), testing::HasSubstr("<b>STEEL ROPE</b>"));
    EXPECT_THAT(openHelp("Nail Pin"), testing::HasSubstr("<b>NAIL PIN</b>"));
    // The eraser leaves the page of the tool before it.
    EXPECT_THAT(openHelp("Eraser"), testing::HasSubstr("<b>NAIL PIN</b>"));
}

TEST_F(ToolModeJourney, AnUndoneRopeIsGoneWhenTheToolIsLeft) {
    TieThreeCrates();
    EXPECT_THAT(TextsOf(*Find<UndoToolPanel>().ScrollRect), ElementsAre("1", "2", "3"));
    TapEntry(1);
    EXPECT_THAT(Undone(), ElementsAre(false, true, false));
    Hud.LeaveToolMode();
    // Three ropes were tied and one was marked, so two stay.
    EXPECT_EQ(RopeCount(), 2);
    EXPECT_TRUE(Entries().empty());

    Hud.PickTool("Nail Pin");
    // The next tool starts with an empty history, so there is nothing to undo yet.
    EXPECT_FALSE(Game.CanPress("UndoAllButton"));
    Choose(Game.ToScreen({-1, 0.1f}));
    Choose(Game.ToScreen({1, 0.1f}));
    // The numbers start again at 1, and the mark on the former second entry is not carried over to
    // the new one.
    EXPECT_THAT(TextsOf(*Find<UndoToolPanel>().ScrollRect), ElementsAre("1", "2"));
    EXPECT_THAT(Undone(), ElementsAre(false, false));
}

TEST_F(ToolModeJourney, TheMenuOfAnUndoneRopeThatWasFoundClosesWhenTheToolTakesIt) {
    TieThreeCrates();
    TapEntry(1);
    // Searched inside the second entry, because a lookup by name over the whole scene could find
    // another entry's button.
    Choose(UiRect::Of(*Entries().at(1)->GetNode().FindDescendant("FindItemButton")).WorldCenter());
    ASSERT_NE(Gui().ObjectMenuPanel->Target(), nullptr) << "Find has chosen the undone rope";
    // The rope in the menu is removed here, so the menu has to let go of its target before
    // anything uses it again.
    Hud.LeaveToolMode();
    Game.Wait(1);
    EXPECT_EQ(RopeCount(), 2);
    EXPECT_EQ(Gui().ObjectMenuPanel->Target(), nullptr);
    EXPECT_FALSE(Gui().ObjectMenuPanel->IsVisible());
    EXPECT_FALSE(Service<SandboxUiStateHandler>().ObjectMenuActive);
}

TEST_F(ToolModeJourney, TheMenuOfWhatTheEraserTookDoesNotComeBackWithTheHud) {
    ObjectController& kept = Place("Crate", 1);
    // Just the screen point is kept of this crate, since the object itself does not survive the
    // eraser; the other crate is kept by reference for later.
    const Vec2 erased = PointOn(Place("Crate", -1));
    Hud.PickTool("Eraser");
    Choose(erased);
    ASSERT_EQ(Gui().ObjectMenuPanel->Target(), nullptr) << "The eraser has taken the crate that it pressed";
    // With no menu cached during tool mode, leaving it has nothing to show again.
    EXPECT_FALSE(Gui().CachedObjectMenuViewModel()) << "The menu went with the crate";
    Hud.LeaveToolMode();
    EXPECT_FALSE(Gui().ObjectMenuPanel->IsVisible());
    EXPECT_FALSE(Service<SandboxUiStateHandler>().ObjectMenuActive);

    // The opposite case: a menu whose object still exists must return, so closing every menu on
    // leaving would fail here.
    Hud.PickTool("Steel Rope");
    Choose(PointOn(kept));
    Hud.LeaveToolMode();
    EXPECT_TRUE(Gui().ObjectMenuPanel->IsVisible()) << "The menu of what is still there comes back";
    EXPECT_EQ(Gui().ObjectMenuPanel->Target(), &PartOf<InteractableObject>(kept));
}

TEST_F(ToolModeJourney, TheUndoPanelUndoesAllFoldsAndIgnoresTapsWhileItSlides) {
    TieThreeCrates();
    TapEntry(1);
    // Starts from a mixed state, false, true, false. The entry already undone has to stay undone,
    // so flipping each one would not pass.
    Choose("Undo all");
    EXPECT_THAT(Undone(), ElementsAre(true, true, true));
    Choose("Redo all");
    EXPECT_THAT(Undone(), ElementsAre(false, false, false));

    ScrollView& list = *Find<UndoToolPanel>().ScrollRect;
    list.Velocity = {0, 50};
    // Sent straight to the entry with no frame in between, so the list still has its velocity when
    // the click arrives. The unchanged flags show that it was ignored.
    Entries()[0]->UndoButton->BubbleEvent("UndoItemButtonClicked", From::Parent);
    EXPECT_THAT(Undone(), ElementsAre(false, false, false));

    // The first press folds the panel, seen by the tilt of its content, and the second unfolds it
    // so that the find button can be used.
    Choose("ToolSizeButton");
    EXPECT_EQ(list.Content->Tilt, 90);
    Choose("ToolSizeButton");
    Choose("FindItemButton");
    EXPECT_EQ(Service<SelectionService>().GetSelectedObject(),
              Service<ObjectToolsManager>().ActiveToolPerformedActions()[0]->InteractableObject);
}

TEST_F(ToolModeJourney, TheTeamToolPutsRagdollsAndNothingElseIntoTheChosenTeam) {
    ObjectController& human = Place("Human", 0);
    ObjectController& crate = Place("Crate", 1.5f);
    Hud.PickTool("Teams");
    EXPECT_THAT(TextsOf(*Gui().ToolPanel->ToolSizeButton), ElementsAre("Magic Tap"));
    EXPECT_THAT(TextsOf(Find<ToolBorder>()),
                ElementsAre("TEAMS MODE", "Tap on ragdoll to change team to Red", "Undo all"));
    Hud.Select(crate);
    // A crate must not even gain a TeamMember, so the tool does not add one to what it cannot put
    // in a team.
    EXPECT_FALSE(crate.FindAtRoot<TeamMember>());
    Hud.Select(human);
    EXPECT_EQ(PartOf<TeamMember>(human).Team, Team::Red);

    // The colour counts from the next tap on; the human stays Red until it is selected again.
    Choose("BlueButton");
    Hud.Select(human);
    EXPECT_EQ(PartOf<TeamMember>(human).Team, Team::Blue);
    EXPECT_EQ(Tip(), "Tap on ragdoll to change team to Blue");
    Choose("ResetButton");
    EXPECT_EQ(Tip(), "Tap on ragdoll to reset team");

    // Reset is still the chosen action here. The human keeps Blue because a tap outside tool mode
    // is a plain selection.
    Hud.LeaveToolMode();
    Hud.Select(human);
    EXPECT_EQ(PartOf<TeamMember>(human).Team, Team::Blue);
}

TEST_F(ToolModeJourney, TheLayerMenuFollowsTheSelectedObjectsLayer) {
    ObjectController& crate = Place("Crate", 0);
    const LayerToolMenu& menu = Find<LayerToolMenu>();
    Hud.Select(crate);
    // Selecting alone does not open the layer menu; the Layers tool has to be active as well.
    EXPECT_FALSE(menu.Container->IsActiveSelf());

    Hud.PickTool("Layers");
    Hud.Select(crate);
    EXPECT_EQ(menu.FirstView->SelectedIndex(), 1);
    // The second list hangs below the chosen row of the first: moving from index 1 to 2 lowers it
    // by 150, from -175 to -325.
    EXPECT_EQ(LocalY(*menu.SecondView), -175);
    Hud.Tap(*menu.FirstView, *menu.FirstView->List().at(2));
    EXPECT_EQ(LocalY(*menu.SecondView), -325);
    EXPECT_EQ(PartOf<ObjectRenderLayersController>(crate).ActiveLayer(), EnvironmentLayer::Front);

    // A tap on nothing hides the menu but keeps the tool, as the next selection shows it again.
    Choose(EmptySky);
    EXPECT_FALSE(menu.Container->IsActiveSelf());
    Hud.Select(crate);
    EXPECT_TRUE(menu.Container->IsActiveSelf());
    Hud.LeaveToolMode();
    EXPECT_FALSE(menu.Container->IsActiveSelf());
}

}  // namespace

}  // namespace plonx
