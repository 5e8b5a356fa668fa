/*
 * Gives objects their explosions: the blast itself, its fireball, and the ways to set it off. All
 * of it hangs on the object's death, so being shot, switched on or burnt up leads to the same
 * effect. For a chain, `IsPrimedInto` leaves a second object behind, and `BurstsAfter` makes that
 * one burn down and die a little later. The second object needs `ExplodesOnDeath` of its own to go
 * off with a blast.
 */
#include "authored/catalogue/weapons/explosive.h"

#include <numbers>

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/effects/emitters.h"
#include "game/content/explosions/explosion_activatable_effect.h"
#include "game/objects/destruction/explosion_effect_on_destroy.h"
#include "game/objects/destruction/particle_on_destroy.h"
#include "game/objects/destruction/releases_pieces_on_destroy.h"
#include "game/objects/physics/physics_values_validation_service.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

namespace {

constexpr Color WhiteHot = Color::FromHex(0xFFFBE8);
constexpr Color Yellow = Color::FromHex(0xFFC93C);
constexpr Color Orange = Color::FromHex(0xFF7A2E);
constexpr Color Soot = Color::FromHex(0x4B4F68);

// One burst of still pictures, each turned at random so that copies of one picture do not look
// alike. Layers that should fly outwards set their own speed afterwards.
ParticleSystem& AddLayer(Node& parent, std::string name, std::string_view picture, int count, int order) {
    ParticleSystem& layer = AddEmitter(parent, std::move(name), picture, {});
    layer.Material = Material::Unlit();
    layer.SortingOrder = order;
    layer.Bursts = {{.Count = count}};
    layer.Speed = 0;
    layer.Rotation = {0, 360};
    return layer;
}

// Shared by fire and smoke, so that both spread alike. Speeds and sizes grow with the blast: a
// radius of 2 gives speeds of 1.2 to 6 and puffs of 0.44 to 0.84. Drag, force and spin are the
// same for all sizes.
void AddBillows(ParticleSystem& billows, float radius, RandomRange lifetime) {
    billows.Radius = radius * 0.08f;
    billows.Speed = {radius * 0.6f, radius * 3};
    billows.Drag = 7;
    billows.Force = {0, 3};
    billows.Lifetime = lifetime;
    billows.Size = {radius * 0.22f, radius * 0.42f};
    billows.SizeOverLife = {{{0, 0.5f}, {0.2f, 1}, {1, 0}}, Curve::Shape::Smooth};
    billows.Spin = {-80, 80};
}

// The fire is the parent of the other layers, so the one system returned stands for the whole
// show. From back to front the orders are wave 0, smoke 1, fire 2, sparks 3 and flash 4. The smoke
// lives up to 1.3 seconds and the fire 0.55 at most, so soot remains when the flames are gone.
ParticleSystem& AddFireball(Node& object, float radius) {
    ParticleSystem& fire = AddLayer(object, "Fireball", "effects/smoke_puff", 22, 2);
    AddBillows(fire, radius, {0.3f, 0.55f});
    fire.ColorOverLife = {{{0, WhiteHot}, {0.25f, Yellow}, {0.7f, Orange}}};

    ParticleSystem& smoke = AddLayer(fire.GetNode(), "Smoke", "effects/smoke_puff", 16, 1);
    AddBillows(smoke, radius, {0.7f, 1.3f});
    smoke.ColorOverLife = {{{0, Orange}, {0.3f, Soot}, {1, Soot.WithAlpha(0.6f)}}};

    ParticleSystem& flash = AddLayer(fire.GetNode(), "Flash", "effects/burst", 1, 4);
    flash.Lifetime = 0.11f;
    flash.Size = radius * 1.2f;
    flash.SizeOverLife = {{0, 0.5f}, {0.4f, 1}, {1, 0.3f}};
    flash.StartColor = WhiteHot;

    ParticleSystem& wave = AddLayer(fire.GetNode(), "Wave", "effects/ring", 1, 0);
    wave.Lifetime = 0.25f;
    // Size is a full width, hence twice the radius: the ring grows until it spans the blast at the
    // end of its life.
    wave.Size = radius * 2;
    wave.SizeOverLife = {{0, 0.1f}, {0.4f, 0.75f}, {1, 1}};
    wave.StartColor = WhiteHot.WithAlpha(0.7f);
    wave.ColorOverLife = ColorGradient::FadeOut(0.1f);

    ParticleSystem& sparks = AddLayer(fire.GetNode(), "Sparks", "effects/spark", 26, 3);
    sparks.Speed = {radius * 2, radius * 5};
    sparks.Drag = 2.5f;
    sparks.GravityModifier = 0.6f;
    sparks.Lifetime = {0.25f, 0.6f};
    sparks.Size = {0.06f, 0.1f};
    sparks.Stretch = 0.025f;
    sparks.StartColor = WhiteHot;
    sparks.OtherStartColor = Yellow;
    sparks.ColorOverLife = ColorGradient::FadeOut();

    HoldBack(fire, "weapons/explosion");
    return fire;
}

}  // namespace

