/*
 * Switches on the wind, rain and snow, either from a location's authored presets or from random
 * draws. Both ways end in the same step, which enables one kind and then sets its strength.
 * Authored strengths are passed on as they are, with no clamping here.
 */
#include "game/locations/weather/environment_conditions_builder.h"

#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/wind.h"

namespace plonx {

void EnvironmentConditionsBuilder::Build(const PreloadedEnvironmentConditions& conditions) {
    for (const EnvironmentConditionsPreset& preset : conditions.Presets) {
        Apply(preset);
    }
}

void EnvironmentConditionsBuilder::RandomWeather() {
    constexpr float LeastIntensity = 0.1f;
    std::vector<PrecipitationType> chosen;
    for (const auto type : {PrecipitationType::Wind, PrecipitationType::Rain, PrecipitationType::Snow}) {
        // Draws 0 or 1, so all three kinds are left out in one case of eight, and the weather then
        // stays as it was.
        if (Random::Range(0, 2) == 1) {
            chosen.push_back(type);
        }
    }
    for (const PrecipitationType type : chosen) {
        Apply({type, Random::Range(LeastIntensity, 1.0f)});
    }
}

void EnvironmentConditionsBuilder::Apply(const EnvironmentConditionsPreset& preset) {
    // For the wind the intensity is its force. When a kind is listed twice, the later preset's
    // intensity is the last one set.
    switch (preset.Type) {
        case PrecipitationType::Wind:
            _wind.Enable();
            _wind.ChangeForce(preset.Intensity);
            break;
        case PrecipitationType::Rain:
            _rain.Enable();
            _rain.ChangeIntensity(preset.Intensity);
            break;
        case PrecipitationType::Snow:
            _snow.Enable();
            _snow.ChangeIntensity(preset.Intensity);
            break;
    }
}

}  // namespace plonx
