/*
 * Builds the weapons for close range: blades, hammers and a flamethrower. In each, child nodes
 * carry the colliders that do the work, and a component on the weapon itself is given references
 * to them. A blade sorts its contacts by angle into stabs and cuts, a hammer listens to its head
 * alone, and a flamethrower stretches a heated zone out of its nozzle. The physical parts are made
 * first, then the components that refer to them, and the way of holding comes near the end.
 */
#include "authored/catalogue/weapons/melee.h"

#include <cmath>

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/effects/emitters.h"
#include "authored/catalogue/equipment/handling.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/physics/effectors/displacement.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/weapons/flamethrower.h"
#include "game/content/weapons/hammers/hammer.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/content/weapons/melee/melee_weapon_collision_processor.h"
#include "game/content/weapons/melee/melee_weapon_pierce_processor.h"
#include "game/content/weapons/melee/melee_weapon_slash_processor.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/objects/decals/pierce_decals.h"
#include "game/objects/physics/object_collision_trigger_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"
#include "game/objects/temperature/trigger_zone_temperature_changer.h"
#include "game/ragdolls/equipment/weapon_input_controller.h"

namespace plonx {
namespace {

constexpr Color Blood = Color::FromHex(0xE5533D);
constexpr Color Flash = Color::FromHex(0xFFF1B8);
constexpr Color Ember = Color::FromHex(0xFFB52E);

// A streak is measured in the space of the blade's collider, whose tip lies at y = 1 and which reaches 1.3 below it.
constexpr float BladeTipY = 1;
// Sets the scale of the blade's node too: a blade 0.65 long gets a scale of 0.5. The numbers of
// the streak hold only in this space.
constexpr float BladeDepth = 1.3f;
/// A node of scale 1 reaches √2 times a zone's size.
constexpr float ZoneReach = 1.1f / std::numbers::sqrt2_v<float>;
/// Contact points are measured from the tip: what meets it from ahead is stabbed, and what meets the blade's side
/// below it is cut.
constexpr float PierceOpening = 120;
// In world units, and short, so that a stab counts only close to the tip. A cut reaches along the
// whole blade.
constexpr float PierceReach = 0.12f;
// The zones meet without overlapping at the tip. A stab covers 60 degrees to each side of straight
// ahead; a cut is centred 135 degrees away and opens 75 to each side, so it begins at 60 as well.
// Change one of these and the others have to follow.
constexpr float SlashOpening = 150;
/// Down and to the right, and down and to the left.
constexpr float EdgeDirection = -135;
constexpr float BackEdgeDirection = 135;

// Switches the automatic mass off and divides by the multiplier that the physics applies: with a
// tenth, 3 kilograms are stored as 30.
void SetMass(const ObjectBuilder& object, const Substance& substance, float kilograms) {
    PhysicsInitializationData& body = object.Body(substance);
    body.UseAutoMass = false;
    body.ConstantMass = kilograms / PhysicsValuesValidationService::PhysicsMultiplier;
}

AudioSource& AddSound(Node& node, const char* sound) {
    auto& source = node.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load(sound));
    return source;
}

ParticleSystem& AddBloodSpray(Node& parent, Vec2 place) {
    ParticleSystem& spray = AddEmitter(parent, "BloodSpray", "effects/droplet", Rect::FromCenter(place, {}));
    spray.Duration = 0.05f;
    spray.Bursts = {{.Count = 14}};
    // Back down the blade towards the handle, in a wide fan, as the tip itself is inside what it
    // stabbed.
    spray.Direction = -90;
    spray.Spread = 220;
    spray.Speed = {0.8f, 2.4f};
    spray.GravityModifier = 1;
    spray.Drag = 1;
    spray.Lifetime = {0.3f, 0.6f};
    spray.Size = {0.018f, 0.04f};
    spray.SizeOverLife = {{0, 1}, {1, 0.4f}};
    spray.Stretch = 0.02f;
    spray.StartColor = Blood;
    // Droplets end at the edge of the scene and pass through the rest.
    spray.StopAt = MaskOf(GameObjectPhysicsLayer::SceneBounds);
    // On the node of the spray, so the sound belongs to the stab and the cut can have another.
    AddSound(spray.GetNode(), "weapons/stab");
    return spray;
}

/// The streak that runs down the blade from the tip, copied for each colour. The pattern itself is never shown.
PierceDecals& AddStreaks(const ObjectBuilder& root, Node& bladeNode, float halfWidth) {
    auto& decals = root.Add<PierceDecals>();
    decals._qqRagDollDecalColor = Blood;
    auto& pattern = bladeNode.AddChild("BloodStreak", {0, 0.8f}).AddComponent<SpriteRenderer>();
    pattern.SetSprite(Sprite::Load("effects/streak"));
    pattern.SetSize(Vec2(halfWidth * 1.2f, 0.3f));
    pattern.SortingOrder = 1;
    // It serves as the model for the copies and would otherwise show as a stain on a clean blade.
    pattern.SetEnabled(false);
    decals.BloodDecal = pattern;
    // The streak grows downwards while its upper end stays at the tip. At first its centre is 0.82
    // and its height 0.36, so it reaches 0.82 + 0.18 = 1; at its longest it is 0.4 + 0.6 = 1
    // again. The lower end then lies at -0.2, just above the guard at -0.3.
    decals.PositionMinMax = {0.82f, 0.4f};
    decals.HeightMinMax = {0.36f, 1.2f};
    return decals;
}

// `degrees` turns the zone from straight ahead, and `reach` is in world units. The factor allows a
// tenth extra: for a reach of 0.12 the size is about 0.093, and √2 times that is 0.132. This holds
// only while the edge node keeps its scale of 1.
MeleeWeaponDamageZone& AddZone(Node& edge, std::string name, float degrees, float opening, float reach) {
    Node& node = edge.AddChild(std::move(name));
    node.SetLocalRotation(degrees);
    auto& zone = node.AddComponent<MeleeWeaponDamageZone>();
    zone.angle = opening;
    zone.size = reach * ZoneReach;
    return zone;
}

}  // namespace

