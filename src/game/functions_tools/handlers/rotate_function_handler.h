/*
 * Declares the handler that joins three roles: a function button that switches turning on and off,
 * a panel that others can query or close, and the backend that receives the stick's movements.
 * They share one flag, one target and one remembered object.
 */
#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"
#include "game/functions_tools/rotation/rotation_strategies.h"

namespace engine {
class Container;
class SignalBus;
}  // namespace engine

namespace plonx {

class ObjectRotatePanel;

/// Turns an object by the stick of the rotate panel.
class RotateFunctionHandler final : public GuiFunctionHandler<RotateFunctionData>,
                                    public IPanelHandler,
                                    public IRotationBackend {
public:
    RotateFunctionHandler(SignalBus& signalBus, Camera& sceneCamera, DragAndDropToolService& dragAndDropToolService,
                          ObjectGrouperService& objectGrouperService);
    // Has to come before the first Enable, which reads the stick from the panel even when the
    // panel stays hidden.
    void Construct(Container& container);

    // Unlike IsActive, this does not ask whether the panel is shown.
    bool IsFunctionActive() const { return _isFunctionActive; }

    /// In degrees, from -180 up to 180; 0 without a target.
    float GetTargetRotation() const;

    /// Both are screen points.
    void Rotate(Vec2 stickPos, Vec2 pointerPosition);

    // Closes the function unless the given object is the one being turned; null closes it too.
    void HandlePanel(InteractableObject* interactableObject) override;
    void ForceDisablePanel() override { Disable(); }
    bool IsActive() const override;

private:
    bool GetCurrentFunctionStateAtTargetObject(const RotateFunctionData&, InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;

    void Enable(InteractableObject& invoker);
    void Disable();

    Ref<ObjectRotatePanel> _rotatePanel;
    TransformRotationStrategy _transformRotationStrategy;
    Ref<ObjectsPhysicsController> _target;
    Ref<InteractableObject> _cachedInteractableObject;
    bool _isFunctionActive = false;
};

}  // namespace plonx
