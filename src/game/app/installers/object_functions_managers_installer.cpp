/*
 * Registers everything that carries out the functions of placed objects: outlines, the executor,
 * the factories of savable components, the panels and the handlers. Two variadic helpers bind
 * whole lists of classes under a common interface, so the handlers can be treated alike without
 * being named elsewhere. The panels are scene instances passed in by reference, whereas the
 * container makes the handlers and factories.
 */
#include "game/app/installers/object_functions_managers_installer.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "game/functions_tools/composite/composite_object_factory.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/functions_tools/glow/glow_light_factory.h"
#include "game/functions_tools/glow/glow_light_function_handler.h"
#include "game/functions_tools/handlers/camera_follow_function_handler.h"
#include "game/functions_tools/handlers/change_equipment_function_handler.h"
#include "game/functions_tools/handlers/change_temperature_function_handler.h"
#include "game/functions_tools/handlers/copy_paste_function_handler.h"
#include "game/functions_tools/handlers/extend_function_handler.h"
#include "game/functions_tools/handlers/joystick_function_handler.h"
#include "game/functions_tools/handlers/layer_handlers.h"
#include "game/functions_tools/handlers/one_shot_handlers.h"
#include "game/functions_tools/handlers/property_toggle_handlers.h"
#include "game/functions_tools/handlers/resize_function_handler.h"
#include "game/functions_tools/handlers/rotate_function_handler.h"
#include "game/functions_tools/handlers/selection_handlers.h"
#include "game/functions_tools/handlers/transport_move_direction_toggle_function_handler.h"
#include "game/functions_tools/handlers/vehicle_function_handlers.h"
#include "game/functions_tools/names/add_name_function_handler.h"
#include "game/functions_tools/names/name_panel_factory.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/functions_tools/outlines/outline_object_service.h"
#include "game/functions_tools/panels/change_temperature_function_panel.h"
#include "game/functions_tools/panels/object_rotate_panel.h"

namespace plonx {

namespace {

// The fold expression writes out one binding per type, from left to right: for two handlers A and
// B it binds A and then B, each as IFunctionHandler. The word "template" is required because the
// type that Bind returns depends on the parameter, and without it the compiler would read the
// angle bracket as a comparison.
template <class... Handler>
void BindHandlers(Container& container) {
    (container.Bind<Handler>().template As<IFunctionHandler>(), ...);
}

// The same expansion for factories, under the interface for savable components. It is kept apart
// from the handlers' helper because the interface is fixed inside the body.
template <class... Factory>
void BindFactories(Container& container) {
    (container.Bind<Factory>().template As<ISavableComponentFactory>(), ...);
}

}  // namespace

void ObjectFunctionsManagersInstaller::Install(Container& container) const {
    // The settings are bound as a shared pointer, so the container holds a share in them and they
    // last at least as long as its binding.
    container.BindShared(OutlineSettings);
    // Bound as ISelectionOutlines, so selection code can ask for outlines without depending on
    // this class.
    container.Bind<OutlineObjectService>().As<ISelectionOutlines>();
    // The one eager binding in this installer; the handlers and factories are bound without that
    // mark.
    container.Bind<ObjectFunctionsExecutorService>().Eager();
    // A new factory of savable components has to join this list to be bound under the common
    // interface.
    BindFactories<CompositeObjectFactory, NamePanelFactory, GlowLightFactory>(container);

    // The canvas and the panels are bound under their own types, since a handler that needs a
    // panel needs that particular one.
    container.BindInstance(Canvas);
    container.BindInstance(ResizePanel);
    container.BindInstance(RotatePanel);
    container.BindInstance(ExtendPanel);
    container.BindInstance(CopyPastePanel);
    container.BindInstance(TemperaturePanel);

    // The five calls from here on bind to the same interface, so the split into groups makes no
    // difference to the container except for the order of binding. A new handler belongs in one of
    // these lists; a class that is only written and included is not bound.
    BindHandlers<DestroyFunctionHandler, FlipFunctionHandler, IgniteFunctionHandler, ToggleTemperatureFunctionHandler,
                 GlowLightFunctionHandler, ChangeEquipmentFunctionHandler, JoystickFunctionHandler,
                 ExtinguishFunctionHandler, ChangeTemperatureFunctionHandler>(container);
    BindHandlers<ExtendFunctionHandler, ExitFromCarFunctionHandler, CopyPasteFunctionHandler, ResizeFunctionHandler,
                 RotateFunctionHandler>(container);
    // Mostly handlers that switch a property or state of an object, with the name and camera
    // handlers alongside them.
    BindHandlers<AnimationFunctionHandler, AnimalAnimationFunctionHandler, FreezeToggleFunctionHandler,
                 ChangeGravityToggleFunctionHandler, ChangeCollisionToggleFunctionHandler,
                 ActivateToggleFunctionHandler, ChangeIsDestructibleStateToggleFunctionHandler,
                 KillRagdollFunctionHandler, AddNameFunctionHandler, CameraFollowFunctionHandler>(container);
    // These include the handlers that act on a selection as a whole, and they are bound just like
    // those for a single object.
    BindHandlers<DeleteSelectedFunctionHandler, CreateCustomConstructionHandler, ActivationSelectedFunctionHandler,
                 TransportMoveDirectionToggleFunctionHandler, TransportShootToggleFunctionHandler>(container);
    // Two families stand side by side here: the first four change the order, by one step or to an
    // end, and the last three move to a named layer. Their names are close, so check which family
    // is meant before changing one.
    BindHandlers<MoveOneLayerDownOrderFunctionHandler, MoveOneLayerUpOrderFunctionHandler,
                 SendToFrontLayerOrderFunctionHandler, SendToBackLayerOrderFunctionHandler,
                 MoveToBackLayerFunctionHandler, MoveToMiddleLayerFunctionHandler, MoveToFrontLayerFunctionHandler>(
        container);
}

}  // namespace plonx
