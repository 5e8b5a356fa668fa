#include "game/ragdolls/balance/ragdoll_balancer_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/prefetch.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/teams/team_member.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ground_tracker.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"
#include "game/ragdolls/balance/ragdoll_part_balancer.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/ragdoll_links.h"
#include "game/ragdolls/ragdoll_scale.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"

namespace plonx {

void RagdollBalancerController::Validate() {
    LinkAllBelow(GetNode(), ragdollPartBalancers);
    LinkAllBelow(GetNode(), groundTrackers);
    LinkBelow(GetNode(), ragdollHipController);
    LinkBelow(GetNode(), animationController);
    FillFromNode(RagdollFlipper);
    FillFromNode(ragdollHealthController);
    FillFromNode(teamMember);
    FillFromNode(ObjectScaleController);
    FillFromNode(CollisionController);
    FillFromNode(EquipmentController);
    if (!rootTransform && !GetNode().Children().empty()) {
        rootTransform = GetNode().Children().front();
    }
}

void RagdollBalancerController::Awake() {
    BaseObjectComponent::Awake();
    ResetBalanceForce();
    RegisterBones();
    ragdollHealthController->OnHealthEnded.Subscribe(this, [this] { ChangeIsEnabledState(false); });
    ragdollHealthController->OnHealthRestored.Subscribe(this, [this] { ChangeIsEnabledState(true); });
}

void RagdollBalancerController::RegisterBones() {
    for (const Ref<RagdollPartBalancer>& balancer : ragdollPartBalancers) {
        auto& bone = balancer->GetNode().RequireComponent<RagdollBoneController>();
        if (!_boneControllers.emplace(bone.boneType, bone).second) {
            Log::Error("Bone controller with type {0} already exists", NameOf(bone.boneType));
        }
    }
}

void RagdollBalancerController::Start() {
    CollisionController->IgnoreSelfCollisions(true, true);
}

void RagdollBalancerController::FixedUpdate() {
    if (!_isBalancing || !_frameSkipped) {
        // A limp ragdoll's hook rests until it balances again.
        SetHookIdle(FixedHook, !_isBalancing);
        return;
    }
    // The parts, their bodies and their bones lie apart, and are fetched a few turns ahead, one after the other. Each
    // stage also fetches what tells whether the targets of the next are still there, so that no stage waits for it.
    // The first parts are asked for before the feeling for ground, and their bodies after it, so that the first turns
    // have something to work on.
    constexpr std::size_t Lead = PrefetchLead / 2;
    const std::size_t count = ragdollPartBalancers.size();
    for (std::size_t i = 0; i < std::min(count, 3 * Lead); ++i) {
        ragdollPartBalancers[i].Prefetch(sizeof(RagdollPartBalancer));
    }
    if (!CanUpdateBalancers()) {
        return;
    }
    for (std::size_t i = 0; i < std::min(count, 2 * Lead); ++i) {
        if (const RagdollPartBalancer* part = ragdollPartBalancers[i].Get()) {
            part->PrefetchBodyAndBoneLife();
        }
    }
    const float force = _currentBalanceForce / MeanScaleOf(*ObjectScaleController);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 * Lead < count) {
            ragdollPartBalancers[i + 3 * Lead].Prefetch(sizeof(RagdollPartBalancer));
        }
        if (i + 2 * Lead < count) {
            if (const RagdollPartBalancer* later = ragdollPartBalancers[i + 2 * Lead].Get()) {
                later->PrefetchBodyAndBoneLife();
            }
        }
        if (i + Lead < count) {
            if (const RagdollPartBalancer* later = ragdollPartBalancers[i + Lead].Get()) {
                later->PrefetchBone();
            }
        }
        if (i + 1 < count) {
            if (const RagdollPartBalancer* next = ragdollPartBalancers[i + 1].Get()) {
                next->PrefetchBodyParts();
            }
        }
        ragdollPartBalancers[i]->Rotate(force);
    }
    ragdollHipController->TryRaycastAndAdjustHipYPosition();
}

bool RagdollBalancerController::IsOnGround() const {
    return std::ranges::any_of(groundTrackers, [](const Ref<GroundTracker>& tracker) { return tracker->IsOnGround(); });
}

bool RagdollBalancerController::CanUpdateBalancers() const {
    return EquipmentController->WeaponEquipmentState() == RagdollEquipmentState::Weapon || IsOnGround();
}

void RagdollBalancerController::ChangeIsEnabledState(bool isEnabled) {
    // The component itself stays on: a ragdoll that is loaded dead must still start, or its bones would collide.
    _isBalancing = isEnabled;
    SetHookIdle(FixedHook, false);
    animationController->animator->SetEnabled(isEnabled);
    if (isEnabled) {
        return;
    }
    for (const Ref<RagdollPartBalancer>& balancer : ragdollPartBalancers) {
        // Behind or in front of the scene, a bone would fall through the ground. The bone is asked and not the root,
        // which a load tells of its death before its collisions.
        if (!balancer->GetNode().RequireComponent<ObjectCollisionsController>().IsIgnoredAllCollisions()) {
            balancer->EnableGravity(1);
        }
    }
}

}  // namespace plonx
