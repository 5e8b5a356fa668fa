#pragma once

#include "game/common/prelude.h"

namespace engine {
class GlobalLight;
}

namespace plonx {

/// The colour and brightness of the light that falls on the whole location.
class EnvironmentLocationLightService final : public Component {
public:
    /// The light's intensity at a brightness of 0 and of 1.
    static constexpr float MinLight = 0.3f;
    static constexpr float MaxLight = 1.4f;

    Ref<GlobalLight> _globalLight;

    /// Also raised once at the start.
    Event<> OnLightParamsUpdated;

    Color LightColor() const { return _lightColor; }
    void SetLightColor(Color color);
    /// The brightness as it was last given. The light itself goes no further than 0 and 1.
    float LightIntensity() const { return _lightIntensity; }
    void SetLightIntensity(float value);

private:
    void Awake() override;
    void Start() override { OnLightParamsUpdated.Fire(); }

    Color _lightColor;
    float _lightIntensity = 0;
};

}  // namespace plonx
