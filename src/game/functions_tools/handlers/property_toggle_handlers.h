#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

/// Makes all of an object resist fire, or none of it. One that takes no heat counts as resistant.
class ToggleTemperatureFunctionHandler final : public GenericToggleFunctionHandler<ToggleTemperatureFunctionData> {
    bool GetCurrentFunctionStateAtTargetObject(const ToggleTemperatureFunctionData&,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Pins or frees each body of an object, each on its own.
class FreezeToggleFunctionHandler final : public GenericToggleFunctionHandler<FreezeToggleFunctionData> {
    bool GetCurrentFunctionStateAtTargetObject(const FreezeToggleFunctionData&, InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Switches the gravity of each body of an object, each on its own. It is on while gravity is off.
class ChangeGravityToggleFunctionHandler final : public GenericToggleFunctionHandler<ChangeGravityToggleFunctionData> {
    bool GetCurrentFunctionStateAtTargetObject(const ChangeGravityToggleFunctionData&,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// While it is on, the object collides with nothing but the location.
class ChangeCollisionToggleFunctionHandler final
    : public GenericToggleFunctionHandler<ChangeCollisionToggleFunctionData> {
    bool GetCurrentFunctionStateAtTargetObject(const ChangeCollisionToggleFunctionData&,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// While it is on, hits do not hurt the object.
class ChangeIsDestructibleStateToggleFunctionHandler final
    : public GenericToggleFunctionHandler<ChangeIsDestructibleStateToggleFunctionData> {
    bool GetCurrentFunctionStateAtTargetObject(const ChangeIsDestructibleStateToggleFunctionData&,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Switches the activatable parts at the root of an object, each on its own.
class ActivateToggleFunctionHandler final : public GenericToggleFunctionHandler<ActivateFunctionData> {
    bool GetCurrentFunctionStateAtTargetObject(const ActivateFunctionData&, InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

}  // namespace plonx
