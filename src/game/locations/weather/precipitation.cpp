/*
 * Turns an intensity into particle density and the wind into particle drift. A change of the
 * wind's status, force or angle leads to `FollowWind`, which rereads the whole wind and passes it
 * to the subclass. Rain and snow scale the force by their static multiplier and hand it to
 * `Drift`, which applies the adjustable one and writes to the effect.
 */
#include "game/locations/weather/precipitation.h"

#include "game/locations/weather/environment_weather_service.h"
#include "game/locations/weather/value_range.h"
#include "game/locations/weather/wind.h"

namespace plonx {

void Precipitation::Enable() {
    VFX().Play();
    _isEnabled = true;
}

void Precipitation::Disable() {
    VFX().Stop();
    _isEnabled = false;
}

void Precipitation::ChangeIntensity(float multiplier) {
    if (!IsWithin(multiplier, 0, 1)) {
        throw std::invalid_argument("Multiplier must be in 0-1 range");
    }
    _intensityMultiplier = multiplier;
    // Bounds of 0.5 and 2.5, for example, turn a multiplier of 0.25 into 1, the authored density.
    VFX().SetIntensity(Lerp(Data().MinIntensity, Data().MaxIntensity, multiplier));
}

WindInfluencedPrecipitation::WindInfluencedPrecipitation(Ref<RainVFX> effect, plonx::Wind& wind)
    : Wind(wind), _effect(effect) {
    // Only subscribes: `UpdateWindInfluence` is still pure virtual during this constructor, so the
    // first drift waits for a wind event or for `ChangeWindInfluence`.
    wind.StatusChanged.Subscribe(this, &WindInfluencedPrecipitation::FollowWind);
    wind.ForceChanged.Subscribe(this, &WindInfluencedPrecipitation::FollowWind);
    wind.AngleChanged.Subscribe(this, &WindInfluencedPrecipitation::FollowWind);
}

void WindInfluencedPrecipitation::ChangeWindInfluence(float windInfluence) {
    _windInfluenceMultiplier = windInfluence;
    FollowWind();
}

void WindInfluencedPrecipitation::FollowWind() {
    UpdateWindInfluence(Wind.Force(), Wind.Angle());
}

void WindInfluencedPrecipitation::Drift(float force, float angle) const {
    // While the wind is off, 0 is written rather than nothing, or the particles would keep their
    // last force.
    _effect->SetForce(Wind.IsEnabled() ? _windInfluenceMultiplier * force : 0, angle);
}

Rain::Rain(Ref<RainVFX> effect, std::shared_ptr<const RainData> data, plonx::Wind& wind)
    : WindInfluencedPrecipitation(effect, wind), _data(std::move(data)) {}

void Rain::UpdateWindInfluence(float windForce, float windAngle) {
    Drift(_data->WindInfluenceStaticMultiplier * windForce, windAngle);
}

Snow::Snow(Ref<SnowVFX> effect, std::shared_ptr<const SnowData> data, plonx::Wind& wind,
           EnvironmentWeatherService& weatherService)
    : WindInfluencedPrecipitation(effect, wind), _data(std::move(data)), _weatherService(weatherService) {}

void Snow::UpdateWindInfluence(float windForce, float windAngle) {
    Drift(_data->WindInfluenceStaticMultiplier * windForce, windAngle);
    _weatherService.IsPrecipitation = Wind.IsEnabled();
}

}  // namespace plonx
