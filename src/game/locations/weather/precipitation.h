#pragma once

#include <memory>

#include "game/locations/weather/precipitation_vfx.h"

namespace plonx {

class EnvironmentWeatherService;
class Wind;

/// The range of a rain or a snow.
struct IPrecipitationData {
    /// Multiples of the effect's authored density, at an intensity of 0 and of 1.
    float MinIntensity = 0;
    float MaxIntensity = 1;
};

struct RainData : IPrecipitationData {
    /// The share of the wind's force that the drops feel.
    float WindInfluenceStaticMultiplier = 0.1f;
};

struct SnowData : IPrecipitationData {
    float WindInfluenceStaticMultiplier = 0.05f;
};

/// Something that falls from the sky.
class Precipitation : public Object {
public:
    /// Shows the effect as dense as it last was: as authored, until the first `ChangeIntensity`.
    void Enable();
    void Disable();
    /// From 0 to 1; anything else throws `std::invalid_argument` and changes nothing.
    void ChangeIntensity(float multiplier);

    bool IsEnabled() const { return _isEnabled; }
    float IntensityMultiplier() const { return _intensityMultiplier; }
    float WindInfluenceMultiplier() const { return _windInfluenceMultiplier; }

protected:
    virtual IPrecipitationVFX& VFX() const = 0;
    virtual const IPrecipitationData& Data() const = 0;
    virtual void UpdateWindInfluence(float windForce, float windAngle) = 0;

    float _windInfluenceMultiplier = 1;

private:
    float _intensityMultiplier = 0.1f;
    bool _isEnabled = false;
};

/// A precipitation that drifts with the scene's wind.
class WindInfluencedPrecipitation : public Precipitation {
public:
    void ChangeWindInfluence(float windInfluence);

protected:
    WindInfluencedPrecipitation(Ref<RainVFX> effect, plonx::Wind& wind);

    IPrecipitationVFX& VFX() const override { return *_effect; }
    /// Gives the particles their share of a force, or none while the wind is off.
    void Drift(float force, float angle) const;

    plonx::Wind& Wind;

private:
    void FollowWind();

    Ref<RainVFX> _effect;
};

class Rain final : public WindInfluencedPrecipitation {
public:
    Rain(Ref<RainVFX> effect, std::shared_ptr<const RainData> data, plonx::Wind& wind);

private:
    const IPrecipitationData& Data() const override { return *_data; }
    void UpdateWindInfluence(float windForce, float windAngle) override;

    std::shared_ptr<const RainData> _data;
};

/// Also tells the weather service whether the wind blows.
class Snow final : public WindInfluencedPrecipitation {
public:
    Snow(Ref<SnowVFX> effect, std::shared_ptr<const SnowData> data, plonx::Wind& wind,
         EnvironmentWeatherService& weatherService);

private:
    const IPrecipitationData& Data() const override { return *_data; }
    void UpdateWindInfluence(float windForce, float windAngle) override;

    std::shared_ptr<const SnowData> _data;
    EnvironmentWeatherService& _weatherService;
};

}  // namespace plonx
