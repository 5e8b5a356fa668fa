/*
 * Pulls one body after the finger with a target joint that lives from SetupDrag to LetGo. Finger
 * moves reach the body only through `_newPos`, which two tasks, one waking with physics steps and
 * one with frames, read by calling Move. LetGo cancels the token that both wait with, so they end
 * together with the joint.
 */
#include "game/ragdolls/dragging/drag_ragdoll.h"

#include "engine/injection/container.h"
#include "engine/physics/joints/target_joint.h"
#include "engine/render/camera.h"
#include "game/content/seats/ragdoll_placement_ghost_controller.h"
#include "game/input_ui/touch/input_data.h"
#include "game/ragdolls/balance/ragdoll_part_balancer.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {
namespace {

/// Stiff enough to arrive within a step.
constexpr JointSpring GripSpring{.Frequency = 25, .DampingRatio = 0};
/// Swings a ragdoll briskly, and cannot pull apart one that is tied down.
constexpr float GripForce = 3000;

}  // namespace

void DragRagdoll::Validate() {
    FillFromNode(_rigidbody2D);
    LinkAbove(GetNode(), _ragdollPlacementController);
    FillFromNode(ragdollPartBalancer);
    LinkAbove(GetNode(), ragdollController);
}

RagdollPlacementGhostController* DragRagdoll::LastPlacementGhost() {
    BaseComponentsKeeper* keeper = Keeper().Get();
    RagdollPlacementGhostController* last = nullptr;
    if (keeper) {
        // With several ghosts the last in the keeper's order wins; with none, or no keeper, the
        // answer is null.
        for (RagdollPlacementGhostController* ghost :
             keeper->GetAllComponentsOfType<RagdollPlacementGhostController>(true)) {
            last = ghost;
        }
    }
    return last;
}

void DragRagdoll::Construct(Container& container) {
    _sceneCamera = container.TryResolve<Camera>();
}

void DragRagdoll::SetupDrag(Vec2 screenPosition) {
    _newPos = GetNode().Position();
    // Keeps the bone from jumping to the finger: a body at (2, 3) touched at (1.5, 3) gives (0.5,
    // 0), and a finger later at (4, 5) wants the body at (4.5, 5).
    _cachedOffset = _newPos - _sceneCamera->ScreenToWorld(screenPosition);
    if (!_ragdollPlacementController) {
        _ragdollPlacementController = LastPlacementGhost();
    }
    if (_ragdollPlacementController) {
        _ragdollPlacementController->OnDrag();
    }
    ragdollPartBalancer->DisableGravity();

    // Ends a drag that had no drop, which would otherwise leave a second joint and a second pair
    // of tasks pulling at the body.
    LetGo();
    _grip = GetNode().AddComponent<TargetJoint>();
    _grip->SetSpring(GripSpring);
    _grip->SetMaxForce(GripForce);
    FollowInSteps(_tokenSource.Token());
    FollowWhilePaused(_tokenSource.Token());
}

void DragRagdoll::OnDrag(const InputData& input) {
    if (_ragdollPlacementController) {
        _ragdollPlacementController->OnDrag();
    }
    ragdollPartBalancer->DisableGravity();
    _newPos = _sceneCamera->ScreenToWorld(input.TouchPosition()) + _cachedOffset;
    ragdollController->OnDragAction.Fire(input.Id);
}

void DragRagdoll::OnDrop() {
    LetGo();
    ragdollPartBalancer->EnableGravity();
    if (_ragdollPlacementController) {
        _ragdollPlacementController->OnDrop();
    }
    ragdollController->OnDropAction.Fire();
}

void DragRagdoll::LetGo() {
    _tokenSource.Cancel();
    if (_grip) {
        _grip->SetEnabled(false);
        _grip->Destroy();
    }
}

Task<> DragRagdoll::FollowInSteps(CancellationToken drag) {
    while (true) {
        Move();
        co_await NextFixedStep().Unless(drag);
    }
}

// A task of its own, because time may stop while the other waits for a step that then never comes.
Task<> DragRagdoll::FollowWhilePaused(CancellationToken drag) {
    while (true) {
        co_await NextFrame().Unless(drag);
        if (Time::Scale() == 0) {
            Move();
        }
    }
}

void DragRagdoll::Move() const {
    // A ghost from the library is carried by its preview, and would be pulled back to where it was made.
    if (!_rigidbody2D || !_grip || !_rigidbody2D->IsSimulated()) {
        return;
    }
    // No physics steps run while time stands still, so the joint cannot pull and the body is moved
    // directly.
    if (Time::Scale() == 0) {
        _rigidbody2D->MovePosition(_newPos);
    }
    // With a step of 0.02 s the share is 20 * 0.02 = 0.4: a bone 10 units away gets a target 4
    // units ahead. It is taken anew from the bone's present position, so the pull eases off near
    // the finger.
    _grip->SetTarget(Lerp(_rigidbody2D->Position(), _newPos, _draggingSpeed * Time::FixedStep()));
}

}  // namespace plonx
