#pragma once

#include "game/functions_tools/rotation/rotation_backend.h"

namespace engine {
class Camera;
}

namespace plonx {

class DragAndDropToolService;
class ObjectController;
class ObjectGrouperService;

/// What the strategies share: the start of the gesture, and the angle that the finger has swept since.
class AbstractRotationStrategy : public Object, public IRotationBackendStrategy {
public:
    AbstractRotationStrategy(Camera& sceneCamera, DragAndDropToolService& dragAndDropToolService);

    bool ShowRotationPanel() const override { return true; }
    ObjectsPhysicsController* Target() const final { return _target.Get(); }
    float StartAngle() const final { return _startAngle; }
    Vec2 StartPointerPosition() const final { return _startPointerPosition; }

protected:
    void Begin(ObjectsPhysicsController& target, Vec2 startPointerPosition, float startAngle);

    /// Forgets the target, and lets the drag tool move things its own way again.
    void End();

    /// The angle that the object should have.
    virtual float GetAngle(Vec2 pointerPosition, Vec2 objectPosition) const;
    float GetAngleBetweenTouchPositions(Vec2 worldPoint, Vec2 screenPointA, Vec2 screenPointB) const;
    Vec2 ToWorld(Vec2 screenPoint) const;
    DragAndDropToolService& DragTool() const { return _dragAndDropToolService; }

private:
    Ref<Camera> _sceneCamera;
    DragAndDropToolService& _dragAndDropToolService;
    Ref<ObjectsPhysicsController> _target;
    Vec2 _startPointerPosition;
    float _startAngle = 0;
    bool _isEnabled = false;
};

/// Turns the body through the simulation, while time runs.
class RigidbodyRotationStrategy : public AbstractRotationStrategy {
public:
    using AbstractRotationStrategy::AbstractRotationStrategy;

    void Enable(ObjectsPhysicsController& target, Vec2 startPointerPosition, float startAngle) override;
    void Disable() override;
    void UpdateRotation(Vec2 pointerPosition) override;
};

/// Turns a weapon so that its aim line points at the finger.
class WeaponRotationStrategy final : public RigidbodyRotationStrategy {
public:
    using RigidbodyRotationStrategy::RigidbodyRotationStrategy;

    bool ShowRotationPanel() const override { return false; }

private:
    float GetAngle(Vec2 pointerPosition, Vec2 objectPosition) const override;
};

/// Turns the node itself, and with it all that is rigidly hitched to it, while time stands still.
/// What is stapled to the background, or pinned to it twice, does not turn.
class TransformRotationStrategy final : public AbstractRotationStrategy {
public:
    TransformRotationStrategy(Camera& sceneCamera, DragAndDropToolService& dragAndDropToolService,
                              ObjectGrouperService& objectGrouperService);

    void Enable(ObjectsPhysicsController& target, Vec2 startPointerPosition, float startAngle) override;
    void Disable() override;
    void UpdateRotation(Vec2 pointerPosition) override;

private:
    /// The roots of the objects that turn with the target, its own included. Empty when it turns alone.
    std::vector<Node*> FindGroup() const;
    void TurnGroup(const std::vector<Node*>& group, float angle);
    void DestroyTemporaryParent();

    ObjectGrouperService& _objectGrouperService;
    Ref<Node> _temporaryParent;
    Ref<ObjectController> _cashedObjectController;
};

}  // namespace plonx