// Expects a picture that points up with the blade in the middle, and a `Tip` above `Base`, since
// the length between them becomes a scale. The handle gets a plain box, the blade a pointed
// collider, and the edge a trigger around the blade.
void IsBlade(const ObjectBuilder& blade, const Blade& settings) {
    SetMass(blade, materials::Metal, settings.Mass);
    blade.Add<Displacement>().Share = 0.1f;
    // The box of the handle, from the bottom of the picture to the base of the blade and 1.6 times
    // as wide as the blade.
    blade.Box({{0.5f - settings.HalfWidth * 1.6f, 0}, {0.5f + settings.HalfWidth * 1.6f, settings.Base}});

    // The collider of the blade lives on a node whose y runs from the guard (-0.3) to the tip (1).
    const Vec2 base = blade.At({0.5f, settings.Base});
    const Vec2 tip = blade.At({0.5f, settings.Tip});
    const float length = tip.y - base.y;
    const float unit = length / BladeDepth;
    // Converted to the units of the blade's node, because the collider and the streak are laid out
    // in them. With a scale of 0.5, half a width of 0.02 in the world becomes 0.04 here.
    const float halfWidth = (blade.At({0.5f + settings.HalfWidth, 0}).x - base.x) / unit;
    // Set below the tip by one unit of its own scale, so that y = 1 falls exactly on the tip.
    Node& bladeNode = blade.Child("Blade", tip - Vec2(0, BladeTipY * unit)).GetNode();
    bladeNode.SetLocalScale({unit, unit, 1});
    auto& edgeCollider = bladeNode.AddComponent<PolygonCollider>();
    // The point narrows over a height equal to the blade's full width. A half width of 0.04 puts
    // the shoulder at 0.92.
    const float shoulder = BladeTipY - 2 * halfWidth;
    edgeCollider.SetPoints({{-halfWidth, BladeTipY - BladeDepth},
                            {halfWidth, BladeTipY - BladeDepth},
                            {halfWidth, shoulder},
                            {0, BladeTipY},
                            {-halfWidth, shoulder}});

    // This node sits on the tip and is not scaled, so sizes on it are in world units. That is why
    // the half width is multiplied by the unit again below.
    const ObjectBuilder edge = blade.Child("Edge", tip);
    auto& zoneCollider = edge.Add<BoxCollider>();
    zoneCollider.SetSize({2.6f * halfWidth * unit, length * 1.06f});
    // With a height of 1.06 lengths and this offset, the trigger runs from 0.06 lengths above the
    // tip down to the base, and so notices a thing just before the blade meets it.
    zoneCollider.SetOffset({0, -length * 0.47f});
    zoneCollider.SetTrigger(true);
    auto& trigger = edge.Add<DamageZoneTrigger>();

    auto& pierce = blade.Add<MeleeWeaponPierceProcessor>();
    pierce.bladeCollider = edgeCollider;
    // What is pierced gets joined to the blade's body, so the body must exist by now; `SetMass`
    // asks for it at the top.
    pierce._jointsContainerRigidbody = blade.Get<Body>();
    pierce._pierceZones = {AddZone(edge.GetNode(), "PierceZone", 0, PierceOpening, PierceReach)};
    pierce._particleSystem = AddBloodSpray(bladeNode, {0, BladeTipY - 0.2f});
    pierce._pierceDecals = AddStreaks(blade, bladeNode, halfWidth);
    pierce.DefaultInitializationModel()->damage = settings.PierceDamage;

    auto& slash = blade.Add<MeleeWeaponSlashProcessor>();
    slash.bladeCollider = edgeCollider;
    slash._slashZones = {AddZone(edge.GetNode(), "SlashZone", EdgeDirection, SlashOpening, length)};
    // Without the second zone, the left side of the blade does not cut from 60 to 150 degrees off
    // the tip. With it, both sides mirror each other.
    if (settings.IsDoubleEdged) {
        slash._slashZones.push_back(AddZone(edge.GetNode(), "BackSlashZone", BackEdgeDirection, SlashOpening, length));
    }
    slash._cutSound = AddSound(edge.GetNode(), "weapons/slash");
    slash.DefaultInitializationModel()->damage = settings.SlashDamage;

    // Receives the trigger and both processors, so it is made when all three exist.
    auto& processor = blade.Add<MeleeWeaponCollisionProcessor>();
    processor.DamageZoneTrigger = trigger;
    processor.pierceProcessor = pierce;
    processor.slashProcessor = slash;

    IsUnbreakable(blade, wreckage::Sparks);
    Glows(blade);
    IsHeldToSwing(blade, settings.Grip);
    // It points up, and is aimed along its blade: a finger that turns it points the tip at itself.
    Node& aim = *Ref(blade.GetNode().Find("Tip"));
    aim.SetLocalPosition(tip);
    aim.SetLocalRotation(90);
    // Has to agree with the turn of 90 degrees above, which points the x axis of the tip along the
    // blade.
    blade.Get<WeaponInputController>().ForwardVector = {0, 1};
}

