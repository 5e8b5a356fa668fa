/*
 * Gives a scene its wind, rain, snow and global light. BuildLocationWeather wraps the build
 * functions in templates and hands them, with the ranges of their strength, to an installer that
 * works on the scene's services. Rain and snow each consist of a far and a near particle system;
 * both kinds go through AddFall, which sets what they share and enters each system in its group.
 */
#include "authored/locations/weather.h"

#include "authored/locations/scenery.h"
#include "authored/locations/terrain.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/effectors/area_effector.h"
#include "engine/render/lights/light.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/app/installers/location_installers.h"
#include "game/common/game_object_physics_layer.h"
#include "game/input_ui/touch/scenery_tags.h"
#include "game/locations/camera/view_anchor.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/wind.h"

namespace plonx {

namespace {

/// At full force a crate slides along the ground.
constexpr WindData WindRange{.MinForce = 0, .MaxForce = 80, .MinDirection = 0, .MaxDirection = 360};

/// Rain and snow fill the view and not the world, so they cost the same at every zoom. This is half their view's
/// height.
constexpr float ViewHalfHeight = 3;
/// They are born all over the view and beyond it, so that no wind can blow it empty.
constexpr Vec2 SkyArea{18, 10};
// A limit for each system by itself. The densest, FarDrops, emits 1500 a second for 0.7 seconds
// each, so about 1050 are alive at its set rate.
constexpr int MostParticles = 2500;

// A trigger as large as the sandbox, so objects move through it freely while the effector can act
// on them. No force is set here; the range is given to the installer as WindData.
void BuildWind(Node& root) {
    root.SetTag(tags::Wind);
    root.SetLayer(GameObjectPhysicsLayer::Water);
    auto& area = root.AddComponent<BoxCollider>();
    area.SetSize(SandboxSize);
    area.SetTrigger(true);
    root.AddComponent<AreaEffector>();
}

ParticleSystem& AddFall(VFXGroup& group, std::string name, const Color& color) {
    // Runs once for each system of a group, so the component is ensured and not added, and the
    // group's node keeps a single anchor.
    group.GetNode().EnsureComponent<ViewAnchor>().HalfHeight = ViewHalfHeight;
    auto& fall = group.GetNode().AddChild(std::move(name)).AddComponent<ParticleSystem>();
    fall.Loop = true;
    // Starts as if it had been falling for a while, so the sky is not empty at first.
    fall.Prewarm = true;
    // The particles move along with the view and do not stay behind when the camera moves.
    fall.WorldSpace = false;
    fall.MaxParticles = MostParticles;
    fall.Area = SkyArea;
    fall.StartColor = color;
    const Color unseen = colors::White.WithAlpha(0);
    // Particles are born and die in plain sight, so they fade in over the first 15 percent of
    // their life and out over the last 20. The white keys change only the opacity and leave the
    // start colour alone.
    fall.ColorOverLife = {{{0, unseen}, {0.15f, colors::White}, {0.8f, colors::White}, {1, unseen}}};
    fall.SortingLayer = SortingLayer::Background;
    fall.SortingOrder = scenery_order::Weather;
    group.Elements.emplace_back(fall);
    return fall;
}

void AddDrops(RainVFX& rain, std::string name, float rate, float size, float speed, const Color& color) {
    ParticleSystem& drops = AddFall(rain, std::move(name), color);
    drops.Rate = rate;
    drops.Direction = -92;
    drops.Spread = 2;
    // Varies by 15 percent either way, so a speed of 5 gives 4.25 to 5.75 and the drops do not
    // fall in step.
    drops.Speed = {speed * 0.85f, speed * 1.15f};
    drops.Lifetime = 0.7f;
    drops.Size = size;
    drops.Stretch = 0.04f;
}

void AddFlakes(SnowVFX& snow, std::string name, float rate, RandomRange size, float speed, float opacity) {
    ParticleSystem& flakes = AddFall(snow, std::move(name), colors::White.WithAlpha(opacity));
    flakes.Rate = rate;
    flakes.Direction = -97;
    // Far wider than the 2 of the rain, so the flakes drift apart where the drops fall almost in
    // parallel.
    flakes.Spread = 50;
    flakes.Speed = {speed * 0.7f, speed * 1.3f};
    flakes.Lifetime = {2, 3};
    flakes.Size = size;
}

void BuildRain(Node& root) {
    auto& rain = root.AddComponent<RainVFX>();
    // One kind shows against a bright sky, the other against a dark one.
    AddDrops(rain, "FarDrops", 1500, 0.018f, 5, Color::FromHex(0x4C78BE).WithAlpha(0.6f));
    AddDrops(rain, "NearDrops", 600, 0.03f, 8, Color::FromHex(0xE4F2FF).WithAlpha(0.85f));
}

void BuildSnow(Node& root) {
    auto& snow = root.AddComponent<SnowVFX>();
    // The far flakes are smaller, slower, fainter and more numerous than the near ones, which
    // gives the snowfall depth.
    AddFlakes(snow, "FarFlakes", 260, {0.025f, 0.045f}, 0.45f, 0.8f);
    AddFlakes(snow, "NearFlakes", 80, {0.06f, 0.1f}, 0.8f, 0.95f);
}

}  // namespace

void BuildLocationWeather(Scene& scene) {
    // Rain and snow start from the same range, but each gets a data object of its own.
    constexpr IPrecipitationData Density{.MinIntensity = 0.1f, .MaxIntensity = 2};
    EnvironmentConditionsInstaller{
        ._container = scene.AddRoot("Weather"),
        ._windPrefab = MakeTemplate("Wind", BuildWind),
        ._windData = std::make_shared<WindData>(WindRange),
        ._rainPrefab = MakeTemplate("Rain", BuildRain),
        ._rainData = std::make_shared<RainData>(Density),
        ._snowPrefab = MakeTemplate("Snow", BuildSnow),
        ._snowData = std::make_shared<SnowData>(Density),
    }
        .Install(scene.Services());

    Node& light = scene.AddRoot("Light");
    auto& lightService = light.AddComponent<EnvironmentLocationLightService>();
    // Set before the service is handed to its installer, so the light is in place by the time the
    // service is bound.
    lightService._globalLight = light.AddComponent<GlobalLight>();
    LocationParamsServicesInstaller{lightService}.Install(scene.Services());
}

}  // namespace plonx
