/*
 * Tests the wind, rain and snow services, the rain effect, the cooling of objects and the ambient
 * light. Values are set through the services and read back from them or from what they drive, such
 * as particle rates and temperatures.
 */
#include <set>

#include "engine/render/lights/light.h"
#include "engine/render/particles/particle_system.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/weather/environment_conditions_builder.h"
#include "game/locations/weather/environment_weather_service.h"
#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/wind.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

class Weather : public LocationTest {
protected:
    static ParticleSystem& Drops() { return *Find<RainVFX>().Elements.front(); }
};

TEST_F(Weather, AValueOutOfRangeIsRefusedAndChangesNothing) {
    auto& wind = Service<Wind>();
    auto& rain = Service<Rain>();
    wind.ChangeForce(0.5f);
    wind.ChangeDirection(360);
    rain.ChangeIntensity(1);
    // NaN compares false with both limits, so a check for "below or above the range" would let it
    // through. Times 360, the other two become -3.6 and 363.6 degrees.
    for (const float value : {-0.01f, 1.01f, NAN}) {
        EXPECT_THROW(wind.ChangeForce(value), std::invalid_argument);
        EXPECT_THROW(wind.ChangeDirection(value * 360), std::invalid_argument);
        EXPECT_THROW(rain.ChangeIntensity(value), std::invalid_argument);
    }
    EXPECT_EQ(wind.RelativeForce(), 0.5f);
    EXPECT_EQ(wind.Angle(), 360);
    EXPECT_EQ(rain.IntensityMultiplier(), 1);
}

TEST_F(Weather, IntensityScalesTheAuthoredRateAndNeverSlowsTheFall) {
    const float authored = Drops().Rate;
    Find<RainVFX>().SetIntensity(0);
    EXPECT_EQ(Drops().Rate, 0);
    // The speed has a floor of 1: at intensity 0 no new drops come, but those already in the air
    // keep their pace.
    EXPECT_EQ(Drops().SimulationSpeed, 1);
    Find<RainVFX>().SetIntensity(2);
    EXPECT_EQ(Drops().Rate, 2 * authored);
    EXPECT_EQ(Drops().SimulationSpeed, 2);
}

TEST_F(Weather, OnlyTheWindSpeedsCoolingAndNothingSpeedsWarming) {
    auto& heat = Spawn("anvil", {0, 0.2f}).GetNode().RequireComponent<ObjectTemperatureController>();
    const auto changeInASecond = [&](float from) {
        heat.SetTemperature(from);
        Game.Wait(1);
        return heat.Temperature() - from;
    };
    Service<Rain>().Enable();
    EXPECT_NEAR(changeInASecond(300), -1, 0.05f);
    Service<Wind>().Enable();
    EXPECT_NEAR(changeInASecond(300), -10, 0.2f);
    // Cooling has to stop at 20; a full second at 10 degrees a second would carry the anvil down
    // to 12.
    EXPECT_NEAR(changeInASecond(22), -2, 0.01f);
    EXPECT_NEAR(changeInASecond(-10), 1, 0.05f);

    Service<EnvironmentWeatherService>().Initialize({150});
    EXPECT_EQ(Service<EnvironmentWeatherService>().LocationTemperature(), 100);
}

TEST_F(Weather, RandomWeatherComesInEveryMixAndIsNeverFaint) {
    auto& wind = Service<Wind>();
    auto& rain = Service<Rain>();
    auto& snow = Service<Snow>();
    for (auto* effect : Scenes::FindComponents<RainVFX>(Inactive::Include)) {
        effect->Elements.clear();
    }
    std::set<std::array<bool, 3>> mixes;
    for (int i = 0; i < 80; ++i) {
        // All three are switched off before each draw, so a mix shows that draw alone. If the 8
        // mixes are equally likely, the chance that 80 draws miss one is about 8 * (7/8)^80, or
        // 0.0002.
        wind.Disable();
        rain.Disable();
        snow.Disable();
        Service<EnvironmentConditionsBuilder>().RandomWeather();
        mixes.insert({wind.IsEnabled(), rain.IsEnabled(), snow.IsEnabled()});
        EXPECT_GE(std::min(rain.IntensityMultiplier(), snow.IntensityMultiplier()), 0.1f);
    }
    EXPECT_EQ(mixes.size(), 8);
}

TEST_F(Weather, BrightnessIsKeptAsGivenButTheLightStaysInRange) {
    auto& light = Service<EnvironmentLocationLightService>();
    EXPECT_NEAR(light.LightIntensity(), 0.7f / 1.1f, 1e-5f);
    light.SetLightColor(colors::Red);
    // The figures fit 0.3 + 1.1 * brightness, held between 0.3 and 1.4: 0.5 gives 0.85, while 2
    // and -1 land on the limits. The starting brightness of 0.7 / 1.1 gives exactly 1. With pure
    // red the intensity shows in the R channel alone.
    for (const auto [brightness, intensity] : {std::pair(2.0f, 1.4f), {0.5f, 0.85f}, {-1.0f, 0.3f}}) {
        light.SetLightIntensity(brightness);
        EXPECT_EQ(light.LightIntensity(), brightness);
        EXPECT_NEAR(Light::Ambient().R, intensity, 1e-5f);
        EXPECT_EQ(Light::Ambient().G, 0);
    }
}

}  // namespace
}  // namespace plonx
