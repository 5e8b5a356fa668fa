#pragma once

#include <vector>

#include "game/objects/health/abstract_health_controller.h"

namespace plonx {

class RagdollHealthControllerPart;

/// An empty record that saves may name.
class RagdollHealthInitModel final : public Model<RagdollHealthInitModel, ISavableInitializationModel> {};

/// The life of a whole ragdoll. What hurts a bone hurts it too, and it ends when any limb comes off.
class RagdollHealthController final : public AbstractHealthController {
public:
    /// Parents before their children.
    std::vector<Ref<RagdollHealthControllerPart>> RagdollHealthControllerParts;

    /// A limb has come off. It hides the event of the same name that tells of this component's own end.
    Event<> OnPartDestroyed;

    void Validate() override;

    /// Revives the ragdoll, closes its wounds and joins its limbs on again.
    void Heal() override;
    /// The same, but a dead ragdoll is first gathered at that bone.
    void Heal(const RagdollHealthControllerPart& injectedPart);
    /// The bones take a ragdoll's impacts.
    void ApplyDamageFromCollision(const Collision& /*collision*/, DamageType /*damageType*/,
                                  bool /*damageInactive*/) override {}

private:
    void Awake() override;

    void OnPartDamaged(Vec2 point, DamageType type, float amount);
    void OnPartDeath(RagdollHealthControllerPart& part, const DeathData& data);
    void KeepTornLimbsDebris() const;
};

}  // namespace plonx
