#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

/// Drives a vehicle one way, or halts it when it already drives that way. It is on while any wheels of the object
/// drive in its direction.
class TransportMoveDirectionToggleFunctionHandler final
    : public GenericToggleFunctionHandler<TransportMoveDirectionToggleFunctionData> {
    bool GetCurrentFunctionStateAtTargetObject(const TransportMoveDirectionToggleFunctionData& data,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

}  // namespace plonx
