/*
 * Adds to the base controller what a drawn joint needs: its visualizers, anchors that follow
 * changes of scale, and collision settings between its own colliders and the joined objects. The
 * base calls the subscription overrides for both points while connecting, and then OnConnected.
 */
#include "game/functions_tools/joints/controllers/connecting_tool_controller.h"

#include "game/functions_tools/joints/visualizers/abstract_connecting_tool_visualizer.h"
#include "game/objects/physics/object_collisions_controller.h"

namespace plonx {

void ConnectingToolController::Validate() {
    SpawnableToolController::Validate();
    FillFromNode(collisionsController);
}

// Flipping or resizing an object moves the anchor on it, and a rigid hitch would then hurl the other one after it.
void ConnectingToolController::LateUpdate() {
    if (!StartPoint() || !EndPoint()) {
        return;
    }
    const std::pair scales(StartPoint()->GetNode().LossyScale(), EndPoint()->GetNode().LossyScale());
    // The exchange stores the new scales and compares the old ones, so the anchors are set again
    // just when a scale has changed. Doing so in each frame would keep moving the anchors of a
    // joint under load.
    if (std::exchange(_anchoredScales, scales) != scales) {
        UpdateJointsPositions();
    }
}

void ConnectingToolController::OnConnected() {
    const auto data = std::static_pointer_cast<SpawnableConnectingToolData>(DefaultInitializationModel());
    for (const Ref<AbstractConnectingToolVisualizer>& visualizer : connectingToolVisualizers) {
        // By now the base has set the starting distance, which the visualizers receive.
        visualizer->Initialize(data, *StartPoint(), *EndPoint(), RuntimeModel()->startDistanceBetweenPoints);
    }
}

void ConnectingToolController::SubscribeToToolPointEvents(ConnectingToolPoint& point) {
    SpawnableToolController::SubscribeToToolPointEvents(point);
    point.OnKeeperHierarchyChanged.Subscribe(this, &ConnectingToolController::IgnoreSelfCollidersInTarget);
    // The event reports later changes alone, so the object that holds the point now is dealt with
    // here. A changed hierarchy can put the point under another root, which then needs the same
    // setting.
    IgnoreSelfCollidersInTarget(point);
}

void ConnectingToolController::UnsubscribeToToolPointEvents(ConnectingToolPoint& point) {
    SpawnableToolController::UnsubscribeToToolPointEvents(point);
    point.OnKeeperHierarchyChanged.Unsubscribe(this);
}

void ConnectingToolController::IgnoreSelfCollidersInTarget(ConnectingToolPoint& point) {
    auto* target = point.FindAtRoot<ObjectCollisionsController>();
    if (!target || !collisionsController) {
        return;
    }
    for (Collider* collider : collisionsController->GetAllColliders()) {
        target->ChangeCollisionEnabledState(collider, true);
    }
}

}  // namespace plonx
