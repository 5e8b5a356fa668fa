#include "game/functions_tools/joints/strategies/spawnable_tool_strategies_utils.h"

#include <array>
#include <limits>

#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/utilities/vector3_extensions.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

/// The keeper of the object to which a node belongs. A limb, or a piece that is switched off, is none of its own.
BaseComponentsKeeper* ObjectKeeperOf(const Node& node) {
    auto* keeper = node.GetComponentInParent<BaseComponentsKeeper>();
    if (!keeper) {
        return nullptr;
    }
    for (const auto* controller : keeper->GetAllComponentsOfType<ObjectController>(true)) {
        if (controller->Enabled()) {
            return keeper;
        }
    }
    return &keeper->GetRoot();
}

/// The rest of the master's own object is no second object: a hand that is pinned up would be pinned to its own arm.
bool CanBeJoined(BaseComponentsKeeper& keeper, const Node& master) {
    const auto isOther = [&master](const Node& node) {
        return &node != &master && node.Layer() != GameObjectPhysicsLayer::Tools && !node.GetComponent<IToolObject>();
    };
    return &keeper != ObjectKeeperOf(master) && isOther(keeper.GetNode()) && isOther(keeper.GetRoot().GetNode());
}

}  // namespace

Body* SpawnableToolStrategiesUtils::GetConnectToBody(const ConnectingToolPoint& masterPoint, float overlapRadius) {
    std::array<Ref<Collider>, MaxCollidedObjectsPerOnce> colliders;
    const int count =
        Physics::OverlapCircle(masterPoint.GetPointPosition(), overlapRadius, colliders, QueryFilter::Solid());
    Body* best = nullptr;
    int bestOrder = std::numeric_limits<int>::min();
    for (const Ref<Collider>& collider : std::span(colliders).first(static_cast<std::size_t>(count))) {
        BaseComponentsKeeper* keeper = ObjectKeeperOf(collider->GetNode());
        if (!keeper || !CanBeJoined(*keeper, masterPoint.GetNode())) {
            continue;
        }
        const auto* renderLayers = keeper->TryToGetFirstComponentOfType<ObjectRenderLayersController>(true);
        if (renderLayers && renderLayers->Order() >= bestOrder) {
            best = collider->AttachedBody();
            bestOrder = renderLayers->Order();
        }
    }
    return best;
}

}  // namespace plonx
