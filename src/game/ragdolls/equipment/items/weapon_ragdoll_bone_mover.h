#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace plonx {

class RagdollBalancerController;
struct RagdollWeaponContainer;

/// Aims by turning the puppet's bone that stands for the one with the weapon. The balancer makes the arm follow.
class WeaponRagdollBoneMover {
public:
    WeaponRagdollBoneMover(const RagdollBalancerController& balancer, const RagdollWeaponContainer& container);

    /// As the ragdoll sees it, with x forward. Zero is straight ahead.
    void UpdateTargetDirection(Vec2 direction) const;

private:
    Ref<Node> _boneTransformToMove;
};

}  // namespace plonx
