#pragma once

#include <span>

#include "game/common/prelude.h"

namespace engine {
struct Particle;
class ParticleSystem;
}  // namespace engine

namespace plonx {

class LiquidShapeController;

/// Makes the particles of a system ripple a liquid as they leap out of it and fall back.
class LavaBallParticle final : public Component {
public:
    Ref<LiquidShapeController> _shapeController;
    Ref<ParticleSystem> _particle;
    /// The push on each spring that a particle passes.
    float _lavaSpringVelocity = 10;

private:
    void Awake() override;
    void Ripple(std::span<const Particle> entering);
};

}  // namespace plonx
