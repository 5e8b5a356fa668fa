#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

class CameraFollowTarget;
class ICameraFollowController;
class ObjectController;

/// Locks the view onto an object. When that is destroyed, the view goes on to its fallback if it has one.
class CameraFollowFunctionHandler final : public GenericToggleFunctionHandler<CameraFollowToggleFunctionData> {
public:
    explicit CameraFollowFunctionHandler(ICameraFollowController& cameraFollowController)
        : _cameraFollowController(cameraFollowController) {}

private:
    bool GetCurrentFunctionStateAtTargetObject(const CameraFollowToggleFunctionData&,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;

    void EnableFollowTarget(CameraFollowTarget* target);
    void DisableFollowTarget();
    void OnFollowedObjectDestroyed();

    ICameraFollowController& _cameraFollowController;
    Ref<ObjectController> _cachedObjectController;
};

}  // namespace plonx
