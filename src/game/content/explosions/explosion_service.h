#pragma once

#include <array>
#include <deque>
#include <unordered_set>

#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "game/content/explosions/explosion_data.h"

namespace plonx {

class BaseComponentsKeeper;
class CameraShakeService;

/// Performs a location's explosions, one at a time: each pushes, hurts and heats what is in its reach, and then shakes
/// the camera. The work of a large one is spread over several frames.
class ExplosionService final : public Component, public IExplosionService {
public:
    /// Colliders treated in one frame, over all explosions.
    static constexpr int MaxIterationsPerFrame = 20;

    void RequestExplosion(ExplosionData explosion) override;

private:
    static constexpr std::size_t MaxColliders = 300;

    void Construct(Container& container) override;
    void Update() override { _iterationsInFrame = 0; }

    Task<> PerformQueued();
    void Strike(Body& body, const ExplosionData& explosion);
    void Heat(BaseComponentsKeeper& keeper, const ExplosionData& explosion);
    void Hurt(BaseComponentsKeeper& keeper, const ExplosionData& explosion, float rootShare);

    CameraShakeService* _cameraShakeService = nullptr;
    std::deque<ExplosionData> _queue;
    bool _isPerforming = false;
    int _iterationsInFrame = 0;
    std::array<Ref<Collider>, MaxColliders> _colliders;
    // What the current explosion has already reached.
    std::unordered_set<Ref<Component>> _damaged;
    std::unordered_set<Ref<Component>> _heated;
};

}  // namespace plonx