namespace {

// Loops with a steady rate besides its burst, so it sparks for as long as the hammer keeps it
// playing. The sound sits on the same node.
ParticleSystem& AddImpactFlash(Node& head, const char* sound) {
    ParticleSystem& flash = AddEmitter(head, "Impact", "effects/spark", {});
    flash.Material = Material::Unlit();
    flash.Loop = true;
    flash.Rate = 60;
    flash.Bursts = {{.Count = 14}};
    flash.Speed = {1.2f, 3.2f};
    flash.Drag = 4;
    flash.Lifetime = {0.1f, 0.25f};
    flash.Size = {0.05f, 0.09f};
    flash.SizeOverLife = {{0, 1}, {1, 0.2f}};
    flash.Stretch = 0.02f;
    flash.StartColor = Flash;
    flash.OtherStartColor = Ember;
    AddSound(flash.GetNode(), sound);
    return flash;
}

/// The head keeps a collision part of its own, which tells only of what the head meets.
ObjectCollisionsController& AddHead(const ObjectBuilder& hammer, const HammerHead& head) {
    SetMass(hammer, materials::Metal, head.Mass);
    // The handle's box stays on the hammer's own node, apart from the head, so a knock with the
    // handle does not count as a blow.
    hammer.Box(head.Handle);
    // Placed at the centre of the head's area, so the box needs no offset.
    const ObjectBuilder striker = hammer.Child("Head", hammer.At(head.Head.Center()));
    striker.Add<BoxCollider>().SetSize(hammer.AreaAt(head.Head).Size());
    return striker.Add<ObjectCollisionsController>();
}

// The last step for both hammers, once the head and the component that uses it are there.
void FinishHammer(const ObjectBuilder& hammer, const HammerHead& head) {
    IsUnbreakable(hammer, wreckage::Sparks);
    Glows(hammer);
    IsHeldToSwing(hammer, head.Grip);
}

}  // namespace

void IsHammer(const ObjectBuilder& hammer, const HammerHead& head) {
    ObjectCollisionsController& striker = AddHead(hammer, head);
    auto& part = hammer.Add<Hammer>();
    part._striker = striker;
    part._particleSystem = AddImpactFlash(striker.GetNode(), head.Sound);
    // The hammer must not act on its own body, which the head is always next to.
    part._ignoredBodies->push_back(hammer.GetNode());
    FinishHammer(hammer, head);
}

// Differs from `IsHammer` in what a blow brings: a knock is heard, with no flash of sparks and no
// list of ignored bodies.
void IsSmallHammer(const ObjectBuilder& hammer, const HammerHead& head) {
    ObjectCollisionsController& striker = AddHead(hammer, head);
    auto& part = hammer.Add<HammerSmall>();
    part._striker = striker;
    part._knock = AddSound(striker.GetNode(), head.Sound);
    FinishHammer(hammer, head);
}

