#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/objects/components/base_object_component.h"
#include "game/ragdolls/animation/ragdoll_animation_library.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class ObjectDestructionService;
class RagdollAnimationController;
class ReleasesPiecesOnDestroy;

/// Makes food of an object: the ragdoll that touches it with the right bone plays an animation, and the object goes.
class PlayAnimationOnCollision final : public BaseObjectComponent {
public:
    BoneType _boneType = BoneType::None;
    /// Switched on as it is eaten.
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    RagdollAnimationPtr _targetAnimation;
    float _targetAnimationTime = 0.4f;
    /// Null goes back to what was playing before.
    RagdollAnimationPtr _nextAnimation;
    /// What is left over. It may be empty.
    Ref<ReleasesPiecesOnDestroy> _releasesPiecesOnDestroy;

private:
    void Construct(Container& container) override;
    void Start() override;

    void OnCollision(const Collision& collision);
    RagdollAnimationController* FindEater(const Node& touched) const;

    ObjectDestructionService* _destructionService = nullptr;
    bool _eaten = false;
};

}  // namespace plonx
