#pragma once

#include "game/functions_tools/tools/tool_data.h"

namespace engine {
class TargetJoint;
}

namespace plonx {

class InteractableObject;
class ObjectController;
class ObjectsPhysicsController;

/// One way of making an object follow a finger. Points are in the world.
class IDragAndDropMoveStrategy : public Object {
public:
    /// Null while nothing is held.
    InteractableObject* Target() const { return _target.Get(); }
    Vec2 CurrentTouchPosition() const { return _currentTouchPosition; }

    void OnPointerDown(InteractableObject& interactableObject, Vec2 inWorldTouchPosition);
    void OnPointerMove(Vec2 inWorldTouchPosition);
    void OnPointerUp();

    /// Keeps the object at a finger that rests. For every frame and every physics step.
    void Tick() { Follow(); }

protected:
    /// Takes hold at the current touch position.
    virtual void Grip(InteractableObject& target) = 0;

    /// These two are also called while nothing is held.
    virtual void Follow() = 0;
    virtual void Release() = 0;

    /// From now until the release, lets go should the target break into pieces.
    void ReleaseWhenItFallsApart(InteractableObject& target);

private:
    Ref<InteractableObject> _target;
    Ref<ObjectController> _cachedObjectController;
    Vec2 _currentTouchPosition;
};

/// Pulls the object by a joint, so that it swings and collides.
class JointDragAndDropMoveStrategy final : public IDragAndDropMoveStrategy {
public:
    void SetSettings(const DragJointSettings& settings) { _settings = settings; }

private:
    void Grip(InteractableObject& target) override;
    void Follow() override;
    void Release() override;

    DragJointSettings _settings;
    Ref<TargetJoint> _cashedJoint;
};

/// Holds the body at the finger, weightless and still, while another finger turns it.
class RigidbodyDragAndDropMoveStrategy final : public IDragAndDropMoveStrategy {
private:
    void Grip(InteractableObject& target) override;
    void Follow() override;
    void Release() override;

    Ref<ObjectsPhysicsController> _cachedPhysicsController;
    Vec2 _offset;
};

/// Puts the object's root at the finger, which works while time stands still.
class TransformDragAndDropMoveStrategy final : public IDragAndDropMoveStrategy {
private:
    void Grip(InteractableObject& target) override;
    void Follow() override;
    void Release() override { _cashedTargetTransform = nullptr; }

    Ref<Node> _cashedTargetTransform;
    Vec2 _offset;
};

}  // namespace plonx
