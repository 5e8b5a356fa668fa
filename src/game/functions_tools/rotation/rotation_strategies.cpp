/*
 * Turns an object to follow a finger that circles it, either by asking its physics body to rotate
 * or by setting the rotation of its node. A gesture starts in `Enable`, which records its start
 * through `Begin`; each `UpdateRotation` then works out an angle with `GetAngle` and applies it,
 * and `Disable` undoes what `Enable` switched on. `Begin` itself calls `Disable`, so a strategy
 * sets up its own state only after `Begin` has returned. `End` forgets the target, so whatever
 * needs the target must come before it.
 */
#include "game/functions_tools/rotation/rotation_strategies.h"

#include <algorithm>

#include "engine/physics/joints/fixed_joint.h"
#include "engine/physics/joints/target_joint.h"
#include "engine/scene/scene.h"
#include "game/functions_tools/dragging/drag_and_drop_tool_service.h"
#include "game/functions_tools/joints/object_grouper_service.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/ragdolls/equipment/abstract_weapon_input.h"

namespace plonx {

namespace {

/// What is pinned to the background at one point may turn about it; what is pinned twice, or welded, may not.
bool CanTurn(const Node& object) {
    // A target joint counts without a connected body, and a joint that is being destroyed adds
    // nothing. One target joint and one hinge to a static body make 2, so the object stays as it
    // is.
    int pins = 0;
    for (const Joint* joint : object.GetComponentsInChildren<Joint>()) {
        const Body* connected = joint->ConnectedBody();
        const bool holdsToStatic = connected && connected->Type() == BodyType::Static;
        if (holdsToStatic && joint->As<FixedJoint>()) {
            return false;
        }
        if (!joint->IsBeingDestroyed() && (holdsToStatic || joint->As<TargetJoint>())) {
            ++pins;
        }
    }
    return pins < 2;
}

}  // namespace

AbstractRotationStrategy::AbstractRotationStrategy(Camera& sceneCamera, DragAndDropToolService& dragAndDropToolService)
    : _sceneCamera(sceneCamera), _dragAndDropToolService(dragAndDropToolService) {}

// The call to `Disable` is virtual and must come first: it releases the previous target, which the
// next line overwrites.
void AbstractRotationStrategy::Begin(ObjectsPhysicsController& target, Vec2 startPointerPosition, float startAngle) {
    Disable();
    _target = target;
    _startPointerPosition = startPointerPosition;
    _startAngle = startAngle;
    _isEnabled = true;
}

void AbstractRotationStrategy::End() {
    _target = nullptr;
    // The flag makes a repeated or early call harmless to the drag tool: its forced strategy is
    // reset once for each `Begin`.
    if (std::exchange(_isEnabled, false)) {
        _dragAndDropToolService.ResetForceStrategy();
    }
}

// With a start angle of 30 and a sweep of 90 the result is 120. The sum is not wrapped: 170 and 30
// give 200.
float AbstractRotationStrategy::GetAngle(Vec2 pointerPosition, Vec2 objectPosition) const {
    return _startAngle + GetAngleBetweenTouchPositions(objectPosition, _startPointerPosition, pointerPosition);
}

float AbstractRotationStrategy::GetAngleBetweenTouchPositions(Vec2 worldPoint, Vec2 screenPointA,
                                                              Vec2 screenPointB) const {
    // Both screen points are converted anew at each call, so the start point is seen through the
    // camera as it stands now, and around the object's present position.
    return SignedAngle(ToWorld(screenPointA) - worldPoint, ToWorld(screenPointB) - worldPoint);
}

Vec2 AbstractRotationStrategy::ToWorld(Vec2 screenPoint) const {
    return _sceneCamera->ScreenToWorld(screenPoint);
}

void RigidbodyRotationStrategy::Enable(ObjectsPhysicsController& target, Vec2 startPointerPosition, float startAngle) {
    Begin(target, startPointerPosition, startAngle);
    target.MakeMoreResponsible(true);
    DragTool().ForceChangeStrategy(DragAndDropMoveStrategy::Rigidbody);
}

// Runs from `Begin` too, when there may be no target yet, or when the last one has gone; then
// there is nothing to hand back, and only `End` has work to do.
void RigidbodyRotationStrategy::Disable() {
    if (Target()) {
        Target()->MakeMoreResponsible(false);
    }
    End();
}

void RigidbodyRotationStrategy::UpdateRotation(Vec2 pointerPosition) {
    // A move is ignored when the target has gone or has no body.
    if (Body* body = Target() ? Target()->Rigidbody() : nullptr) {
        body->MoveRotation(GetAngle(pointerPosition, body->Position()));
    }
}

// With an aim line the angle follows from where the finger is now, not from how far it has swept,
// so the start point and start angle play no part. Without a weapon or its aim line the sweep
// decides, as for other bodies.
float WeaponRotationStrategy::GetAngle(Vec2 pointerPosition, Vec2 objectPosition) const {
    const auto* weapon = Target()->Keeper()->TryToGetFirstComponentOfTypeInRoot<AbstractWeaponInput>(true);
    if (!weapon || !weapon->AimRedLineSpawnTransform) {
        return RigidbodyRotationStrategy::GetAngle(pointerPosition, objectPosition);
    }
    const Node& node = Target()->GetNode();
    const float aimLineOffset =
        SignedAngle(node.TransformDirection(weapon->ForwardVector), weapon->AimRedLineSpawnTransform->Right());
    // A mirrored object has a negative horizontal scale, which turns a forward vector of (1, 0)
    // into (-1, 0).
    const Vec2 forward = weapon->ForwardVector * Sign(node.LossyScale().x);
    return aimLineOffset + SignedAngle(forward, Normalized(ToWorld(pointerPosition) - objectPosition));
}

TransformRotationStrategy::TransformRotationStrategy(Camera& sceneCamera,
                                                     DragAndDropToolService& dragAndDropToolService,
                                                     ObjectGrouperService& objectGrouperService)
    : AbstractRotationStrategy(sceneCamera, dragAndDropToolService), _objectGrouperService(objectGrouperService) {}

void TransformRotationStrategy::Enable(ObjectsPhysicsController& target, Vec2 startPointerPosition, float startAngle) {
    Begin(target, startPointerPosition, startAngle);
    _cashedObjectController = target.FindAtRoot<ObjectController>();
    if (_cashedObjectController) {
        // A death ends the turning from within. The owner may go on sending moves, which
        // `UpdateRotation` drops because `End` has cleared the target.
        _cashedObjectController->OnDeath.Subscribe(this, &TransformRotationStrategy::Disable);
    }
    DragTool().ForceChangeStrategy(DragAndDropMoveStrategy::Transform);
    target.SuspendRotation(true);
}

void TransformRotationStrategy::Disable() {
    if (ObjectsPhysicsController* target = Target()) {
        target->SuspendRotation(false);
        if (Body* body = target->Rigidbody()) {
            // Both velocities are cleared so that the body leaves the gesture at rest instead of
            // carrying on with an earlier motion.
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
    }
    // Exchanged to null before unsubscribing, so a second `Disable` finds nothing left to undo.
    if (ObjectController* watched = std::exchange(_cashedObjectController, nullptr).Get()) {
        watched->OnDeath.Unsubscribe(this);
    }
    DestroyTemporaryParent();
    End();
}

void TransformRotationStrategy::UpdateRotation(Vec2 pointerPosition) {
    if (!Target() || !CanTurn(Target()->GetNode())) {
        return;
    }
    Node& node = Target()->GetNode();
    const float angle = GetAngle(pointerPosition, node.Position());
    if (const std::vector<Node*> group = FindGroup(); !group.empty()) {
        TurnGroup(group, angle);
    } else {
        // The target may still hang under the parent of a group that has since come apart, so that
        // parent goes before the node turns alone.
        DestroyTemporaryParent();
        node.SetRotation(angle);
    }
}

// A hitch may hold a single limb, which must not be taken out of its character.
std::vector<Node*> TransformRotationStrategy::FindGroup() const {
    // Broken joints are dealt with before the list is read, and the group is looked up again at
    // every move, so a hitch that breaks in mid-gesture is noticed.
    const std::shared_ptr<ObjectGroupList> members = _objectGrouperService.GetGroupObjects(*Target());
    ObjectGrouperService::CheckForBrokenJoints(*members);
    std::vector<Node*> roots;
    bool hasTarget = false;
    for (const Ref<BaseObjectComponent>& member : *members) {
        hasTarget |= &member->GetNode() == &Target()->GetNode();
        // Two members with the same keeper add the same root twice. That does no harm, since the
        // list only serves to give each root a parent.
        roots.push_back(member->Keeper() ? &member->Keeper()->GetRoot().GetNode() : &member->GetNode());
    }
    return hasTarget ? roots : std::vector<Node*>();
}

void TransformRotationStrategy::TurnGroup(const std::vector<Node*>& group, float angle) {
    constexpr float MaxPivotDrift = 0.01f;
    const Node& target = Target()->GetNode();
    // The group turns about the target, also once that has fallen or rolled away.
    if (!_temporaryParent || Distance(_temporaryParent->Position(), target.Position()) > MaxPivotDrift) {
        DestroyTemporaryParent();
        _temporaryParent = target.GetScene()->AddRoot("Temporary Parent");
        // The parent takes the target's pose before the members join it, so setting its rotation
        // turns them by the difference: from 30 to 45 they all turn by 15 about the target.
        _temporaryParent->SetPose(target.Position(), target.Rotation());
        for (Node* member : group) {
            member->SetParent(_temporaryParent.Get());
        }
    }
    _temporaryParent->SetRotation(angle);
}

void TransformRotationStrategy::DestroyTemporaryParent() {
    if (Node* parent = std::exchange(_temporaryParent, nullptr).Get()) {
        // The children are let go before the parent is destroyed, so they do not go with it. The
        // loop ends because each one leaves the list when its parent is cleared.
        while (!parent->Children().empty()) {
            parent->Children().back()->SetParent(nullptr);
        }
        parent->Destroy();
    }
}

}  // namespace plonx
