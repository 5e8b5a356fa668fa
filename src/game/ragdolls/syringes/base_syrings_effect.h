#pragma once

#include <vector>

#include "engine/physics/colliders/collider.h"
#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace plonx {

class MaterialController;
class RagdollAnimationController;
class RagdollBalancerController;
class RagdollBoneController;
class RagdollController;
class RagdollHealthController;
class SyringsEffectController;

/// What a syringe or a flask does to a ragdoll. One concrete effect lies on each syringe and flask.
class BaseSyringsEffect : public Component {
public:
    /// Hits of this size kill whatever their vulnerabilities.
    static constexpr float KillingDamage = 1073741824.0F;

    /// Whether the effect started; callers may ignore it. Any of the parts but the collider may be null.
    virtual bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                             RagdollHealthController* health, RagdollAnimationController* animation,
                             SyringsEffectController* effects) = 0;

protected:
    /// Through the ragdoll's own hit points, past its vulnerabilities.
    static void Kill(RagdollHealthController& health);
    static bool IsDestructible(const RagdollHealthController* health);
    /// The dissolving parts of the bone's dress, skin and meat, those that it has.
    static std::vector<Ref<MaterialController>> DissolvingLayers(const RagdollBoneController& bone);

    /// Swaps each entry with a random one at or after it.
    template <class T>
    static void Shuffle(std::vector<T>& entries) {
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            std::swap(entries[i], entries[Random::Range(i, static_cast<int>(entries.size()))]);
        }
    }
};

}  // namespace plonx
