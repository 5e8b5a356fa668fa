#include "game/locations/weather/environment_weather_service.h"

#include <utility>

#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

void EnvironmentWeatherService::Initialize(WeatherData weatherData) {
    _weatherData = weatherData;
    IsPrecipitation = false;
    ++_changes;
    for (const Ref<ObjectTemperatureController>& resting : std::exchange(_resting, {})) {
        if (ObjectTemperatureController* part = resting.Get()) {
            part->WakeFromRest();
        }
    }
}

void EnvironmentWeatherService::WakeOnChange(ObjectTemperatureController& resting) {
    // Those that have gone are swept only when the list would grow, as they come and go without a change.
    if (_resting.size() == _resting.capacity()) {
        std::erase_if(_resting, [](const Ref<ObjectTemperatureController>& entry) { return !entry; });
        _resting.reserve(2 * _resting.size() + 16);
    }
    _resting.emplace_back(&resting);
}

}  // namespace plonx