void ExplodesOnDeath(const ObjectBuilder& object, const Blast& blast) {
    // The effect multiplies its values by the length of the scale, and its impulses by a tenth as well.
    constexpr float Unscaled = std::numbers::sqrt3_v<float>;
    // Dividing by these factors cancels what the effect multiplies by. A radius of 3 is stored as
    // about 1.73 and comes out as 3 again; an impulse of 10 is stored as about 57.7.
    constexpr float ImpulseFactor = Unscaled * PhysicsValuesValidationService::PhysicsMultiplier;
    constexpr float TorqueForEachImpulse = 0.02f;
    constexpr float Lift = 0.7f;
    ExplosionEffectInitializationModel& settings = *object.Add<ExplosionEffectOnDestroy>().DefaultInitializationModel();
    settings.radius = blast.Radius / Unscaled;
    settings.power = blast.Impulse / ImpulseFactor;
    // Does not depend on the blast, because it is a share of the impulse and not a torque in
    // itself.
    settings.torquePower = TorqueForEachImpulse / ImpulseFactor;
    settings.maxDamage = blast.Damage / Unscaled;
    settings.upwardModifer = Lift;
    settings.additionalTemperature = blast.Heat;

    auto& show = object.Ensure<ParticleOnDestroy>();
    // Appended, so particles that are already listed on the object stay.
    show._particles.emplace_back(AddFireball(object.GetNode(), blast.Radius));
    // Burning is named as well, because that is how an object with `BurstsAfter` dies. This
    // replaces the earlier value and does not add to it.
    show._handledDeathType = DeathData::EverythingReason | DamageType::Burned;
}

void Explodes(const ObjectBuilder& object, const Blast& blast) {
    ExplodesOnDeath(object, blast);
    object.Add<ExplosionActivatableEffect>();
}

void IsPrimedInto(const ObjectBuilder& object, const char* burstingId) {
    // Must come first: it brings the releaser that is fetched below, and its single piece is what
    // `front()` refers to.
    Breaks(object, wreckage::Sparks, {{burstingId}});
    auto& releaser = object.Get<ReleasesPiecesOnDestroy>();
    releaser.ScatterSpeed = 0.7f;
    // No offset and no turn, so the bursting object appears exactly where this one stood.
    releaser.SettingsForInstantiate.front().LocalPosition = {};
    releaser.SettingsForInstantiate.front().LocalRotation = 0;
    object.Add<ExplosionActivatableEffect>();
}

// It burns at any temperature. Unlike a timer, that is saved and rewound.
void BurstsAfter(const ObjectBuilder& object, float seconds) {
    // Health so high that hits do not use it up, which leaves burning as the way to die.
    constexpr float MoreThanAnyHit = 1e6f;
    // Lower than any temperature can be, so the fuse is alight from the start.
    constexpr Fuel Fuse{.FirePoint = -1000};
    HasHealth(object, MoreThanAnyHit, toughness::Soft);
    // Burning up normally need not kill; this flag makes the end of the fuel the moment of death,
    // `seconds` after it was lit.
    Conducts(object, Fuse.Lasting(seconds)).DefaultInitializationModel()->IsDestroyOnBurningPercent = true;
}

}  // namespace plonx
