/*
 * Moves an object along with a finger in one of three ways: a spring joint on its body, direct
 * moves of its body, or direct moves of its node. The base class sets the order for all of them: a
 * press grips and follows, each move follows, and a lift releases. The joint and body strategies
 * also let go when a piecemeal object dies in the middle of a drag.
 */
#include "game/functions_tools/dragging/drag_and_drop_move_strategies.h"

#include "engine/physics/body.h"
#include "engine/physics/joints/target_joint.h"
#include "game/content/props/piecemeal_environment_object.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

namespace {

// Prefers the body that the object's physics controller names, and otherwise takes one found from
// the touched node upwards.
Body* BodyToPull(InteractableObject& target) {
    const auto* physics = target.FindAtRoot<ObjectsPhysicsController>();
    return physics && physics->Rigidbody() ? physics->Rigidbody() : target.GetNode().GetComponentInParent<Body>();
}

}  // namespace

void IDragAndDropMoveStrategy::OnPointerDown(InteractableObject& interactableObject, Vec2 inWorldTouchPosition) {
    _target = interactableObject;
    // Set before Grip, which reads the touch position to work out its anchor or offset.
    _currentTouchPosition = inWorldTouchPosition;
    Grip(interactableObject);
    Follow();
}

void IDragAndDropMoveStrategy::OnPointerMove(Vec2 inWorldTouchPosition) {
    _currentTouchPosition = inWorldTouchPosition;
    Follow();
}

void IDragAndDropMoveStrategy::OnPointerUp() {
    Release();
    _target = nullptr;
    // A death ends the drag through this method, and the finger still lifts afterwards. The second
    // run finds the field empty and has nothing to unsubscribe.
    if (ObjectController* watched = std::exchange(_cachedObjectController, nullptr).Get()) {
        watched->OnDeath.Unsubscribe(this);
    }
}

void IDragAndDropMoveStrategy::ReleaseWhenItFallsApart(InteractableObject& target) {
    // Null for an object of any other kind, which is then dragged without a watch on its death.
    _cachedObjectController = target.FindAtRoot<PiecemealEnvironmentObject>();
    if (_cachedObjectController) {
        _cachedObjectController->OnDeath.Subscribe(this, &IDragAndDropMoveStrategy::OnPointerUp);
    }
}

void JointDragAndDropMoveStrategy::Grip(InteractableObject& target) {
    const Body* body = BodyToPull(target);
    if (!body) {
        return;
    }
    auto& joint = body->GetNode().AddComponent<TargetJoint>();
    // The anchor is in the body's own space, so the body hangs from the point that was touched.
    // With the body at (2, 0), unturned and at scale 1, a touch at (2.5, 0) gives (0.5, 0).
    joint.SetAnchor(body->GetNode().InverseTransformPoint(CurrentTouchPosition()));
    joint.SetMaxForce(_settings.MaxForce);
    joint.SetSpring({.Frequency = _settings.Frequency, .DampingRatio = _settings.DampingRatio});
    joint.SetBreakForce(_settings.BreakForce);
    joint.SetBreakTorque(_settings.BreakTorque);
    _cashedJoint = joint;
    ReleaseWhenItFallsApart(target);
}

void JointDragAndDropMoveStrategy::Follow() {
    // There is no joint when Grip found no body, and the drag then moves nothing.
    if (_cashedJoint) {
        _cashedJoint->SetTarget(CurrentTouchPosition());
    }
}

void JointDragAndDropMoveStrategy::Release() {
    if (TargetJoint* joint = std::exchange(_cashedJoint, nullptr).Get()) {
        joint->Destroy();
    }
}

void RigidbodyDragAndDropMoveStrategy::Grip(InteractableObject& target) {
    _cachedPhysicsController = target.FindAtRoot<ObjectsPhysicsController>();
    if (_cachedPhysicsController) {
        _cachedPhysicsController->SuspendGravity(true);
        // Keeps the object from jumping to the finger. Touched at (2.5, 1) with its node at (3,
        // 1), it gets an offset of (0.5, 0), and a finger at (5, 5) puts it at (5.5, 5).
        _offset = _cachedPhysicsController->GetNode().Position() - CurrentTouchPosition();
    }
    ReleaseWhenItFallsApart(target);
}

void RigidbodyDragAndDropMoveStrategy::Follow() {
    if (Body* body = _cachedPhysicsController ? _cachedPhysicsController->Rigidbody() : nullptr) {
        body->MovePosition(CurrentTouchPosition() + _offset);
        // Speed gathered since the last move is dropped, so that it does not add to the motion
        // that the finger sets.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void RigidbodyDragAndDropMoveStrategy::Release() {
    // Gravity is given back once for each grip that suspended it, as the field is emptied in the
    // same step.
    if (ObjectsPhysicsController* physics = std::exchange(_cachedPhysicsController, nullptr).Get()) {
        physics->SuspendGravity(false);
    }
}

void TransformDragAndDropMoveStrategy::Grip(InteractableObject& target) {
    // Moving the controller's node takes the whole object along. Without one, the root is moved,
    // and a part with no keeper moves by itself.
    if (const auto* controller = target.FindAtRoot<ObjectController>()) {
        _cashedTargetTransform = controller->GetNode();
    } else {
        _cashedTargetTransform = target.Keeper() ? target.Keeper()->GetRoot().GetNode() : target.GetNode();
    }
    _offset = _cashedTargetTransform->Position() - CurrentTouchPosition();
}

void TransformDragAndDropMoveStrategy::Follow() {
    if (_cashedTargetTransform) {
        _cashedTargetTransform->SetPosition(CurrentTouchPosition() + _offset);
        // The finger gives a position in the plane alone, so the depth is set to 0 at each move,
        // whatever it was before.
        _cashedTargetTransform->SetZ(0);
    }
}

}  // namespace plonx
