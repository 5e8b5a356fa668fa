/*
 * Turns one object at a time by handing pointer positions to a rotation strategy, with a panel
 * that shows the angle. Enable finds the physics controller to turn and starts the strategy;
 * Rotate feeds it and announces the new angle; Disable undoes what Enable set. The flag, the
 * target and the remembered object change together in Enable and Disable.
 */
#include "game/functions_tools/handlers/rotate_function_handler.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "game/common/signals.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/panels/object_rotate_panel.h"
#include "game/functions_tools/panels/object_rotate_stick.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

RotateFunctionHandler::RotateFunctionHandler(SignalBus& signalBus, Camera& sceneCamera,
                                             DragAndDropToolService& dragAndDropToolService,
                                             ObjectGrouperService& objectGrouperService)
    : _transformRotationStrategy(sceneCamera, dragAndDropToolService, objectGrouperService) {
    // Disable takes no argument, so the signal ends the turning whichever object it concerns.
    signalBus.Subscribe<ObjectLifecycleSignals::OnBaseControllerObjectDestroyingSignal>(
        this, &RotateFunctionHandler::Disable);
}

void RotateFunctionHandler::Construct(Container& container) {
    _rotatePanel = container.Resolve<ObjectRotatePanel>();
}

float RotateFunctionHandler::GetTargetRotation() const {
    // Shifting by 180 before the wrap puts the seam at the half turn: 270 becomes 450, wraps to 90
    // and ends as -90, while 180 ends as -180.
    return _target ? Repeat(_target->GetNode().Rotation() + 180, 360) - 180 : 0;
}

void RotateFunctionHandler::Rotate(Vec2, Vec2 pointerPosition) {
    _transformRotationStrategy.UpdateRotation(pointerPosition);
    // The angle is read back from the node after the update, so listeners get what the object has
    // and not what the pointer asked for.
    OnTargetRotationChanged.Fire(GetTargetRotation());
}

void RotateFunctionHandler::HandlePanel(InteractableObject* interactableObject) {
    if (_cachedInteractableObject != interactableObject) {
        Disable();
    }
}

// The two-finger gesture shows the same panel, and closes it itself.
bool RotateFunctionHandler::IsActive() const {
    return _isFunctionActive && _rotatePanel->IsEnabled();
}

bool RotateFunctionHandler::GetCurrentFunctionStateAtTargetObject(const RotateFunctionData&,
                                                                  InteractableObject* target) {
    return _isFunctionActive && _cachedInteractableObject == target;
}

void RotateFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // A call while the function is on just ends it, even if it comes from another object.
    if (_isFunctionActive) {
        Disable();
    } else if (invoker) {
        Enable(*invoker);
    }
}

void RotateFunctionHandler::Enable(InteractableObject& invoker) {
    const auto* controller = invoker.FindAtRoot<ObjectController>();
    _target = controller ? controller->GetObjectsPhysicsController() : nullptr;
    // Without a physics controller nothing is switched on, and the flag stays false.
    if (!_target) {
        return;
    }
    _cachedInteractableObject = invoker;
    _isFunctionActive = true;
    if (_transformRotationStrategy.ShowRotationPanel()) {
        _rotatePanel->EnablePanel(GetTargetRotation(), true, CachedFunctionData, invoker, *this);
    }
    // The strategy starts even when the panel stays hidden, and takes the stick's handle position
    // and the present angle as its starting values.
    _transformRotationStrategy.Enable(*_target, _rotatePanel->ObjectRotateStick->HandlePos(), GetTargetRotation());
}

void RotateFunctionHandler::Disable() {
    // Clearing the flag first makes repeated calls harmless. The early return also leaves alone a
    // panel that the two-finger gesture has opened while this function is off.
    if (!std::exchange(_isFunctionActive, false)) {
        return;
    }
    _rotatePanel->DisablePanel();
    _target = nullptr;
    _cachedInteractableObject = nullptr;
    _transformRotationStrategy.Disable();
}

}  // namespace plonx
