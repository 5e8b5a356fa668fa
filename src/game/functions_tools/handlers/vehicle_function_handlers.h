#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

/// Lets the driver out of the object's seat.
class ExitFromCarFunctionHandler final : public GenericFunctionHandler<ExitFromCarFunctionData> {
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Switches all weapons of a vehicle on, or off when any is on.
class TransportShootToggleFunctionHandler final
    : public GenericToggleFunctionHandler<TransportShootToggleFunctionData> {
    bool GetCurrentFunctionStateAtTargetObject(const TransportShootToggleFunctionData&,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

}  // namespace plonx
