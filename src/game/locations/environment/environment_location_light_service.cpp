/*
 * Keeps the location's colour and brightness in step with the global light, and converts
 * brightness between a scale of 0 to 1 and the light's own intensity.
 */
#include "game/locations/environment/environment_location_light_service.h"

#include "engine/render/lights/light.h"

namespace plonx {

void EnvironmentLocationLightService::Awake() {
    _lightColor = _globalLight->Color;
    // An authored intensity of 0.85 reads back as 0.5, which is (0.85 - 0.3) / 1.1.
    _lightIntensity = InverseLerp(MinLight, MaxLight, _globalLight->Intensity);
}

void EnvironmentLocationLightService::SetLightColor(Color color) {
    _lightColor = color;
    _globalLight->Color = color;
    OnLightParamsUpdated.Fire();
}

void EnvironmentLocationLightService::SetLightIntensity(float value) {
    _lightIntensity = value;
    _globalLight->Intensity = Lerp(MinLight, MaxLight, value);
    OnLightParamsUpdated.Fire();
}

}  // namespace plonx
