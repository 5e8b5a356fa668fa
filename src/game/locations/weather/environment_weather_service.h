#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "game/locations/data/location_data.h"

namespace plonx {

class ObjectTemperatureController;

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

    /// Counts the changes of the location's temperature, from 1.
    std::uint32_t Changes() const { return _changes; }
    /// Wakes the update of a heat part, which rests while its temperature is the location's, at the next change.
    void WakeOnChange(ObjectTemperatureController& resting);

private:
    /// In degrees each second.
    static constexpr float DriftRate = 1;
    static constexpr float FastCoolingRate = 10;

    WeatherData _weatherData;
    std::uint32_t _changes = 1;
    std::vector<Ref<ObjectTemperatureController>> _resting;
};

}  // namespace plonx
