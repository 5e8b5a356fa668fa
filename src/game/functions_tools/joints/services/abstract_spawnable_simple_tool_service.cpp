#include "game/functions_tools/joints/services/abstract_spawnable_simple_tool_service.h"

#include "engine/physics/body.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/functions_tools/joints/strategies/spawnable_tool_strategies_utils.h"
#include "game/objects/object_controller.h"

namespace plonx {

void AbstractSpawnableSimpleToolService::OnPointerDownHandler(const InputData& finger,
                                                              const IntersectionsData& intersections) {
    Node* target = TryToGetTargetFromIntersectionList(intersections.Objects);
    if (!target) {
        return;
    }
    const Vec2 position = PositionOn(*target, finger);
    if (ObjectController* toolObject = SpawnToolObject(position)) {
        ConnectingToolPoint& start = CreatePoint(target, position);
        Connect(*toolObject, start, CreatePoint(&GetEndTarget(start, toolObject->GetNode()), position));
    }
}

Node& AbstractSpawnableOverlapToolService::GetEndTarget(const ConnectingToolPoint& start, Node& toolObject) const {
    const float radius = static_cast<const SpawnableOverlapToolData&>(*CachedData()).OverlapCheckRadius;
    const Body* body = SpawnableToolStrategiesUtils::GetConnectToBody(start, radius);
    return body ? body->GetNode() : toolObject;
}

}  // namespace plonx
