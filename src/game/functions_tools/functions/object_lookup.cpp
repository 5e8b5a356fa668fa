/*
 * Answers where a part of an object is and which way it points.
 */
#include "game/functions_tools/functions/object_lookup.h"

#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

Node& PoseNodeOf(const Component& part) {
    const auto* controller = part.GetNode().GetComponent<ObjectController>();
    const ObjectsPhysicsController* physics = controller ? controller->GetObjectsPhysicsController() : nullptr;
    return physics ? physics->GetNode() : part.GetNode();
}

// Only the sign of the x scale is used: at -2, (1, 0) goes into the transform as (-1, 0).
Vec2 ToWorldDirection(const Node& node, Vec2 direction) {
    return node.TransformDirection({direction.x * Sign(node.LossyScale().x), direction.y});
}

}  // namespace plonx
