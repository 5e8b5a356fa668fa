/*
 * Turns a target and a world position into a connecting point on a node that is sure to have a
 * body. Tools go through CreateAndInitConnectingToolPointToTarget, which supplies a fresh
 * initialization model, while a loaded save goes through Create, which brings its own models. Both
 * share the same choice of host node.
 */
#include "game/functions_tools/joints/points/connecting_tool_point_factory.h"

#include "engine/injection/container.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/functions_tools/functions/interactable_object.h"

namespace plonx {

namespace {

// A target may be a child piece of an object, so the search climbs to the body that moves it.
// Outside an interactable object with a keeper, the target itself is the host.
Node& HostFor(Node& target) {
    auto* interactable = target.GetComponentInParent<InteractableObject>();
    const Body* body = interactable && interactable->Keeper() ? target.GetComponentInParent<Body>() : nullptr;
    return body ? body->GetNode() : target;
}

}  // namespace

std::pair<ConnectingToolPoint&, Body&> ConnectingToolPointFactory::CreateConnectingToolPointToTarget(
    Node* target, Vec2 position) const {
    Node& host = target ? HostFor(*target) : _container.GetScene().AddRoot("ToolPoint", position);
    auto* body = host.GetComponent<Body>();
    if (!body) {
        body = &host.AddComponent<Body>();
        // Static, so that a joint to this node is held in place instead of dragging the node
        // along.
        body->SetType(BodyType::Static);
    }
    return {host.AddComponent<ConnectingToolPoint>(), *body};
}

ConnectingToolPoint& ConnectingToolPointFactory::CreateAndInitConnectingToolPointToTarget(Node* target,
                                                                                          Vec2 position) const {
    const auto [point, body] = CreateConnectingToolPointToTarget(target, position);
    auto model = std::make_shared<ConnectingPointInitializationModel>();
    model->targetRigidbody = body;
    model->targetPosition = position;
    point.Initialize(std::move(model), nullptr);
    return point;
}

ISavableComponent* ConnectingToolPointFactory::Create(
    BaseObjectComponent& target, std::shared_ptr<ConnectingPointInitializationModel> initializationModel,
    std::shared_ptr<ConnectingPointRuntimeModel> runtimeModel) {
    // The world position is not saved, so it is worked out from the saved offset and the target's
    // present pose. The runtime model must therefore not be null.
    const Vec2 position = target.GetNode().TransformPoint(runtimeModel->localOffset.GetVector2());
    const auto [point, body] = CreateConnectingToolPointToTarget(&target.GetNode(), position);
    initializationModel->targetRigidbody = body;
    initializationModel->targetPosition = position;
    point.Initialize(std::move(initializationModel), std::move(runtimeModel));
    return &point;
}

}  // namespace plonx
