/*
 * Decides whether a function suits an object by comparing the vital state it asks for with whether
 * the object is dead, and filters lists by that test.
 */
#include "game/functions_tools/functions/abstract_function_data.h"

namespace plonx {

bool FunctionsUtils::ValidateFunctionAvailability(const AbstractFunctionData& functionData, bool isDeadStatus) {
    using enum ObjectTargetVitalState;
    const ObjectTargetVitalState state = functionData.TargetObjectVitalState;
    return state == DeadOrAlive || state == (isDeadStatus ? Dead : Alive);
}

// Filters its own copy, so the caller's list stays whole.
FunctionDataList FunctionsUtils::ValidFunctions(FunctionDataList functions, bool isDeadStatus) {
    std::erase_if(functions, [isDeadStatus](const FunctionDataPtr& function) {
        return !ValidateFunctionAvailability(*function, isDeadStatus);
    });
    return functions;
}

}  // namespace plonx
