#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace plonx {

/// On which objects a function is offered.
enum class ObjectTargetVitalState { DeadOrAlive = 0, Alive = 1, Dead = 2 };

/// One entry of an object's menu. It is an asset, shared by every object whose preset lists it, and its class decides
/// which handler carries it out.
class AbstractFunctionData : public Object {
public:
    std::string Name;
    SpritePtr UiSprite;
    std::string Description;
    ObjectTargetVitalState TargetObjectVitalState = ObjectTargetVitalState::DeadOrAlive;

    /// The key by which authored lists are sorted. Menus show them as they are.
    virtual int Order() const = 0;
};

using FunctionDataPtr = std::shared_ptr<AbstractFunctionData>;
using FunctionDataList = std::vector<FunctionDataPtr>;

class FunctionsUtils {
public:
    /// Whether the function may act on an object that is dead, or on one that is not.
    static bool ValidateFunctionAvailability(const AbstractFunctionData& functionData, bool isDeadStatus);
    /// The functions of the list that may, in order.
    static FunctionDataList ValidFunctions(FunctionDataList functions, bool isDeadStatus);
};

}  // namespace plonx
