#pragma once

#include <memory>

#include "game/functions_tools/panels/object_abstract_function_panel.h"

namespace plonx {

class IRotationBackend;
class ObjectRotateAngle;
class ObjectRotateStick;
class RotateFunctionData;
class RotateFunctionHandler;

/// Shows the angle of an object that is being turned and, for the rotate function, a stick to turn it by.
class ObjectRotatePanel final : public ObjectAbstractFunctionPanel<RotateFunctionData> {
public:
    Ref<plonx::ObjectRotateStick> ObjectRotateStick;
    Ref<plonx::ObjectRotateAngle> ObjectRotateAngle;

    /// The backend must be an `Object`. The function data may be null.
    void EnablePanel(float startRotation, bool showStick, std::shared_ptr<RotateFunctionData> rotateFunctionData,
                     InteractableObject& invoker, IRotationBackend& rotationBackend);
    void DisablePanel() override;

private:
    void Construct(Container& container) override;
    void OnCanvasFitted() override;

    void OnStickRotated(Vec2 stickPos, Vec2 pointerValue) const;
    void OnTargetRotationChanged(float rotation) const;
    void LeaveBackend();

    RotateFunctionHandler* _rotateFunctionHandler = nullptr;
    Ref<IRotationBackend> _cachedRotationBackend;
};

}  // namespace plonx
