#include "authored/catalogue/weapons/syringes.h"

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/effects/emitters.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/joints/slider_joint.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/ragdolls/equipment/weapon_input_controller.h"
#include "game/ragdolls/syringes/potion_controller.h"
#include "game/ragdolls/syringes/syringe_controller.h"

namespace plonx {
namespace {

/// In pixels of the barrel's picture: the end of its inside, where the plunger stops.
constexpr float BarrelWidth = 208;
constexpr float InsideEnd = 138;
/// How far the plunger travels from full to empty, in units.
constexpr float Travel = 0.28f;
/// Where the needle ends, from the end of the inside.
constexpr float NeedleTip = 0.165f;

ParticleSystem& AddDroplets(Node& parent, std::string name, Vec2 place, Color color, const char* sound) {
    ParticleSystem& drops = AddEmitter(parent, std::move(name), "effects/droplet", Rect::FromCenter(place, {}));
    drops.Duration = 0.05f;
    drops.Bursts = {{.Count = 10}};
    drops.Direction = 0;
    drops.Spread = 35;
    drops.Speed = {1, 2.2f};
    drops.GravityModifier = 0.6f;
    drops.Lifetime = {0.25f, 0.5f};
    drops.Size = {0.015f, 0.03f};
    drops.Stretch = 0.02f;
    drops.StartColor = color;
    drops.StopAt = MaskOf(GameObjectPhysicsLayer::SceneBounds);
    drops.OtherStartColor = Lerp(color, colors::White, 0.4f);
    auto& source = drops.GetNode().AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load(sound));
    return drops;
}

DamageZoneTrigger& AddTrigger(const ObjectBuilder& parent, std::string name, Vec2 place, Vec2 size) {
    const ObjectBuilder zone = parent.Child(std::move(name), place);
    auto& box = zone.Add<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return zone.Add<DamageZoneTrigger>();
}

}  // namespace

void IsSyringe(const ObjectBuilder& syringe, const Dose& dose) {
    // The barrel's origin is the end of its inside, where an empty syringe has its plunger.
    syringe.Sprite(Sprite::Load("syringes/barrel", {.Pivot = {InsideEnd / BarrelWidth, 0.5f}}), 1);
    syringe.Body(materials::Glass);
    syringe.Box({{0.02f, 0.1f}, {0.73f, 0.9f}});
    dose.Effect(syringe);

    const ObjectBuilder plunger = syringe.Limb("Plunger", {-Travel, 0});
    plunger.Sprite(Sprite::Load("syringes/plunger", {.Pivot = {0.97f, 0.5f}}), -1);
    plunger.Body(materials::Plastic);
    plunger.Box({{0, 0.05f}, {1, 0.95f}});

    auto& pump = syringe.Add<SliderJoint>();
    pump.SetConnectedBody(&plunger.Get<Body>());
    pump.SetAutoConnectedAnchor(false);
    pump.SetConnectedAnchor({Travel, 0});
    pump.SetLimits({-Travel, 0});
    pump.SetUsesMotor(true);
    // It holds the plunger out against the level, so that a syringe held needle down keeps its dose.
    pump.SetMotor({.Speed = 0.3f, .MaxForce = 0.6f});

    // The needle may slide a little in what it is stuck in, and is not shaken out.
    auto& pin = syringe.Add<SliderJoint>();
    pin.SetLimits({-0.03f, 0.03f});
    pin.SetEnabled(false);

    const ObjectBuilder level = syringe.Child("LiquidPivot");
    auto& fill = level.Child("Liquid", {-Travel / 2, 0}).Sprite("syringes/liquid", 0);
    fill.SetSize(Vec2(Travel, 0.055f));
    fill.Color = dose.Liquid;

    auto& controller = syringe.Add<SyringeController>();
    controller._supportedDataContainers = dose.Supported;
    controller._ownPart = syringe.Get<Body>();
    controller._movablePart = plunger.Get<Body>();
    controller._movablePartJoint = pump;
    controller._connectionJoint = pin;
    controller._liquidPivot = level.GetNode();
    controller._damageZoneTrigger = AddTrigger(syringe, "Needle", {NeedleTip - 0.02f, 0}, {0.05f, 0.03f});
    // A finger that holds the syringe, and a second one that fires, push its plunger.
    syringe.Add<WeaponInputController>().AimRedLineSpawnTransform = controller._damageZoneTrigger->GetNode();
    controller._spreadZonetrigger = AddTrigger(syringe, "SprayZone", {NeedleTip + 0.3f, 0}, {0.6f, 0.4f});
    const char* squirt = dose.IsAcid ? "syringes/fizz" : "syringes/squirt";
    controller._particleSystem = AddDroplets(syringe.GetNode(), "Squirt", {NeedleTip, 0}, dose.Liquid, squirt);
    auto& inject = syringe.Add<AudioSource>();
    inject.SetClip(AudioClip::Load(dose.IsAcid ? "syringes/fizz" : "syringes/inject"));
    controller._injectSound = inject;
}

void IsFlask(const ObjectBuilder& flask, const Dose& dose) {
    flask.Body(materials::Glass);
    flask.Circle({0.5f, 0.36f}, 0.42f);
    flask.Box({{0.3f, 0.6f}, {0.7f, 0.98f}});
    dose.Effect(flask);
    HasHealth(flask, 5, toughness::Brittle);
    Breaks(flask, wreckage::Glints.Tinted(dose.Liquid, colors::White));

    auto& potion = flask.Add<PotionController>();
    potion._supportedDataContainers = dose.Supported;
    potion._radiusExplode = 1.2f;
    const ObjectBuilder touch = flask.Child("Touch", flask.At({0.5f, 0.4f}));
    auto& zone = touch.Add<CircleCollider>();
    zone.SetRadius(0.16f);
    zone.SetTrigger(true);
    potion._damageZoneTrugger = touch.Add<DamageZoneTrigger>();

    ParticleSystem& shatter = AddDroplets(flask.GetNode(), "Shatter", flask.At({0.5f, 0.4f}), dose.Liquid,
                                          dose.IsAcid ? "syringes/acid_shatter" : "syringes/shatter");
    shatter.Spread = 360;
    shatter.Bursts = {{.Count = 24}};
    shatter.GetNode().SetActive(false);
    potion._shatterEffect = shatter;
}

}  // namespace plonx
