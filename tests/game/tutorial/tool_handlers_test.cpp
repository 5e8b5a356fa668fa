/*
 * Checks two tutorial steps about tools: one that asks the player to activate a given tool, and
 * one that asks for two objects to be joined. Each handler gets a step filled in by the test and
 * the live services, and the test then acts as the player while watching the task returned by
 * Handle(). The join step also keeps the player from leaving tool mode, so its tests check that
 * this block is lifted on success and after a failure.
 */
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/tools/tool_catalogue.h"
#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/objects/catalogue/object_data.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/handlers/tool_handlers.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class ToolHandlersTest : public HudTest {
protected:
    // Searches the libraries in order and returns the first tool of that exact name. It throws
    // instead of returning null, so a renamed tool stops the test here and not somewhere inside a
    // handler.
    static std::shared_ptr<const AbstractToolDataContainer> ToolNamed(std::string_view name) {
        for (const ObjectToolsLibraryPtr& library : ToolCatalogue().DataLibrariesList) {
            for (const ToolDataContainerPtr& tool : library->Tools) {
                if (tool->Name == name) {
                    return tool;
                }
            }
        }
        throw std::runtime_error("No such tool");
    }

    // Drags with whatever tool is active, so the rope has to be picked before the first call. The
    // wait gives the joint time to appear before the test looks at the task.
    void Rope(const ObjectController& from, const ObjectController& to) {
        Game.Drag(PointOn(from), PointOn(to));
        Game.Wait(0.5f);
    }
};

TEST_F(ToolHandlersTest, AToolStepShowsItsLineThenEndsOnceTheToolIsActiveByAnyWay) {
    auto step = std::make_shared<TutorialSequenceTool>();
    step->ToolGroup = ToolType::Binding;
    step->ObjectTarget = ToolNamed("Steel Rope");
    step->AnalyticsName = "a";
    step->OpenRootStep = "b";
    step->OpenGroupStep = "c";
    step->SpawnStep = "d";
    auto& popup = Find<TutorialDudePopup>();
    ToolTutorialHandler handler(step, Service<ObjectToolsManager>(), *Gui().GameGuiDotMapper(),
                                Service<SandboxUiStateHandler>(), popup);
    const Task<> handled = handler.Handle();
    // Two frames go by before the line, and the line is read and closed before the stages start.
    EXPECT_FALSE(popup.GetNode().IsActiveSelf());
    Game.Wait(2.5f);
    const RedDotPlacement& tools = *GameGuiDotMapper::DotOf(&Gui().GetMainMenuView(1));
    EXPECT_TRUE(popup.GetNode().IsActiveSelf());
    EXPECT_FALSE(tools.HasDot());
    // This tap only closes the line. The dot must be absent before it and present after it, which
    // proves that the stages wait for the reader.
    Game.Tap(Vec2{1500, 700});
    Game.Wait(0.5f);
    EXPECT_TRUE(tools.HasDot());
    EXPECT_FALSE(popup.GetNode().IsActiveSelf());

    // Picked some other way, the tool ends the step at once, while the first stage keeps its dot till it passes.
    GameShortcuts::PickTool("Steel Rope");
    Game.RunFrames(2);
    EXPECT_TRUE(handled.IsDone());
    EXPECT_TRUE(tools.HasDot());
}

TEST_F(ToolHandlersTest, OnlyOneJointBetweenTheTwoObjectsEndsAJoinEvenWhenOneIsAlsoJoinedElsewhere) {
    const ObjectController& human = Place("human_ragdoll", -1.5f);
    const ObjectController& first = Place("crate", 0);
    const ObjectController& second = Place("crate", 1.5f);
    Place("crate", 3);
    auto step = std::make_shared<FromObjectToObjectTutorial>();
    // Both ends ask for the same type, so all three crates match it and the type alone cannot tell
    // which pair was joined.
    step->FirstObjectObjectType = step->LastObjectObjectType = CatalogueEntry("crate")->ObjectData->ObjectType;
    step->AnalyticsName = "joined";
    Hud.PickTool("Steel Rope");
    ObjectToObjectTutorialHandler handler(step, Service<ObjectTracker>(), Service<HandTutorialService>(), Gui());
    const Task<> handled = handler.Handle();
    EXPECT_TRUE(Gui().DisableToolModeExit());

    // After these two ropes each crate has a joint, but only to the human. The step must look for
    // a joint that links the crates directly, and the third rope makes one while the other two
    // remain.
    Rope(first, human);
    Rope(second, human);
    EXPECT_FALSE(handled.IsDone());
    Rope(first, second);
    EXPECT_TRUE(handled.IsDone());
    EXPECT_FALSE(Gui().DisableToolModeExit());
}

TEST_F(ToolHandlersTest, AJoinWithoutTwoObjectsFailsAndGivesTheExitBack) {
    // One crate cannot serve as both ends, so Handle() fails within the call, before any frame
    // runs.
    Place("crate", 0);
    auto step = std::make_shared<FromObjectToObjectTutorial>();
    step->FirstObjectObjectType = step->LastObjectObjectType = CatalogueEntry("crate")->ObjectData->ObjectType;
    ObjectToObjectTutorialHandler handler(step, Service<ObjectTracker>(), Service<HandTutorialService>(), Gui());
    const Task<> handled = handler.Handle();
    EXPECT_TRUE(handled.HasFailed());
    handled.Error();
    // No tutorial service runs this handler, so the test releases it itself before checking that
    // the exit is free.
    handler.Release();
    EXPECT_FALSE(Gui().DisableToolModeExit());
}

}  // namespace
}  // namespace plonx