namespace {

/// A jet of fire that leaves the nozzle along its x axis, and plays out when it is stopped.
ParticleSystem& AddJet(Node& nozzle) {
    ParticleSystem& jet = AddEmitter(nozzle, "Jet", "effects/flame", {});
    jet.Material = Material::Unlit();
    jet.Loop = true;
    jet.Rate = 90;
    jet.Direction = 0;
    jet.Spread = 14;
    // Without drag a puff would travel between 0.96 and 1.76 units in its life. Drag shortens
    // that, which keeps the picture near the `FlameLength` of the zone that heats; the two should
    // be changed together.
    jet.Speed = {3.2f, 4.2f};
    jet.Drag = 1.5f;
    // Bends the jet upwards, as hot gas rises.
    jet.Force = {0, 1.2f};
    jet.Lifetime = {0.3f, 0.42f};
    jet.Size = {0.08f, 0.14f};
    jet.SizeOverLife = {{{0, 0.35f}, {0.4f, 1.3f}, {1, 0.5f}}, Curve::Shape::Smooth};
    jet.Rotation = {-20, 20};
    jet.StartColor = Color::FromHex(0xFFD25A);
    jet.OtherStartColor = Color::FromHex(0xFF7A3C);
    jet.ColorOverLife = ColorGradient::FadeOut(0.6f);
    return jet;
}

}  // namespace

// The nozzle is a child of the weapon, and the heated zone a child of the nozzle, so both follow
// the aim. The jet is only what is seen: the heat comes from the zone.
void IsFlamethrower(const ObjectBuilder& flamethrower, Vec2 nozzle, Vec2 grip) {
    constexpr float FlameLength = 1.4f;
    constexpr float FlameWidth = 0.3f;
    SetMass(flamethrower, materials::Metal, 3);
    flamethrower.Add<Displacement>().Share = 0.1f;
    flamethrower.Hull();

    // Water reaches the nozzle on the default layer, which the weapon layers do not share with it.
    const ObjectBuilder mouth = flamethrower.Child("Nozzle", flamethrower.At(nozzle));
    mouth.GetNode().SetLayer(GameObjectPhysicsLayer::Default);
    auto& sensor = mouth.Add<CircleCollider>();
    sensor.SetRadius(0.04f);
    sensor.SetTrigger(true);
    // Passes on what touches the sensor, so that the weapon can learn of water at its nozzle.
    auto& relay = mouth.Add<ObjectCollisionTriggerController>();

    // Its x scale is the flame's length. It sleeps until the first shot.
    const ObjectBuilder zone = mouth.Child("FlameZone");
    // Put to sleep before its parts are added, so that the roar, which plays when the node wakes,
    // does not sound as the weapon appears.
    zone.GetNode().SetActive(false);
    auto& heat = zone.Add<BoxCollider>();
    heat.SetSize({1, FlameWidth});
    // Half the width ahead, so the box starts at the nozzle. Scaling x then moves only the far
    // end: a scale of 1.4 heats from 0 to 1.4.
    heat.SetOffset({0.5f, 0});
    heat.SetTrigger(true);
    auto& changer = zone.Add<TriggerZoneTemperatureChanger>();
    changer._targetTemperature = 600;
    changer._temperatureChangeSpeed = 240;
    changer._dontIgniteYourSelf = true;
    AudioSource& roar = AddSound(zone.GetNode(), "weapons/flame");
    roar.SetLoop(true);
    roar.PlayOnEnable = true;

    auto& flame = flamethrower.Add<Flamethrower>();
    flame._collisionTriggerController = relay;
    flame._shotableZone = zone.GetNode();
    flame._flame = AddJet(mouth.GetNode());
    FlamethrowerInitializationModel& settings = *flame.DefaultInitializationModel();
    settings.maxRange = FlameLength;
    settings.minRange = 0.1f;
    settings.triggerScaleChangeSpeed = 4;
    settings.deactivateDelay = 0.15f;
    // Starts at the shortest range, so that the first shot grows from the nozzle as well. Only x
    // is changed, and the flame keeps its width of 0.3.
    zone.GetNode().SetLocalScale({settings.minRange, 1, 1});

    flamethrower.Add<WeaponController>();
    IsUnbreakable(flamethrower, wreckage::Sparks);
    Glows(flamethrower);
    IsHeldToPoint(flamethrower, grip);
}

}  // namespace plonx
