/*
 * Holds what the joint tools share: filtering finger events, choosing a target, creating points,
 * spawning the tool object and connecting it. Subclasses override the pointer handlers, and call
 * Connect once they have a tool object and two points. Connect hands the points to the tool's
 * controller and then announces an action that can be undone. Undo and redo merely hide and show
 * the object; it is destroyed when the action is finally settled as not applied.
 */
#include "game/functions_tools/joints/services/abstract_spawnable_tool_service.h"

#include <limits>

#include "engine/injection/container.h"
#include "engine/physics/colliders/collider.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/markers/tools_special_target.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"
#include "game/functions_tools/joints/points/connecting_tool_point_factory.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"

namespace plonx {

namespace {

// The layer, the tool check and the special marker are read from the node itself, while the
// controller is looked for at the root of its keeper. Scenery without a controller is therefore no
// target.
bool TakesJoints(const Node& node) {
    if (node.Layer() == GameObjectPhysicsLayer::UI || node.Layer() == GameObjectPhysicsLayer::Tools ||
        node.GetComponent<IToolObject>()) {
        return false;
    }
    if (const auto* special = node.GetComponent<ToolsSpecialTarget>(); special && special->BlockToolSpawn) {
        return false;
    }
    auto* keeper = node.GetComponentInParent<BaseComponentsKeeper>();
    return keeper && keeper->TryToGetFirstComponentOfTypeInRoot<ObjectController>(true);
}

// Null if the target has gone, which turns undo, redo and apply into no-ops.
ObjectController* ObjectOf(const ToolActionData::Target& target) {
    return target ? target->FindAtRoot<ObjectController>() : nullptr;
}

void Show(const ToolActionData::Target& target, bool isShown) {
    if (const ObjectController* object = ObjectOf(target)) {
        object->GetNode().SetActive(isShown);
    }
}

}  // namespace

AbstractSpawnableToolService::AbstractSpawnableToolService(Container& container)
    : AbstractObjectToolService(container.Resolve<SignalBus>(), container.Resolve<Camera>()),
      _connectingToolPointFactory(container.Resolve<ConnectingToolPointFactory>()),
      _objectsSpawner(container.Resolve<ObjectsSpawner>()),
      _destructionService(container.Resolve<ObjectDestructionService>()) {
    auto& fingers = container.Resolve<IntersectionHandler>();
    Listen(fingers.OnPointerDownIntersectionsData, &AbstractSpawnableToolService::OnPointerDownHandler);
    Listen(fingers.OnPointerMoveIntersectionsData, &AbstractSpawnableToolService::OnPointerMoveHandler);
    Listen(fingers.OnPointerUpIntersectionsData, &AbstractSpawnableToolService::OnPointerUpHandler);
}

Node* AbstractSpawnableToolService::TryToGetTargetFromIntersectionList(const std::vector<Ref<Node>>& possibleTargets) {
    // The order of the list decides: the first node that takes joints wins, and unsuitable ones in
    // front of it are passed over.
    for (const Ref<Node>& candidate : possibleTargets) {
        if (candidate && TakesJoints(*candidate)) {
            return candidate.Get();
        }
    }
    return nullptr;
}

// Picks the closest point over all colliders on the node. For a position of (0, 3) and collider
// points (0, 1) and (0, 2), the distances are 2 and 1, so (0, 2) is returned. A node without
// colliders gives the position back unchanged.
Vec2 AbstractSpawnableToolService::GetCorrectedPositionAtTargetBounds(const Node& target, Vec2 position) {
    Vec2 nearest = position;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Collider* collider : target.GetComponents<Collider>()) {
        const Vec2 point = collider->ClosestPoint(position);
        if (const float distance = Distance(point, position); distance < shortest) {
            shortest = distance;
            nearest = point;
        }
    }
    return nearest;
}

Vec2 AbstractSpawnableToolService::PositionOn(const Node& target, const InputData& finger) const {
    return GetCorrectedPositionAtTargetBounds(target, TransformTouchToInWorldVector2(finger.TouchPosition()));
}

ConnectingToolPoint& AbstractSpawnableToolService::CreatePoint(Node* target, Vec2 position) const {
    return _connectingToolPointFactory.CreateAndInitConnectingToolPointToTarget(target, position);
}

// May return null, so callers check the result before they connect anything.
ObjectController* AbstractSpawnableToolService::SpawnToolObject(Vec2 position) const {
    return _objectsSpawner.TryToSpawnByObjectData(CachedData(), {.Where = {.Position = position}});
}

void AbstractSpawnableToolService::Connect(ObjectController& toolObject, ConnectingToolPoint& start,
                                           ConnectingToolPoint& end) {
    auto model = std::make_shared<SpawnableToolRuntimeModel>();
    model->startPoint.emplace(&start, true);
    model->endPoint.emplace(&end, true);
    model->ConnectionStrategy = ConnectionStrategy();
    // Taken while both points are where they were placed: ends at (0, 0) and (3, 4) give 5.
    model->startDistanceBetweenPoints = Distance(start.GetPointPosition(), end.GetPointPosition());

    // The spawned object must carry a SpawnableToolController. The model is complete before
    // Initialize takes it, and OnInitializationEnded comes after that.
    auto& controller = toolObject.GetNode().RequireComponent<SpawnableToolController>();
    controller.Initialize(CachedData(), std::move(model));
    controller.OnInitializationEnded();

    // Raised last, so that listeners find the joint already set up.
    OnToolActionPerformed.Fire(
        MakeAction(controller.Keeper()->TryToGetFirstComponentOfTypeInRoot<InteractableObject>(true)));
}

// The subscription lasts through switching the tool on and off, and IsEnabled is asked at each
// event instead. The handler is a pointer to a virtual method, so the call reaches the subclass's
// override even though the base constructor subscribed it.
void AbstractSpawnableToolService::Listen(IntersectionHandler::FingerEvent& event, Handler handler) {
    event.Subscribe(this, [this, handler](const InputDataPtr& finger, const IntersectionsData& intersections) {
        if (IsEnabled()) {
            (this->*handler)(*finger, intersections);
        }
    });
}

// What is undone is only hidden, joint and all, until the tool is left.
ToolActionPtr AbstractSpawnableToolService::MakeAction(InteractableObject* toolObject) const {
    const auto undo = [](const ToolActionData::Target& target) { Show(target, false); };
    const auto redo = [](const ToolActionData::Target& target) { Show(target, true); };
    const auto apply = [this](const ToolActionData::Target& target, bool isApplied) {
        // An applied action leaves the object as it is. One that ends undone has only been hidden
        // so far, and is destroyed here for good.
        if (ObjectController* object = isApplied ? nullptr : ObjectOf(target)) {
            _destructionService.DestroyByController(*object);
        }
    };
    return std::make_shared<ToolActionData>(toolObject, undo, redo, apply);
}

}  // namespace plonx
