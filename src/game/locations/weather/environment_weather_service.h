#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/locations/data/location_data.h"

namespace plonx {

/// The temperature of the location, which that of every object drifts towards.
class EnvironmentWeatherService {
public:
    /// Makes hot things cool ten times as fast. Despite the name, it follows the wind's switch.
    bool IsPrecipitation = false;

    void Initialize(WeatherData weatherData);
    float LocationTemperature() const {
        return Clamp(_weatherData.EnvironmentTemperature, WeatherData::MinTemperature, WeatherData::MaxTemperature);
    }
    /// What a temperature becomes in this frame's game time. Inline, since every heat part asks it in every frame.
    float CalculateEnvironmentTemperatureChange(float temperature) const {
        const float target = LocationTemperature();
        const float rate = IsPrecipitation && temperature >= target ? FastCoolingRate : DriftRate;
        return MoveTowards(temperature, target, rate * Time::Delta());
    }

private:
    /// In degrees each second.
    static constexpr float DriftRate = 1;
    static constexpr float FastCoolingRate = 10;

    WeatherData _weatherData;
};

}  // namespace plonx
