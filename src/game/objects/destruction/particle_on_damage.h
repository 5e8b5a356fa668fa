#pragma once

#include "engine/scene/node_template.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

/// Plays particles where its object is hit, turned so that their y axis points away from it.
class ParticleOnDamage final : public BaseObjectComponent {
public:
    /// Its root has a particle system. Instances hang under this part's node, until they destroy themselves.
    TemplatePtr _particleEffectPrefab;
    /// In real time.
    float _spawnParticlesInterval = 1;
    /// It plays one more time than this in its life.
    int _maxParticlesCount = 0;

private:
    void Start() override;

    void OnDamaged(Vec2 point, float damage);

    double _lastSpawnParticleTime = 0;
    int _spawnedCount = 0;
};

}  // namespace plonx
