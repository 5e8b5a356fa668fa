/*
 * Runs the tutorial's object menu and equipment steps against a live HUD, with handlers built
 * directly from a step and the services they use. Handle returns a task that stays pending until
 * the step has ended, so the tests act, let the game run and then ask whether it is done. Opening
 * the library afterwards shows that the handler has given the main list back.
 */
#include <stdexcept>

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/functions/functions.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/functions/abstract_function_data.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/ragdolls/equipment/window/equipment_gui.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/handlers/menu_handlers.h"
#include "game/tutorial/panel/tutorial_panel.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class MenuHandlersTest : public HudTest {
protected:
    ObjectMenuTutorialHandler::Services MenuServices() {
        // Filled by position, so the order here has to follow the order of the members in
        // Services.
        return {*Gui().GameGuiDotMapper(),
                Service<SandboxUiStateHandler>(),
                Service<ObjectFunctionsExecutorService>(),
                Service<ObjectTracker>(),
                Service<HandTutorialService>(),
                Find<TutorialDudePopup>(),
                Service<CameraMovement>(),
                Service<CameraZoom>()};
    }

    // Builds a new step on each call, so a test may change its own without affecting the others.
    // The step asks for Glow on the given item and waits 0.2 s at its end.
    static std::shared_ptr<TutorialSequenceObjectMenu> MenuStep(const std::string& item) {
        auto step = std::make_shared<TutorialSequenceObjectMenu>();
        step->TargetDataContainer = CatalogueEntry(item);
        step->FunctionDataList = functions::Glow();
        step->DudeStep = TutorialDudeStep::Build;
        step->WaitForEnd = 0.2f;
        return step;
    }

    // Acts as well as checks: it tries to open the library and then reads the state. The library
    // stays open on success, so it belongs at the end of a test.
    bool LibraryOpens() {
        Hud.Open(MainListViewItem::Library);
        return Service<SandboxUiStateHandler>().MenuState == MainListViewItem::Library;
    }
};

TEST_F(MenuHandlersTest, TheStepEndsOnlyWithItsOwnFunctionAndFreesTheMainList) {
    ObjectController& crate = Place("crate", 0);
    // Declared before the task, so it is destroyed after it. A pending Handle may still need its
    // handler.
    ObjectMenuTutorialHandler handler(MenuStep("crate"), MenuServices());
    const Task<> handled = handler.Handle();
    Game.Wait(0.6f);
    // By now the step has brought the camera to its own zoom.
    EXPECT_EQ(Camera::Main()->OrthographicSize, 2);
    Hud.Select(crate);
    Game.Wait(0.5f);
    // A function that the step didn't ask for must leave it pending.
    Hud.PressFunction("Flip");
    Game.Wait(0.5f);
    EXPECT_FALSE(handled.IsDone());
    Hud.PressFunction("Glow");
    Game.Wait(0.5f);
    EXPECT_TRUE(handled.IsDone());
    EXPECT_TRUE(LibraryOpens());
}

TEST_F(MenuHandlersTest, TheFrameIsOnACharacterWhereItFellNotWhereItWasDropped) {
    Spawn("human_ragdoll", {0, 4});
    // Gives the character time to fall from its height of 4 and come to rest, so the place it was
    // dropped from and the place it lies differ clearly.
    Game.Wait(2);
    ObjectMenuTutorialHandler handler(MenuStep("human_ragdoll"), MenuServices());
    const Task<> handled = handler.Handle();
    Game.Wait(1);
    const Rect frame = Ref<UiRect>(Find<TutorialPanel>()._mask)->ScreenBounds();
    const auto human = GameShortcuts::Objects().at(0);
    ASSERT_EQ(human.Name, "Human");
    // The hip is about halfway up.
    const Vec2 hip = Game.ToScreen(human.Position);
    EXPECT_TRUE(frame.Contains(hip)) << frame.Center().y << " " << hip.y;
    // The hip may be off the frame's centre by less than a quarter of its height: in a frame 400
    // high, by less than 100.
    EXPECT_LT(std::abs(frame.Center().y - hip.y), frame.Size().y / 4);
}

TEST_F(MenuHandlersTest, AnAutomaticRunThatCannotComeStillEndsTheStepAndFreesTheMainList) {
    ObjectController& crate = Place("crate", 0);
    auto step = MenuStep("crate");
    step->IsAutoused = true;
    step->AutouseTime = 1;
    ObjectMenuTutorialHandler handler(step, MenuServices());
    const Task<> handled = handler.Handle();
    Game.Wait(0.6f);
    Hud.Select(crate);
    Game.Wait(0.3f);
    // Takes away the target of the automatic run. The 1.5 s that follow outlast the 1 s of
    // AutouseTime, so the step has to end although its object no longer exists.
    crate.GetNode().Destroy();
    Game.Wait(1.5f);
    EXPECT_TRUE(handled.IsDone());
    EXPECT_TRUE(LibraryOpens());
}

TEST_F(MenuHandlersTest, AnEquipmentStepTakesOnlyTheEquipmentKinds) {
    EXPECT_THROW(
        {
            try {
                // A plain tool step is none of the equipment kinds, and the constructor itself
                // refuses it, before Handle could be called. The inner catch checks the message
                // and throws again, because EXPECT_THROW must still see the exception.
                EquipmentTutorialHandler(std::make_shared<TutorialSequenceTool>(), Service<EquipmentGUI>(),
                                         Service<HandTutorialService>(), *Gui().GameGuiDotMapper(),
                                         Find<TutorialDudePopup>());
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "sequence");
                throw;
            }
        },
        std::out_of_range);
}

}  // namespace
}  // namespace plonx
