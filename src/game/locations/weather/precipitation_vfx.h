#pragma once

#include <vector>

#include "game/common/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace plonx {

/// What shows rain or snow.
class IPrecipitationVFX {
public:
    virtual ~IPrecipitationVFX() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// 1 is as authored.
    virtual void SetIntensity(float multiplier) = 0;
};

/// Particle systems that play and stop together, along with their node.
class VFXGroup : public Component {
public:
    std::vector<Ref<ParticleSystem>> Elements;

    virtual void Play();
    virtual void Stop();
};

/// Falling drops, whose density and drift can be changed.
class RainVFX : public VFXGroup, public IPrecipitationVFX {
public:
    void Play() override { VFXGroup::Play(); }
    void Stop() override { VFXGroup::Stop(); }
    void SetIntensity(float multiplier) override;
    /// Accelerates the particles towards an angle in degrees.
    void SetForce(float force, float angle);

private:
    std::vector<float> _defaultRates;
};

class SnowVFX final : public RainVFX {};

}  // namespace plonx
