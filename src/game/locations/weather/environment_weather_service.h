#pragma once

#include "game/locations/data/location_data.h"

namespace plonx {

/// The temperature of the location, which that of every object drifts towards.
class EnvironmentWeatherService {
public:
    /// Makes hot things cool ten times as fast. Despite the name, it follows the wind's switch.
    bool IsPrecipitation = false;

    void Initialize(WeatherData weatherData);
    float LocationTemperature() const;
    /// What a temperature becomes in this frame's game time.
    float CalculateEnvironmentTemperatureChange(float temperature) const;

private:
    WeatherData _weatherData;
};

}  // namespace plonx
