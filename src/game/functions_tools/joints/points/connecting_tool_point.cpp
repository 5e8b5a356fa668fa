/*
 * Ties one end of a joint to a node and passes on what happens to the object there. The position
 * is kept as an offset in the node's space, so it follows the body without being updated. Once the
 * models are applied, the point listens to the object's controller and to its root keeper, and
 * turns their events into its own two. Whoever owns the joint reacts to those; the point itself
 * removes the joint only in RequestDestroy and BreakConnection.
 */
#include "game/functions_tools/joints/points/connecting_tool_point.h"

#include "engine/physics/body.h"
#include "engine/physics/joints/joint.h"
#include "engine/physics/simulation/safe_values.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

const SavedType<ConnectingPointInitializationModel> InitializationType(
    "Core.Tools.SpawnableTools.ConnectingPointInitializationModel");
const SavedType<ConnectingPointRuntimeModel> RuntimeType("Core.Tools.SpawnableTools.ConnectingPointRuntimeModel");

}  // namespace

void ConnectingPointRuntimeModel::Members(Archive& saved) {
    saved("localOffset", localOffset);
    saved("jointOffset", jointOffset);
}

// A point beyond the world's bounds from its object would hang the rope and its joint beyond them too.
void ConnectingPointRuntimeModel::AfterRead() {
    for (SimplifiedVector3* offset : {&localOffset, &jointOffset}) {
        // The finite check has to come first: a NaN length compares false with the limit and would
        // pass the second test. A length equal to the limit is refused too, and a refusal resets
        // the whole offset, not just the bad coordinate.
        if (!IsFinite(offset->GetVector3()) || Length(offset->GetVector2()) >= MaxCoordinate) {
            Log::Warning("Refused a connecting point's offset of ({}, {}), and uses its object's middle", offset->x,
                         offset->y);
            *offset = SimplifiedVector3();
        }
    }
}

void ConnectingToolPoint::SetTargetJoint(Joint& targetJoint, Vec2 jointOffset) {
    _targetJoint = targetJoint;
    UpdateJointOffset(jointOffset);
}

void ConnectingToolPoint::UpdateJointOffset(Vec2 jointOffset) {
    EditState().jointOffset = jointOffset;
}

// A rewind may hand back a model from an earlier life of the object, whose body has gone.
Body* ConnectingToolPoint::TargetRigidbody() const {
    Body* body = CurrentInitializationModel() ? CurrentInitializationModel()->targetRigidbody.Get() : nullptr;
    return body && &body->GetNode() == &GetNode() ? body : GetNode().GetComponent<Body>();
}

Vec2 ConnectingToolPoint::LocalOffset() const {
    return RuntimeModel() ? RuntimeModel()->localOffset.GetVector2() : Vec2(0);
}

Vec2 ConnectingToolPoint::CachedJointOffset() const {
    return RuntimeModel() ? RuntimeModel()->jointOffset.GetVector2() : Vec2(0);
}

// With an offset of (1, 0), on an unscaled node at (5, 2) that is turned a quarter
// counterclockwise, the point is at (5, 3).
Vec2 ConnectingToolPoint::GetPointPosition() const {
    return GetNode().TransformPoint(LocalOffset());
}

Vec2 ConnectingToolPoint::GetDrawPosition() const {
    return GetNode().DrawMatrix().Point(LocalOffset());
}

void ConnectingToolPoint::RequestDestroy() {
    if (_targetJoint) {
        _targetJoint->Destroy();
    }
    // With a keeper the node belongs to an object that must survive, so only this component goes.
    // Otherwise the node goes, and the point with it.
    if (Keeper()) {
        Destroy();
    } else {
        GetNode().Destroy();
    }
}

void ConnectingToolPoint::BreakConnection() {
    // The reference is emptied before the joint is destroyed, so a second call, even one made
    // during the destruction, finds no joint and does nothing.
    if (Joint* joint = std::exchange(_targetJoint, nullptr).Get()) {
        joint->Destroy();
        Destroy();
    }
}

// Needs the initialization model, whose world position is turned into the node's space here. The
// joint's offset keeps its default until SetTargetJoint is called.
std::shared_ptr<ConnectingPointRuntimeModel> ConnectingToolPoint::CreateRuntimeModel() {
    auto model = std::make_shared<ConnectingPointRuntimeModel>();
    model->localOffset = GetNode().InverseTransformPoint(CurrentInitializationModel()->targetPosition);
    return model;
}

void ConnectingToolPoint::ApplyModels() {
    if (Keeper()) {
        FollowController(Keeper()->TryToGetFirstComponentOfTypeInRoot<ObjectController>(true));
        FollowRootKeeper(Keeper()->GetRoot());
    }
}

void ConnectingToolPoint::OnDestroy() {
    // Fired ahead of the base class's teardown, so listeners are told before that begins.
    OnDestroyRequested.Fire();
    BaseObjectComponent::OnDestroy();
}

void ConnectingToolPoint::OnComponentAddedInKeeper(BaseObjectComponent& component) {
    if (auto* controller = component.As<ObjectController>()) {
        FollowController(controller);
    }
}

void ConnectingToolPoint::OnComponentRemovedInKeeper(BaseObjectComponent& component) {
    if (_targetObjectController.Get() == &component) {
        FollowController(nullptr);
    }
}

void ConnectingToolPoint::FollowController(ObjectController* controller) {
    ObjectController* previous = std::exchange(_targetObjectController, controller).Get();
    // Without this return, following the same controller again would subscribe a second time to
    // each of its events.
    if (previous == controller) {
        return;
    }
    if (previous) {
        previous->OnDestroyed.Unsubscribe(this);
        previous->OnDeath.Unsubscribe(this);
        previous->OnSelfEnabledStateChanged.Unsubscribe(this);
    }
    if (controller) {
        controller->OnDestroyed.Subscribe(this, [this] { OnDestroyRequested.Fire(); });
        controller->OnDeath.Subscribe(this, [this] { OnDestroyRequested.Fire(); });
        controller->OnSelfEnabledStateChanged.Subscribe(this, [this](ObjectController&, bool isEnabled) {
            // Being switched on again raises nothing; only switching off asks for the joint to go.
            if (!isEnabled) {
                OnDestroyRequested.Fire();
            }
        });
    }
}

// Keeps exactly one subscription, on the latest root: the old root is dropped before the new one
// is heard, and an unchanged root is left alone.
void ConnectingToolPoint::FollowRootKeeper(BaseComponentsKeeper& rootKeeper) {
    BaseComponentsKeeper* previous = std::exchange(_rootKeeper, rootKeeper).Get();
    if (previous == &rootKeeper) {
        return;
    }
    if (previous) {
        previous->OnChildKeepersCountChanged.Unsubscribe(this);
    }
    rootKeeper.OnChildKeepersCountChanged.Subscribe(this, [this] { OnKeeperHierarchyChanged.Fire(*this); });
}

}  // namespace plonx
