/*
 * Makes a vehicle one that a character can drive, with markers for sitting and stepping off and
 * with its solid colliders on the vehicle layer. The seat needs the picture, the body and the
 * collisions controller beforehand, because `Get` throws without them.
 */
#include "authored/catalogue/building/driving.h"

#include "engine/physics/body.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/seats/drive_ragdoll_controller.h"
#include "game/objects/physics/object_collisions_controller.h"

namespace plonx {

void HasDriverSeat(const ObjectBuilder& vehicle, Vec2 seat, Vec2 stepOff) {
    const Vec2 seatPoint = vehicle.At(seat);
    auto& driver = vehicle.Add<DriveRagdollController>();
    driver._sitPosition = vehicle.Child("Seat", seatPoint).GetNode();
    driver._exitPosition = vehicle.Child("Step Off", vehicle.At(stepOff)).GetNode();
    driver._collisionController = vehicle.Get<ObjectCollisionsController>();
    driver._rigidbody = vehicle.Get<Body>();
    // The joint's anchor repeats the place of the seat's node. Both come from `seatPoint`, so that
    // the driver is held where the marker is.
    driver.DefaultInitializationModel()->JointAnchorX = seatPoint.x;
    driver.DefaultInitializationModel()->JointAnchorY = seatPoint.y;
}

void IsOnVehicleLayer(const ObjectBuilder& vehicle) {
    vehicle.GetNode().ForEachNode([](Node& node) {
        // Triggers keep their layer, so a zone on the vehicle isn't taken for its bodywork.
        if (const auto* collider = node.GetComponent<Collider>(); collider && !collider->IsTrigger()) {
            node.SetLayer(GameObjectPhysicsLayer::Vehicles);
        }
    });
}

}  // namespace plonx
