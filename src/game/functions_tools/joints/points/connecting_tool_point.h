#pragma once

#include "game/objects/components/savable_part.h"
#include "game/saves/models/simplified_vector3.h"

namespace engine {
class Body;
class Joint;
}  // namespace engine

namespace plonx {

class ObjectController;

/// Where a point was placed. None of it is saved.
class ConnectingPointInitializationModel final
    : public Model<ConnectingPointInitializationModel, ISavableInitializationModel> {
public:
    Ref<Body> targetRigidbody;

    /// In the world.
    Vec2 targetPosition;
};

class ConnectingPointRuntimeModel final : public Model<ConnectingPointRuntimeModel, ISavableRuntimeModel> {
public:
    /// The point in the space of its node.
    SimplifiedVector3 localOffset;

    /// The anchor that its joint was given on this body.
    SimplifiedVector3 jointOffset;

    void Members(Archive& saved) override;
    void AfterRead() override;
};

/// One end of a placed joint, added to the node of the joined body. It asks to go when its object dies, is destroyed
/// or is switched off.
class ConnectingToolPoint final : public SavablePart<ConnectingPointInitializationModel, ConnectingPointRuntimeModel> {
public:
    /// The joint should go. It may be raised more than once, the last time when the point is destroyed.
    Event<> OnDestroyRequested;

    /// The object has gained or lost a piece.
    Event<ConnectingToolPoint&> OnKeeperHierarchyChanged;

    int InitializationPriority() const override { return -1; }

    /// The joint that has this point as an end. Null without one, and once it has broken.
    Joint* TargetJoint() const { return _targetJoint.Get(); }
    void SetTargetJoint(Joint& targetJoint, Vec2 jointOffset);
    void UpdateJointOffset(Vec2 jointOffset);

    /// Null on something that is no placed object.
    ObjectController* TargetObjectController() const { return _targetObjectController.Get(); }
    Body* TargetRigidbody() const;
    Vec2 LocalOffset() const;
    Vec2 CachedJointOffset() const;

    /// In the world.
    Vec2 GetPointPosition() const;

    /// Where the player sees the point in this frame, between two steps.
    Vec2 GetDrawPosition() const;

    /// Removes the point and its joint, and its node too if that is no part of an object.
    void RequestDestroy();

    /// Removes the joint and the point, if there is a joint.
    void BreakConnection();

private:
    std::shared_ptr<ConnectingPointRuntimeModel> CreateRuntimeModel() override;
    void ApplyModels() override;
    void OnDestroy() override;
    void OnComponentAddedInKeeper(BaseObjectComponent& component) override;
    void OnComponentRemovedInKeeper(BaseObjectComponent& component) override;

    void FollowController(ObjectController* controller);
    void FollowRootKeeper(BaseComponentsKeeper& rootKeeper);

    Ref<Joint> _targetJoint;
    Ref<ObjectController> _targetObjectController;
    Ref<BaseComponentsKeeper> _rootKeeper;
};

}  // namespace plonx
