#include "game/functions_tools/joints/strategies/spawnable_tool_strategies_utils.h"

#include <array>
#include <limits>

#include "engine/physics/physics.h"
#include "game/app/common/game_object_physics_layer.h"
#include "game/app/utilities/vector3_extensions.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

namespace {

/// The keeper of the object to which a collider belongs. A limb, or a piece that is switched off, is none of its own.
BaseComponentsKeeper* ObjectKeeperOf(const Collider& collider) {
    auto* keeper = collider.GetNode().GetComponentInParent<BaseComponentsKeeper>();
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

bool CanBeJoined(BaseComponentsKeeper& keeper, const Node& master) {
    const auto isOther = [&master](const Node& node) {
        return &node != &master && node.Layer() != GameObjectPhysicsLayer::Tools && !node.GetComponent<IToolObject>();
    };
    return isOther(keeper.GetNode()) && isOther(keeper.GetRoot().GetNode());
}

}  // namespace

Body* SpawnableToolStrategiesUtils::GetConnectToBody(const ConnectingToolPoint& masterPoint, float overlapRadius) {
    std::array<Ref<Collider>, MaxCollidedObjectsPerOnce> colliders;
    const int count =
        Physics::OverlapCircle(masterPoint.GetPointPosition(), overlapRadius, colliders, QueryFilter::Solid());
    Body* best = nullptr;
    int bestOrder = std::numeric_limits<int>::min();
    for (const Ref<Collider>& collider : std::span(colliders).first(static_cast<std::size_t>(count))) {
        BaseComponentsKeeper* keeper = ObjectKeeperOf(*collider);
        if (!keeper || !CanBeJoined(*keeper, masterPoint.GetNode())) {
            continue;
        }
        const auto* renderLayers = keeper->TryToGetFirstComponentOfType<ObjectRenderLayersController>(true);
        const auto* physics = keeper->TryToGetFirstComponentOfType<ObjectsPhysicsController>(true);
        Body* body = physics ? physics->Rigidbody() : nullptr;
        if (renderLayers && body != masterPoint.TargetRigidbody() && renderLayers->Order() >= bestOrder) {
            best = body;
            bestOrder = renderLayers->Order();
        }
    }
    return best;
}

}  // namespace plonx
