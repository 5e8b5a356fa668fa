#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/objects/components/base_object_component.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

class GroundTracker;
class ObjectCollisionsController;
class ObjectScaleController;
class RagdollAnimationController;
class RagdollBoneController;
class RagdollEquipmentController;
class RagdollFlipper;
class RagdollHealthController;
class RagdollHipController;
class RagdollPartBalancer;
class TeamMember;

/// Keeps a living ragdoll in its puppet's pose while it has ground under it or a weapon in hand, and knows its bones.
class RagdollBalancerController final : public BaseObjectComponent {
public:
    static constexpr std::array HandBones{BoneType::HAND_BACK, BoneType::HAND_FRONT};

    /// How fast a bone may turn towards its pose, in degrees a second, at scale 1.
    float balancerForce = 1000;
    std::vector<Ref<RagdollPartBalancer>> ragdollPartBalancers;
    std::vector<Ref<GroundTracker>> groundTrackers;
    Ref<RagdollHipController> ragdollHipController;
    Ref<RagdollAnimationController> animationController;
    Ref<plonx::RagdollFlipper> RagdollFlipper;
    Ref<RagdollHealthController> ragdollHealthController;
    Ref<TeamMember> teamMember;
    Ref<plonx::ObjectScaleController> ObjectScaleController;
    Ref<ObjectCollisionsController> CollisionController;
    Ref<RagdollEquipmentController> EquipmentController;
    /// The node above all the bones; the first child unless set.
    Ref<Node> rootTransform;

    static constexpr bool IsHand(BoneType bone) { return bone == HandBones[0] || bone == HandBones[1]; }

    void Validate() override;

    /// The balanced bones, from the moment the ragdoll wakes.
    const std::map<BoneType, Ref<RagdollBoneController>>& BoneControllers() const { return _boneControllers; }

    bool IsOnGround() const;
    bool CanUpdateBalancers() const;

    /// How fast the bones turn towards their poses now, in degrees a second at scale 1.
    float BalanceForce() const { return _currentBalanceForce; }
    void SetBalanceForce(float force) { _currentBalanceForce = force; }
    void ResetBalanceForce() { _currentBalanceForce = balancerForce; }
    /// Switched off, the ragdoll goes limp, its puppet rests and, if it can land, its bones have normal gravity.
    void ChangeIsEnabledState(bool isEnabled);

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// Once the puppet has been animated, the late hook has nothing more to do.
    void LateUpdate() override {
        _frameSkipped = true;
        SetHookIdle(LateHook, true);
    }

    void RegisterBones();

    std::map<BoneType, Ref<RagdollBoneController>> _boneControllers;
    float _currentBalanceForce = 0;
    /// The puppet has no pose to follow until it has been animated once.
    bool _frameSkipped = false;
    bool _isBalancing = true;
};

}  // namespace plonx
