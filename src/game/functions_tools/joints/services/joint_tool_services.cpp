/*
 * Lets a phase link join two points only if each belongs to an object with a collision controller,
 * as the link works by switching those controllers.
 */
#include "game/functions_tools/joints/services/joint_tool_services.h"

#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/objects/physics/object_collisions_controller.h"

namespace plonx {

namespace {

bool IsPointHasCollisionController(ConnectingToolPoint& point) {
    // A point without a keeper fails here, before the lookup goes through it.
    return point.Keeper() && point.Keeper()->TryToGetFirstComponentOfTypeInRoot<IObjectCollisionController>(true);
}

}  // namespace

bool PhaseLinkToolService::CanAddLinkWithTarget(ConnectingToolPoint& masterPoint,
                                                ConnectingToolPoint& slavePoint) const {
    return IsPointHasCollisionController(masterPoint) && IsPointHasCollisionController(slavePoint);
}

}  // namespace plonx
