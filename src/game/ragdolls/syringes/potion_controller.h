#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "game/objects/components/base_object_component.h"

namespace engine {
class ParticleSystem;
}

namespace plonx {

class BaseSyringsEffect;
class DamageZoneTrigger;
class ObjectController;
class ObjectDataContainer;
class ObjectDestructionService;
struct DeathData;

/// A flask that gives its effect to the first supported object it touches and is gone, or, when it breaks, to every
/// supported object within a radius.
class PotionController final : public BaseObjectComponent {
public:
    Ref<DamageZoneTrigger> _damageZoneTrugger;
    std::vector<std::shared_ptr<ObjectDataContainer>> _supportedDataContainers;
    float _radiusExplode = 1.5f;
    /// The burst and the sound of the flask's end on a target. It outlives the flask. May be empty.
    Ref<ParticleSystem> _shatterEffect;

    void Init(ObjectDestructionService& objectDestructionService) {
        _objectDestructionService = &objectDestructionService;
    }

private:
    static constexpr std::size_t MaxColliders = 64;

    void Construct(Container& container) override;
    void Start() override;

    void OnEntered(Collider& collider);
    void OnBroken(ObjectController& flask, const DeathData& death);

    ObjectDestructionService* _objectDestructionService = nullptr;
    std::unordered_set<Ref<Collider>> _applyedColliders;
    std::unordered_set<Ref<ObjectController>> _applyedControllers;
    Ref<BaseSyringsEffect> _effect;
};

}  // namespace plonx
