#include "game/locations/weather/environment_weather_service.h"

namespace plonx {

void EnvironmentWeatherService::Initialize(WeatherData weatherData) {
    _weatherData = weatherData;
    IsPrecipitation = false;
}

}  // namespace plonx
