#pragma once

#include <vector>

#include "game/common/prelude.h"

namespace plonx {

class Rain;
class Snow;
class Wind;

enum class PrecipitationType { Wind = 1, Rain = 2, Snow = 3 };

/// One kind of weather, switched on.
struct EnvironmentConditionsPreset {
    PrecipitationType Type = PrecipitationType::Wind;
    /// From 0 to 1.
    float Intensity = 0;
};

/// On the root of an environment: the weather that the location starts with.
class PreloadedEnvironmentConditions final : public Component {
public:
    std::vector<EnvironmentConditionsPreset> Presets;
};

/// Switches weather on, as authored or at random. It never switches any off.
class EnvironmentConditionsBuilder {
public:
    EnvironmentConditionsBuilder(Wind& wind, Rain& rain, Snow& snow) : _wind(wind), _rain(rain), _snow(snow) {}

    void Build(const PreloadedEnvironmentConditions& conditions);
    /// Each of the three has an even chance.
    void RandomWeather();

private:
    void Apply(const EnvironmentConditionsPreset& preset);

    Wind& _wind;
    Rain& _rain;
    Snow& _snow;
};

}  // namespace plonx
