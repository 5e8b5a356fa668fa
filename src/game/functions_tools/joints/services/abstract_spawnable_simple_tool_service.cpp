/*
 * Places a joint with a single press. The touched object gets the start point, and the virtual
 * SetEndPoint decides what the other end is fixed to: the spawned tool object itself, or in the
 * overlap variant a second body near the start. Both points share one position, so the starting
 * distance that Connect records is about zero.
 */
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
    // Spawned before any point is made, so a failed spawn leaves nothing to remove.
    if (ObjectController* toolObject = SpawnToolObject(position)) {
        ConnectingToolPoint& start = CreatePoint(target, position);
        Connect(*toolObject, start, SetEndPoint(start, toolObject->GetNode()));
    }
}

ConnectingToolPoint& AbstractSpawnableSimpleToolService::SetEndPoint(const ConnectingToolPoint& start,
                                                                     Node& toolObject) const {
    return CreatePoint(&toolObject, start.GetPointPosition());
}

ConnectingToolPoint& AbstractSpawnableOverlapToolService::SetEndPoint(const ConnectingToolPoint& start,
                                                                      Node& toolObject) const {
    // The cast is unchecked, so the data of such a tool has to be a SpawnableOverlapToolData.
    const float radius = static_cast<const SpawnableOverlapToolData&>(*CachedData()).OverlapCheckRadius;
    const Body* body = SpawnableToolStrategiesUtils::GetConnectToBody(start, radius);
    // Without a second body in the radius, this falls back to the tool object, as the base class
    // does.
    return CreatePoint(body ? &body->GetNode() : &toolObject, start.GetPointPosition());
}

}  // namespace plonx
