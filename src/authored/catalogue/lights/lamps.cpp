/*
 * Builds the desk lamp, lantern, torch and candle, and the template of a glow that can be added to
 * an object. A lamp is a body with a FlashLight or CandleLight, which holds a point light on a
 * child node and a sprite. The sprite is either the whole picture, swapped for an unlit one, or a
 * separate flame drawn over it. The body and the object's own sprite must be there before the
 * light is wired, since the helpers fetch them.
 */
#include "authored/catalogue/lights/lamps.h"

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/effects/emitters.h"
#include "authored/catalogue/equipment/handling.h"
#include "engine/physics/colliders/circle_collider.h"
#include "game/content/lights/candle_light.h"
#include "game/content/lights/glow_light.h"
#include "game/objects/temperature/trigger_zone_temperature_changer.h"

namespace plonx {

namespace {

constexpr Color Warm = Color::FromHex(0xFFDF9E);

struct Beam {
    Vec2 Place;
    float Reach;
    /// In degrees.
    float Direction = 0;
    float Width = 360;
};

// The direction turns the child node and not the object, so the light keeps its aim relative to
// the lamp. Full strength covers 15 per cent of the reach: a reach of 4 gives an inner radius of
// 0.6.
PointLight& AddLight(const ObjectBuilder& object, const Beam& beam) {
    const ObjectBuilder bulb = object.Child("Light", object.At(beam.Place));
    bulb.GetNode().SetLocalRotation(beam.Direction);
    auto& light = bulb.Add<PointLight>();
    light.Color = Warm;
    light.Intensity = 0.75f;
    light.InnerRadius = beam.Reach * 0.15f;
    light.OuterRadius = beam.Reach;
    light.Angle = beam.Width;
    return light;
}

/// A lamp whose whole picture changes.
void Shines(const ObjectBuilder& object, const Beam& beam, std::string_view unlitPicture) {
    auto& lamp = object.Add<FlashLight>();
    lamp._ligh = AddLight(object, beam);
    lamp._spriteRenderer = object.Get<SpriteRenderer>();
    // The lit picture is whatever the object shows now, so the sheet must use the lit one, and the
    // renderer has to be set a line earlier.
    lamp._activeSprite = lamp._spriteRenderer->Sprite();
    lamp._inActiveSprite = Sprite::Load(unlitPicture);
}

/// Makes a second picture, which the dark does not dim, the lamp's one sprite.
void ShowWhileLit(FlashLight& lamp, const ObjectBuilder& flame, SpritePtr picture) {
    lamp._isOneSprite = true;
    lamp._spriteRenderer = flame.Sprite(std::move(picture), 1);
    lamp._spriteRenderer->Material = Material::Unlit();
}

ParticleSystem& AddWisp(Node& wick) {
    ParticleSystem& smoke = AddEmitter(wick, "Smoke", "effects/smoke_puff", {});
    smoke.PlayOnEnable = true;
    smoke.Duration = 2.5f;
    smoke.Rate = 9;
    smoke.Speed = {0, 0.03f};
    smoke.Force = {0, 0.3f};
    smoke.Lifetime = {0.8f, 1.2f};
    smoke.Size = {0.03f, 0.05f};
    smoke.SizeOverLife = {{0, 0.3f}, {1, 1}};
    smoke.ColorOverLife = ColorGradient::FadeOut(0.2f);
    smoke.GetNode().SetActive(false);
    return smoke;
}

// The light starts disabled and is handed to GlowLight, so adding the glow does not by itself
// light the object.
void BuildGlow(Node& root) {
    auto& light = root.AddComponent<PolygonLight>();
    light.Intensity = 0.7f;
    light.SetEnabled(false);
    root.AddComponent<GlowLight>()._glowLight = light;
}

}  // namespace

void BuildDeskLamp(ObjectBuilder& lamp) {
    lamp.Body(materials::Plastic);
    lamp.Box({{0.03f, 0}, {0.66f, 0.15f}});
    // The outline bends inward at (0.18, 0.5), the lamp's elbow. A plain hull round these points
    // would fill that hollow.
    lamp.Polygon({{0.05f, 0.5f}, {0.25f, 0.14f}, {0.35f, 0.14f}, {0.18f, 0.5f}, {0.45f, 0.8f}, {0.38f, 0.85f}});
    lamp.Circle({0.66f, 0.76f}, 0.24f);
    HasHealth(lamp, 30, toughness::Hard);
    Breaks(lamp, wreckage::Glints);
    Burns(lamp, fuels::Plastic);
    // A width of 110 about -55 lights from 0 down to -110, that is, from level to steeply
    // downward.
    Shines(lamp, {.Place = {0.7f, 0.7f}, .Reach = 2, .Direction = -55, .Width = 110}, "interior/desk_lamp_off");
}

void BuildLantern(ObjectBuilder& lantern) {
    // The light and the glow picture share this point, so they stay together if it is moved.
    constexpr Vec2 Middle{0.5f, 0.42f};
    lantern.HullBody(materials::Glass.WithDensity(600));
    HasHealth(lantern, 25, toughness::Brittle);
    Breaks(lantern, wreckage::Glints);
    Conducts(lantern);
    auto& lamp = lantern.Add<FlashLight>();
    lamp._ligh = AddLight(lantern, {.Place = Middle, .Reach = 1.9f});
    ShowWhileLit(lamp, lantern.Child("Flame", lantern.At(Middle)), Sprite::Load("interior/lantern_glow"));
}

void BuildTorch(ObjectBuilder& torch) {
    torch.HullBody(materials::Plastic.WithDensity(700));
    HasHealth(torch, 40, toughness::Hard);
    Breaks(torch, wreckage::Sparks);
    Burns(torch, fuels::Plastic);
    Shines(torch, {.Place = {0.85f, 0.5f}, .Reach = 4, .Width = 45}, "machinery/torch_off");
    IsHeldToPoint(torch, {0.25f, 0.5f});
}

void BuildCandle(ObjectBuilder& candle) {
    constexpr float FlameRadius = 0.02f;
    constexpr float HeatRadius = 0.12f;
    candle.Body(materials::Plastic.WithDensity(900));
    candle.Box({{0, 0}, {1, 0.2f}});
    candle.Box({{0.26f, 0.2f}, {0.74f, 0.87f}});
    HasHealth(candle, 15, toughness::Soft);
    Breaks(candle, wreckage::Stuffing);
    Conducts(candle);

    const ObjectBuilder wick = candle.Child("Wick", candle.At({0.5f, 0.92f}));
    auto& zone = wick.Add<CircleCollider>();
    zone.SetRadius(FlameRadius);
    // The small circle spans 0.02 to 0.06 above the wick, clear of the wax.
    zone.SetOffset({0, FlameRadius * 2});
    zone.SetTrigger(true);

    // Raised by its own radius, the heat circle just touches the wick and reaches 0.24 above it,
    // so the warmth lies over the flame and not around the candle's body.
    const ObjectBuilder heat = wick.Child("HeatZone", {0, HeatRadius});
    heat.Add<CircleCollider>().SetRadius(HeatRadius);
    heat.Get<CircleCollider>().SetTrigger(true);
    auto& changer = heat.Add<TriggerZoneTemperatureChanger>();
    changer._targetTemperature = 400;
    changer._temperatureChangeSpeed = 70;
    changer._dontIgniteYourSelf = true;

    auto& light = wick.Add<CandleLight>();
    const ObjectBuilder flame = wick.Child("Flame");
    // The pivot at the bottom of the picture makes the flame rise from the wick; with a centred
    // one, half of it would hang below.
    ShowWhileLit(light, flame, Sprite::Load("effects/flame", {.Pivot = {0.5f, 0}, .PixelsPerUnit = 900}));
    light._ligh = AddLight(candle, {.Place = {0.5f, 1.1f}, .Reach = 1.2f});
    light._rb = candle.Get<Body>();
    light._spriteRendererTransform = flame.GetNode();
    light._smokeParticleSystem = AddWisp(wick.GetNode());
    light._triggerCollider = zone;
    light._temperatureChanger = changer;
}

TemplatePtr GlowLightPrefab() {
    return Once([] { return MakeTemplate("GlowLight", BuildGlow); });
}

}  // namespace plonx
