#include "game/locations/weather/environment_weather_service.h"

namespace plonx {

namespace {

/// In degrees each second.
constexpr float DriftRate = 1;
constexpr float FastCoolingRate = 10;

}  // namespace

void EnvironmentWeatherService::Initialize(WeatherData weatherData) {
    _weatherData = weatherData;
    IsPrecipitation = false;
}

float EnvironmentWeatherService::LocationTemperature() const {
    return Clamp(_weatherData.EnvironmentTemperature, WeatherData::MinTemperature, WeatherData::MaxTemperature);
}

float EnvironmentWeatherService::CalculateEnvironmentTemperatureChange(float temperature) const {
    const float target = LocationTemperature();
    const float rate = IsPrecipitation && temperature >= target ? FastCoolingRate : DriftRate;
    return MoveTowards(temperature, target, rate * Time::Delta());
}

}  // namespace plonx
