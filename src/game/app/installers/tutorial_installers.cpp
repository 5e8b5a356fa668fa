/*
 * Wires up the tutorial and the welcome dialog. FactoriesInstaller registers a factory whose
 * members are functions, each turning one kind of step into a new handler, and binds the service
 * that is given the script. The functions look up their services when they are called, not when
 * they are installed. WelcomeInstaller is separate: it binds the dialog and shows it while a
 * stored flag is still false.
 */
#include "game/app/installers/tutorial_installers.h"

#include "game/ads/locks/object_lock_service.h"
#include "game/common/utilities/player_prefs_extensions.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/hud/game_gui.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/input_ui/windows/dialog_gui.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/equipment/window/equipment_gui.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/applying/object_reconstructor.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/handlers/basic_handlers.h"
#include "game/tutorial/handlers/menu_handlers.h"
#include "game/tutorial/handlers/offer_reward.h"
#include "game/tutorial/handlers/shoot_tutorial_handler.h"
#include "game/tutorial/handlers/spawn_tutorial_handler.h"
#include "game/tutorial/handlers/tool_handlers.h"
#include "game/tutorial/handlers/tutorial_handler.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"
#include "game/tutorial/sandbox_tutorial_service.h"

namespace plonx {
namespace {

// The mapper is reached through GameGUI instead of a binding of its own. The pointer is
// dereferenced at once, so GameGUI must be bound and hold its mapper by the time a handler that
// needs it is made.
GameGuiDotMapper& MapperOf(Container& container) {
    return *container.Resolve<GameGUI>().GameGuiDotMapper();
}

}  // namespace

void FactoriesInstaller::Install(Container& container) const {
    // The inner functions keep a reference to the container passed in here, so it must outlive the
    // factory. Nothing of the installer is captured, which lets the installer go away once Install
    // has returned.
    container.BindFactory<TutorialHandlerFactory>([](Container& services) {
        auto factory = std::make_unique<TutorialHandlerFactory>();
        // The only maker that takes no step and looks up no service, so it captures nothing.
        factory->Inventory = [] { return std::make_unique<InventoryTutorialHandler>(); };
        // The pattern of the makers below: the step arrives as a shared pointer by value and is
        // moved into the handler, and the caller owns the handler that comes back.
        // TutorialDudePopup is resolved on each call, so it need not be bound yet when Install
        // runs.
        factory->DudeLine = [&services](std::shared_ptr<DudePopupSequence> step) {
            return std::make_unique<DudeStepHandler>(std::move(step), services.Resolve<TutorialDudePopup>());
        };
        factory->GifPopup = [&services](std::shared_ptr<GifPopupSequence> step) {
            return std::make_unique<GifPopupHandler>(std::move(step), services.Resolve<UITutorialTutorialFactory>());
        };
        // The services go in as one braced group, filled by position, so their order has to follow
        // what OfferTutorialHandler::Services expects. The handlers for the object menu and for
        // shooting are built the same way.
        factory->ItemOffer = [&services](std::shared_ptr<TutorialSequenceItemOfferPopup> step) {
            return std::make_unique<OfferTutorialHandler>(
                std::move(step), OfferTutorialHandler::Services{
                                     services.Resolve<SupremeWindowsController>(), services.Resolve<ObjectTracker>(),
                                     services.Resolve<ObjectDestructionService>(), services.Resolve<ObjectsSpawner>(),
                                     services.Resolve<ObjectLockService>()});
        };
        // Moving the step in the same call that resolves the services is harmless, because
        // std::move is only a cast and none of the other arguments reads the step.
        factory->Button = [&services](std::shared_ptr<TutorialSequenceButton> step) {
            return std::make_unique<ButtonTutorialHandler>(std::move(step), MapperOf(services),
                                                           services.Resolve<HandTutorialService>(),
                                                           services.Resolve<TutorialDudePopup>());
        };
        factory->Library = [&services](std::shared_ptr<TutorialSequenceLibrary> step) {
            return std::make_unique<SpawnTutorialHandler>(
                std::move(step), MapperOf(services), services.Resolve<SandboxUiStateHandler>(),
                services.Resolve<ObjectTracker>(), services.Resolve<TutorialDudePopup>(),
                services.Resolve<CameraMovement>());
        };
        factory->Tool = [&services](std::shared_ptr<TutorialSequenceTool> step) {
            return std::make_unique<ToolTutorialHandler>(std::move(step), services.Resolve<ObjectToolsManager>(),
                                                         MapperOf(services), services.Resolve<SandboxUiStateHandler>(),
                                                         services.Resolve<TutorialDudePopup>());
        };
        factory->ObjectToObject = [&services](std::shared_ptr<FromObjectToObjectTutorial> step) {
            return std::make_unique<ObjectToObjectTutorialHandler>(std::move(step), services.Resolve<ObjectTracker>(),
                                                                   services.Resolve<HandTutorialService>(),
                                                                   services.Resolve<GameGUI>());
        };
        factory->ObjectMenu = [&services](std::shared_ptr<TutorialSequenceObjectMenu> step) {
            return std::make_unique<ObjectMenuTutorialHandler>(
                std::move(step),
                ObjectMenuTutorialHandler::Services{
                    MapperOf(services), services.Resolve<SandboxUiStateHandler>(),
                    services.Resolve<ObjectFunctionsExecutorService>(), services.Resolve<ObjectTracker>(),
                    services.Resolve<HandTutorialService>(), services.Resolve<TutorialDudePopup>(),
                    services.Resolve<CameraMovement>(), services.Resolve<CameraZoom>()});
        };
        // This step is typed as a plain TutorialSequence, whereas the other makers that take a
        // step name a more particular type.
        factory->Equipment = [&services](std::shared_ptr<TutorialSequence> step) {
            return std::make_unique<EquipmentTutorialHandler>(
                std::move(step), services.Resolve<EquipmentGUI>(), services.Resolve<HandTutorialService>(),
                MapperOf(services), services.Resolve<TutorialDudePopup>());
        };
        // The tracker, initializer, reconstructor, destruction service and spawner are bound by
        // ObjectsLifecycleServicesInstaller, so a scene whose script has a shooting step needs
        // those bindings as well.
        factory->Shoot = [&services](std::shared_ptr<ShootTutorialSequence> step) {
            return std::make_unique<ShootTutorialHandler>(
                std::move(step),
                ShootTutorialHandler::Services{
                    services.Resolve<ObjectTracker>(), services.Resolve<GameGUI>(),
                    services.Resolve<TutorialDudePopup>(), services.Resolve<CameraMovement>(),
                    services.Resolve<CameraZoom>(), services.Resolve<ObjectInitializer>(),
                    services.Resolve<ObjectReconstructor>(), services.Resolve<ObjectDestructionService>(),
                    services.Resolve<ObjectsSpawner>(), services.Resolve<UITutorialTutorialFactory>()});
        };
        return factory;
    });
    // The script and the root are fixed as arguments at binding time. HandRoot goes in as it
    // stands, and is null if the installer was left at its default.
    container.Bind<SandboxTutorialService>(Script, HandRoot);
}

// The dialog is bound before the flag is read, so it can be resolved even in a run that does not
// show it. The pointer is dereferenced first thing and must be set, although its default is null.
void WelcomeInstaller::Install(Container& container) const {
    container.BindInstance(*_dialogGUI);
    // While the flag reads false the dialog is shown. Either answer stores true, and the next
    // install returns here. If the game is closed before an answer, nothing is stored and the
    // dialog appears again.
    if (PlayerPrefsExtensions::GetBool(_key)) {
        return;
    }
    // The key is copied into the callback because the answer may come long after Install has
    // returned, when the installer may no longer exist.
    const auto tutorialShown = [key = _key] { PlayerPrefsExtensions::SetBool(key, true); };
    // The dialog waits for its own injection, so it may be shown while the scene is still being installed.
    _dialogGUI->Show(tutorialShown, tutorialShown);
}

}  // namespace plonx
