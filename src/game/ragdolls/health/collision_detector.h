#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/objects/components/base_object_component.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

class RagdollBonePart;
class RagdollHealthControllerPart;

/// Passes a bone's impacts on to its health, and marks its layers where it is hit.
class CollisionDetector final : public BaseObjectComponent, public ContactListener {
public:
    std::vector<Ref<RagdollBonePart>> boneParts;
    Ref<RagdollHealthControllerPart> ragdollHealthController;

    void Validate() override;
    void OnCollisionEnter(const Collision& collision) override;

    /// Erodes the bone's layer of that type, if it has one.
    void DamageSprite(RagdollBonePartType type, Vec2 point, float damage) const;
};

}  // namespace plonx
