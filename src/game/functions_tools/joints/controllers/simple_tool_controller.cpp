#include "game/functions_tools/joints/controllers/simple_tool_controller.h"

#include "game/functions_tools/joints/controllers/snap_to_connecting_point_position_updater.h"
#include "game/objects/layers/object_render_layers_controller.h"

namespace plonx {

void SimpleToolController::Validate() {
    SpawnableToolController::Validate();
    FillFromNode(positionUpdater);
}

ConnectingToolPoint& SimpleToolController::GetTopmostPoint(ConnectingToolPoint& first, ConnectingToolPoint& second) {
    const auto* firstLayers = first.GetNode().GetComponentInParent<ObjectRenderLayersController>();
    const auto* secondLayers = second.GetNode().GetComponentInParent<ObjectRenderLayersController>();
    return !firstLayers || !secondLayers || firstLayers->Order() > secondLayers->Order() ? first : second;
}

// A nail holds where it is seen, also once it has been carried elsewhere: by a finger, or with a construction that is
// being placed.
void SimpleToolController::LateUpdate() {
    UpdateJointsPositions();
}

void SimpleToolController::OnConnected() {
    // In the background it is itself the anchor, which would creep if it followed what hangs from it.
    const bool holdsToBackground = &EndPoint()->GetNode() == &GetNode();
    if (positionUpdater) {
        positionUpdater->Init(holdsToBackground ? *EndPoint() : GetTopmostPoint(*StartPoint(), *EndPoint()));
    }
}

}  // namespace plonx
