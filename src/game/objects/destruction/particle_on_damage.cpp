#include "game/objects/destruction/particle_on_damage.h"

#include "engine/core/time.h"
#include "engine/render/particles/particle_system.h"
#include "game/objects/health/object_health_controller.h"

namespace plonx {

namespace {

/// Keeps the particles clear of the surface that was hit.
constexpr float Clearance = 0.05f;

}  // namespace

void ParticleOnDamage::Start() {
    Ref(FindSibling<ObjectHealthController>())->OnDamaged.Subscribe(this, &ParticleOnDamage::OnDamaged);
}

void ParticleOnDamage::OnDamaged(Vec2 point, float /*damage*/) {
    if (Time::UnscaledNow() <= _lastSpawnParticleTime + _spawnParticlesInterval || _spawnedCount > _maxParticlesCount) {
        return;
    }
    // An explosion hits the whole object, and names the world's origin for want of a point.
    if (point == Vec2(0)) {
        point = GetNode().Position();
    }
    const Vec2 outwards = Normalized(point - GetNode().Position());
    Node& effect = Instantiate(_particleEffectPrefab, GetNode());
    effect.SetPose(point + outwards * Clearance, SignedAngle({0, 1}, outwards));
    effect.SetActive(true);
    effect.RequireComponent<ParticleSystem>().Play();
    ++_spawnedCount;
    _lastSpawnParticleTime = Time::UnscaledNow();
}

}  // namespace plonx
