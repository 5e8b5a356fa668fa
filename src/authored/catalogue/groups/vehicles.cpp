/*
 * Builds the vehicles of the catalogue: cars on sprung wheels, a helicopter and a flying saucer
 * with two rays. The sheets at the end carry pointers to the builders, so a vehicle is made when
 * its builder is called with an ObjectBuilder. A builder gives the vehicle its body, colliders and
 * health, adds controllers and child nodes, and wires them together by filling the controllers'
 * fields. The order matters, because later steps fetch components that earlier ones added. Hull
 * shapes and points given to At are fractions of the picture, while wheel radii, zone sizes and
 * offsets between child nodes are plain lengths.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/driving.h"
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/effects/emitters.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/weapons/firearm.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/render/lights/light.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/joystick/joystic_transport_controller.h"
#include "game/content/joystick/transport_weaponry_controller.h"
#include "game/content/saucer/carrier_controller.h"
#include "game/content/saucer/ray_controllers.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/content/saucer/ufo_joystic_controller.h"
#include "game/content/seats/drive_ragdoll_controller.h"
#include "game/content/vehicles/helicopter_joystick_controller.h"
#include "game/content/vehicles/motor_wheel.h"
#include "game/content/vehicles/transport_wheels_controller.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/behaviours/object_flipper.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/trigger_zone_temperature_changer.h"

namespace plonx {
namespace {

using Layer = GameObjectPhysicsLayer;

// Hub goes through At and so moves with the picture, but Radius is used as it stands: the default
// of 0.2 gives a wheel 0.4 across, however large the vehicle's picture is.
struct WheelSetup {
    /// Fractions of the vehicle's picture.
    Vec2 Hub;
    float Radius = 0.2f;
    float Mass = 2;
    /// The motor's greatest torque.
    float Torque = 60;
};

// The wheel is a limb with a body of its own, tied to the vehicle by a joint, and its MotorWheel
// is returned for the drive controller's list. The vehicle must already have its body and an
// ObjectCollisionsController, since the joint is added to it and the bearing is given that
// controller.
MotorWheel& AddWheel(ObjectBuilder& vehicle, const std::string& name, const WheelSetup& setup) {
    const Vec2 hub = vehicle.At(setup.Hub);
    const ObjectBuilder wheel = vehicle.Limb(name, hub);
    wheel.Sprite("vehicles/wheel", 1).SetSize(Vec2(2 * setup.Radius));
    auto& body = wheel.Add<Body>();
    body.SetMass(setup.Mass);
    body.SetMaterial({.Friction = 0.95f, .Bounciness = 0.05f});
    body.SetAngularDrag(0.3f);
    wheel.Circle();

    // The joint sits on the vehicle and names the wheel as the connected body, so the anchor is
    // the hub in the vehicle's space, the same point at which the limb was placed. Another point
    // here would pull the wheel away from where it is drawn.
    auto& joint = vehicle.Add<WheelJoint>();
    joint.SetConnectedBody(&body);
    joint.SetAnchor(hub);
    // A damping ratio a little below 1 lets the spring give and settle without bouncing for long.
    joint.SetSuspension({.Frequency = 5, .DampingRatio = 0.8f});
    // With a target speed of zero the motor holds the wheel back, by at most Torque, until another
    // speed is set.
    joint.SetMotor({.Speed = 0, .MaxForce = setup.Torque});

    auto& motor = wheel.Add<MotorWheel>();
    motor.wheel = joint;
    auto& bearing = wheel.Add<WheelBearing>();
    bearing._collisionsController = vehicle.Get<ObjectCollisionsController>();
    bearing._interactiveObject = vehicle.Controller();
    // Circle has to run before this, or there would be no collider to fetch.
    bearing._insidePart = wheel.Get<Collider>();
    return motor;
}

// Hull, Cabin and the hubs are fractions of the picture. Cabin does not own its points: an
// initializer_list refers to an array which, in the braced calls below, lives until the BuildCar
// call is over. Copy the points before keeping a setup any longer.
struct CarSetup {
    Rect Hull;
    Vec2 Seat;
    std::initializer_list<Vec2> Cabin;
    WheelSetup Back;
    WheelSetup Front;
    float Density = 260;
    float ForwardSpeed = 500;
    float BackwardSpeed = 150;
    float HitPoints = 700;
};

// Makes what the three cars share and returns the stick controller, so that a caller can add to
// it. The armed car hands it the turret, while the plain car and the truck ignore it.
JoysticTransportController& BuildCar(ObjectBuilder& car, const CarSetup& setup) {
    car.Body(materials::Metal.WithDensity(setup.Density)).RigidbodyAngularDrag = 0.5f;
    car.Box(setup.Hull);
    car.Polygon(setup.Cabin);
    HasHealth(car, setup.HitPoints, toughness::Hard);
    IsWrecked(car, wreckage::Sparks);

    auto& drive = car.Add<TransportWheelsController>();
    drive.objectHealthController = car.Controller();
    // A braced list is evaluated from left to right, so the back wheel is made first and stands
    // first in the list.
    drive.wheels = {AddWheel(car, "Back Wheel", setup.Back), AddWheel(car, "Front Wheel", setup.Front)};
    // This must stay a reference: the speeds are written into the controller's own model, and a
    // copy would take them and be thrown away.
    TransportWheelsControllerInitModel& speeds = *drive.DefaultInitializationModel();
    // With the gain of 250 a second set below, the default 500 is reached in two seconds, the
    // truck's 420 in about 1.7 and the default 150 in reverse in 0.6. The gain is the same for all
    // three cars, since CarSetup has no field for it.
    speeds.maxWheelSpeedForward = setup.ForwardSpeed;
    speeds.maxWheelSpeedBackward = setup.BackwardSpeed;
    // It gains speed briskly and brakes hard, so that it rolls to rest soon after the drive stops.
    speeds.speedGainPerSecond = 250;

    auto& sticks = car.Add<JoysticTransportController>();
    HasDriverSeat(car, setup.Seat, {0.5f, 1.2f});
    IsOnVehicleLayer(car);
    return sticks;
}

// The wheels keep the defaults of WheelSetup, and density, speeds and health those of CarSetup.
// The cabin's lower edge lies at 0.56, the top of the hull box, so the two shapes meet without a
// gap; move one and the other has to follow.
void BuildPlainCar(ObjectBuilder& car) {
    BuildCar(car, {.Hull = {{0.03f, 0.19f}, {0.97f, 0.56f}},
                   .Seat = {0.45f, 0.5f},
                   .Cabin = {{0.26f, 0.56f}, {0.81f, 0.56f}, {0.68f, 0.9f}, {0.37f, 0.9f}},
                   .Back = {.Hub = {0.229f, 0.183f}},
                   .Front = {.Hub = {0.771f, 0.183f}}});
}

// The hull box is thin, from 0.3 to 0.42, and the tall part of the truck is the cabin polygon
// standing on it. The density is below the default, 200 against 260, but the wheels are larger and
// have more than twice the torque, 130 against 60, with lower top speeds.
void BuildTruck(ObjectBuilder& truck) {
    BuildCar(truck, {.Hull = {{0.02f, 0.3f}, {0.98f, 0.42f}},
                     .Seat = {0.73f, 0.45f},
                     .Cabin = {{0.02f, 0.42f}, {0.91f, 0.42f}, {0.82f, 0.94f}, {0.02f, 0.89f}},
                     .Back = {.Hub = {0.25f, 0.184f}, .Radius = 0.225f, .Mass = 3, .Torque = 130},
                     .Front = {.Hub = {0.807f, 0.184f}, .Radius = 0.225f, .Mass = 3, .Torque = 130},
                     .Density = 200,
                     .ForwardSpeed = 420,
                     .BackwardSpeed = 140,
                     .HitPoints = 1000});
}

// The gun has no mass, shape or grip of its own, for it rides on a node of the car. At 7 bullets a
// second the 40 in the clip last about 5.7 seconds, and then a reload takes 2. The muzzle lies in
// the middle of the picture's right edge at an angle of 0, so turning the barrel's node is enough
// to aim it.
Firearm TurretGun() {
    return {
        .Sound = "weapons/mounted_gun",
        .Mass = 0,
        .Shape = {},
        .Grip = {},
        .Barrels = {{{1, 0.5f}, 0}},
        .Breech = {0.1f, 0.5f},
        .BulletsPerSecond = 7,
        .BulletsInClip = 40,
        .ReloadTime = 2,
        .DropsClip = false,
        .Bullet = Once([] { return MakeBullet({.Damage = 14, .Speed = 20, .Mass = 0.15f, .Size = 1.2f}); }),
    };
}

// BuildCar must run first: the mounted gun needs one of the car's colliders, and the turret is
// handed to the stick controller that BuildCar returns. The torque rises by a third, from 60 to
// 80, to go with a density raised from 260 to 320.
void BuildArmedCar(ObjectBuilder& car) {
    JoysticTransportController& sticks =
        BuildCar(car, {.Hull = {{0.03f, 0.19f}, {0.97f, 0.56f}},
                       .Seat = {0.62f, 0.5f},
                       .Cabin = {{0.24f, 0.56f}, {0.81f, 0.56f}, {0.72f, 0.83f}, {0.31f, 0.83f}},
                       .Back = {.Hub = {0.229f, 0.183f}, .Torque = 80},
                       .Front = {.Hub = {0.771f, 0.183f}, .Torque = 80},
                       .Density = 320,
                       .HitPoints = 1200});
    // The barrel turns about the middle of the dome, which covers its breech.
    const Vec2 pivot = car.At({0.42f, 0.78f});
    // The dome is a child of the car and not of the turret, so it stays still while the barrel
    // turns. Its order of 2 draws it above the barrel, which has 1.
    car.Child("Dome", pivot + Vec2(0, 0.03f)).Sprite("vehicles/turret_dome", 2);
    const ObjectBuilder turret = car.Child("Turret", pivot);
    // The turret node has no picture and is what turns. The barrel sits 0.25 to its right and so
    // swings round the pivot instead of spinning about its own middle: a quarter turn upward
    // carries it to 0.25 above the pivot.
    const ObjectBuilder barrel = turret.Child("Barrel", {0.25f, 0});
    barrel.Sprite("vehicles/turret", 1);
    // The dereference needs a collider on the car's own node, which the hull and cabin shapes
    // provide.
    IsMountedFirearm(barrel, TurretGun(), *car.GetNode().GetComponent<Collider>());
    car.Add<TransportWeaponryController>().weapons = {barrel.Get<WeaponController>()};
    sticks._rotationBone = turret.GetNode();
    sticks._changeAngelSpeed = 90;
}

// Loads three numbered pictures, so "rotor" gives vehicles/rotor_0, vehicles/rotor_1 and
// vehicles/rotor_2, and starts the renderer on the first. The files must exist under exactly these
// names. The rotor gets a sprite and no collider, so it adds nothing to the hull's outline.
HelicopterBlades AddRotor(const ObjectBuilder& helicopter, const std::string& name, Vec2 place, const char* frames,
                          int order) {
    const ObjectBuilder rotor = helicopter.Child(name, helicopter.At(place));
    HelicopterBlades blades;
    for (int frame = 0; frame < 3; ++frame) {
        blades.FlightSprites.push_back(Sprite::Load(fmt::format("vehicles/{}_{}", frames, frame)));
    }
    blades.BladeSpriteRenderer = rotor.Sprite(blades.FlightSprites.front(), order);
    return blades;
}

void BuildHelicopter(ObjectBuilder& helicopter) {
    helicopter.Body(materials::Metal.WithDensity(220)).RigidbodyAngularDrag = 2;
    helicopter.Polygon(
        {{0.13f, 0.42f}, {0.2f, 0.74f}, {0.36f, 0.8f}, {0.6f, 0.8f}, {0.64f, 0.5f}, {0.5f, 0.24f}, {0.25f, 0.24f}});
    // The tail's box starts at 0.56, well inside the cabin polygon, which reaches 0.64, so no gap
    // opens between the two.
    helicopter.Box({{0.56f, 0.5f}, {0.96f, 0.6f}});
    // The skids end at 0.1 and the cabin starts at 0.24; the space between them has no collider.
    helicopter.Box({{0.14f, 0.04f}, {0.63f, 0.1f}});
    HasHealth(helicopter, 600, toughness::Hard);
    IsWrecked(helicopter, wreckage::Sparks);

    auto& flight = helicopter.Add<HelicopterJoystickController>();
    flight._physicsController = helicopter.Get<ObjectsPhysicsController>();
    flight._helicopterBlades = {AddRotor(helicopter, "Main Rotor", {0.444f, 0.93f}, "rotor", 1),
                                AddRotor(helicopter, "Tail Rotor", {0.98f, 0.747f}, "tail_rotor", 1)};
    // The default would gain only a fifth of gravity on it when climbing.
    flight._acceleration = 30;
    HasDriverSeat(helicopter, {0.3f, 0.42f}, {0.35f, -0.3f});
    IsOnVehicleLayer(helicopter);
}

/// A sprite that fills a node of one unit downward from its origin, so that the node's y scale is its length.
SpriteRenderer& HangDown(const ObjectBuilder& node, const std::string& name, std::string_view picture, float width,
                         int order) {
    // A height of 1 centred at -0.5 spans 0 to -1. A y scale of 3 on the node stretches that to -3
    // while the top stays at the origin, so a beam can grow longer without being moved.
    SpriteRenderer& sprite = node.Child(name, {0, -0.5f}).Sprite(picture, order);
    sprite.SetSize(Vec2(width, 1));
    return sprite;
}

// At 60 a second and a lifetime of at most 0.35, no more than about 21 sparks are alive at once.
// At the top speed of 3 a spark covers roughly one unit before it dies, so the shower stays near
// its emitter.
ParticleSystem& AddSparks(Node& parent) {
    ParticleSystem& sparks = AddEmitter(parent, "Sparks", "effects/spark", Rect::FromCenter({}, {0.1f, 0.02f}));
    sparks.Loop = true;
    sparks.Rate = 60;
    sparks.Direction = 90;
    sparks.Spread = 140;
    sparks.Speed = {1.5f, 3};
    sparks.Lifetime = {0.15f, 0.35f};
    sparks.Size = {0.04f, 0.08f};
    sparks.GravityModifier = 0.6f;
    sparks.Stretch = 0.03f;
    sparks.StartColor = Color::FromHex(0xFFC93C);
    sparks.OtherStartColor = Color::FromHex(0xF7F3E8);
    return sparks;
}

// The zone that hurts and heats is kept apart from the picture: the controller gets a pivot for
// the one and a view for the other. Both hang one unit down from the hatch, so a single length can
// serve as the y scale of either. The light belongs to the saucer and is shared with the magnetic
// ray.
DeathRayController& AddDeathRay(const ObjectBuilder& saucer, Vec2 hatch, Light& light) {
    constexpr float Width = 0.22f;
    const ObjectBuilder node = saucer.Child("Death Ray", hatch);
    auto& ray = node.Add<DeathRayController>();

    const ObjectBuilder pivot = node.Child("Beam Pivot");
    const ObjectBuilder zone = pivot.Child("Beam Zone");
    auto& area = zone.Add<BoxCollider>();
    // The zone is narrower than the drawn beam, 0.6 of 0.22 or about 0.13, so that what merely
    // brushes the beam's edge is not touched.
    area.SetSize({Width * 0.6f, 1});
    area.SetOffset({0, -0.5f});
    area.SetTrigger(true);
    auto& heat = zone.Add<TriggerZoneTemperatureChanger>();
    heat._targetTemperature = 400;
    heat._temperatureChangeSpeed = 300;
    heat._dontIgniteYourSelf = true;

    const ObjectBuilder view = node.Child("Beam");
    HangDown(view, "Picture", "vehicles/death_beam", Width, -1).Material = Material::Glowing();
    ParticleSystem& glitter =
        AddEmitter(view.GetNode(), "Glitter", "effects/dot", Rect::FromCenter({0, -0.5f}, {Width, 1}));
    glitter.Loop = true;
    glitter.Rate = 40;
    glitter.Speed = {0.1f, 0.3f};
    glitter.Lifetime = {0.2f, 0.4f};
    glitter.Size = {0.02f, 0.04f};
    // In the view's own space the dots stay with the beam as the saucer moves; in world space they
    // would trail behind it.
    glitter.WorldSpace = false;
    glitter.StartColor = Color::FromHex(0xFFB3A6);

    ray._deathRayPivot = pivot.GetNode();
    ray._deathRayView = view.GetNode();
    ray._deathRayDamageZoneTrigger = zone.Add<DamageZoneTrigger>();
    ray._view = glitter;
    ray._explosionParticles = AddSparks(node.GetNode());
    ray._maxDeathRayDistance = 12;
    ray._additionalRayDistance = 0.05f;
    ray._forcePower = 12;
    // The beam stops at what is solid, but not at the saucer's own layer.
    ray._laserLayer = AllLayers & ~MaskOf(Layer::Vehicles) & ~MaskOf(Layer::IgnoreAllLayers) & ~MaskOf(Layer::Water) &
                      ~MaskOf(Layer::UI);
    ray._higlight = light;
    ray._highlightColor = Color::FromHex(0xE5533D);
    return ray;
}

// Makes a drawn cone that widens downward, a suction zone of the same outline and a collecting
// zone at the hatch. The catalogue is asked for the collectable entries while the saucer is being
// built, so it has to hold them by then.
MagneticRayController& AddMagneticRay(const ObjectBuilder& saucer, Vec2 hatch, Light& light) {
    constexpr float Length = 2.6f;
    constexpr float Top = 0.5f;
    constexpr float Bottom = 2.2f;
    const ObjectBuilder node = saucer.Child("Magnetic Ray", hatch);
    auto& ray = node.Add<MagneticRayController>();

    // The cone's pictures are centred, so their node goes half a length down: from -1.3 a height
    // of 2.6 reaches from the hatch at 0 to -2.6, just as the suction polygon below does. Both
    // follow Length, which keeps the drawing and the pull in step.
    const ObjectBuilder cone = node.Child("Cone", {0, -Length / 2});
    auto& mask = cone.Add<SpriteMask>();
    mask.Sprite = Sprite::Load("vehicles/magnetic_mask");
    mask.Area = Rect::FromCenter({}, {Bottom, Length});
    mask.AlphaCutoff = 1;
    SpriteRenderer& glow = cone.Child("Glow").Sprite("vehicles/magnetic_cone", -2);
    glow.SetSize(Vec2(Bottom, Length));
    glow.Masked = true;
    SpriteRenderer& stripes = cone.Child("Stripes").Sprite("vehicles/magnetic_stripes", -1);
    stripes.SetSize(Vec2(Bottom, Length));
    stripes.Masked = true;

    const ObjectBuilder suction = node.Child("Suction");
    auto& area = suction.Add<PolygonCollider>();
    area.SetPoints({{-Top / 2, 0}, {Top / 2, 0}, {Bottom / 2, -Length}, {-Bottom / 2, -Length}});
    area.SetTrigger(true);

    // Deep and wide enough that whatever the ray presses against the hull lies in it, whichever way it turned.
    const ObjectBuilder collector = node.Child("Collector", {0, -0.2f});
    // Centred 0.2 below the hatch and 0.6 high, the box reaches from 0.1 above the hatch to 0.5
    // below it, and 0.45 to either side.
    auto& mouth = collector.Add<BoxCollider>();
    mouth.SetSize({0.9f, 0.6f});
    mouth.SetTrigger(true);

    ParticleSystem& puff = AddEmitter(node.GetNode(), "Collected", "effects/dot", Rect::FromCenter({}, {0.3f, 0.1f}));
    puff.Bursts = {{.Count = 24}};
    puff.Speed = {0.5f, 1.5f};
    puff.Lifetime = {0.2f, 0.5f};
    puff.Size = {0.03f, 0.07f};
    puff.StartColor = Color::FromHex(0x7FE3D2);
    puff.OtherStartColor = Color::FromHex(0xF7F3E8);

    // The ray's zones wake with it.
    suction.GetNode().SetActive(false);
    collector.GetNode().SetActive(false);
    ray._magneticRayDamageZoneTrigger = suction.Add<DamageZoneTrigger>();
    ray._destructorZoneTrigger = collector.Add<DamageZoneTrigger>();
    ray._magneticFieldPower = 0.35f;
    ray._suctionAnim = stripes;
    ray._suctionSpeed = 1.2f;
    ray._mask = mask;
    ray._onDestroyParticle = puff;
    ray._higlight = light;
    ray._highlightColor = Color::FromHex(0x2EB8A0);
    // What the levels collect: the animals and creatures of the catalogue.
    for (const char* id : {"cow", "chicken", "bird", "lump", "flapper"}) {
        // An id that the catalogue does not know is skipped silently. Renaming one of these
        // animals in its own sheet would therefore raise no error here, but the ray would no
        // longer collect it.
        if (ObjectDataContainerPtr entry = Catalogue().GetDataContainerById(id)) {
            ray._destroyableDatas.push_back(std::move(entry));
        }
    }
    return ray;
}

// Both frames and the trigger zone hang on one node that starts inactive, so waking that node
// brings in the whole carrier.
CarrierController& AddCarrier(const ObjectBuilder& saucer, Vec2 place) {
    const ObjectBuilder node = saucer.Child("Carrier", place);
    auto& carrier = node.Add<CarrierController>();
    carrier._frame1 = node.Child("Frame 1").Sprite("vehicles/carrier_1", -1);
    carrier._frame2 = node.Child("Frame 2").Sprite("vehicles/carrier_2", -1);
    auto& zone = node.Add<BoxCollider>();
    zone.SetSize({1, 0.3f});
    zone.SetTrigger(true);
    carrier._animationStopper = node.Add<DamageZoneTrigger>();
    node.GetNode().SetActive(false);
    return carrier;
}

// Adds the sprite and the common controllers itself, which the car and helicopter builders do not
// do; its sheet is marked IsBare. The sprite has to come before the UfoController is wired,
// because the controller is given its renderer. Both rays start from the same hatch and light it
// in their own colours.
void BuildSaucer(ObjectBuilder& saucer) {
    saucer.Sprite("vehicles/saucer");
    saucer.Ensure<ObjectCollisionsController>();
    saucer.Ensure<ObjectRenderLayersController>();
    saucer.Ensure<ObjectScaleController>();
    saucer.Ensure<ObjectFlipper>();
    saucer.Ensure<InteractableObject>();
    // Heavy enough that what the magnetic ray holds against the hull cannot lift it, nor stop it coming down.
    PhysicsInitializationData& physics = saucer.Body(materials::Metal.WithDensity(2000));
    physics.RigidbodyDrag = 0;
    physics.RigidbodyAngularDrag = 1;
    saucer.Polygon({{0.02f, 0.35f}, {0.18f, 0.14f}, {0.82f, 0.14f}, {0.98f, 0.35f}, {0.82f, 0.57f}, {0.18f, 0.57f}});
    // The dome starts at 0.55, just under the hull's top edge at 0.57, so the two shapes overlap
    // and leave no gap.
    saucer.Polygon({{0.3f, 0.55f}, {0.7f, 0.55f}, {0.62f, 0.86f}, {0.38f, 0.86f}});
    HasHealth(saucer, 900, toughness::Hard);
    IsWrecked(saucer, wreckage::Sparks);

    // The hull's lowest edge is at 0.14, so the rays start just below it.
    const Vec2 hatch = saucer.At({0.5f, 0.1f});
    auto& light = saucer.Child("Hatch Light", hatch).Add<PointLight>();
    light.OuterRadius = 1.2f;
    light.Intensity = 0.5f;

    auto& ufo = saucer.Add<UfoController>();
    ufo._renderer = saucer.Get<SpriteRenderer>();
    // This must be set before the hatches are made, since both of them draw this sprite, the
    // magnetic one with a tint.
    ufo._laserSprite = Sprite::Load("vehicles/saucer_hatch_laser");
    ufo._noWeaponSprite = Sprite::Load("vehicles/saucer_hatch_closed");

    DeathRayController& death = AddDeathRay(saucer, hatch, light);
    SpriteRenderer& laserHatch = saucer.Child("Laser Hatch", hatch).Sprite(ufo._laserSprite, 1);
    death._hatch = laserHatch;
    death._changeFireHeightMinMaxValue = {1, 1.5f};
    ufo._hatchLaserRenderer = laserHatch;

    MagneticRayController& magnetic = AddMagneticRay(saucer, hatch, light);
    SpriteRenderer& magneticHatch = saucer.Child("Magnetic Hatch", hatch).Sprite(ufo._laserSprite, 1);
    magneticHatch.Color = Color::FromHex(0x7FE3D2);
    magnetic._hatch = magneticHatch;
    magnetic._changeFireHeightMinMaxValue = {1, 1.5f};
    // The saucer starts with the death ray. The two rays hold the same light, so they are not
    // meant to run together.
    magnetic.SetEnabled(false);

    ufo._deathRayController = death;
    ufo._magneticRayControler = magnetic;
    // A y of -0.2 puts the carrier below the lower edge of the picture.
    ufo._carrierController = AddCarrier(saucer, saucer.At({0.5f, -0.2f}));
    ufo._flipTimeInterawal = 0.4f;
    ufo._yoyoMaxVelocityChange = 0.08f;
    ufo._angulartStabilizationSpeed = 60;
    ufo._minMaxZoomAdditionalRange = {0.3f, 3};

    const ObjectBuilder target = saucer.Child("Camera Target", saucer.At({0.5f, 0.5f}));
    target.Add<CameraFollowTarget>();
    ufo._cameraFollowTarget = target.GetNode();

    auto& sticks = saucer.Add<UfoJoysticController>();
    sticks._ufoController = ufo;
    // The button beside the right stick shows the ray that it switches to.
    sticks.AlternativeFireIcon = Sprite::Load("icons/magnet");
    IsOnVehicleLayer(saucer);
}

/// The saucer of the carrying levels: its magnetic ray collects nothing, so that what it lifts hangs under the hull
/// until the ray lets go.
void BuildCargoSaucer(ObjectBuilder& saucer) {
    // The list is filled while the magnetic ray is made, so it can be cleared only once
    // BuildSaucer has returned. The common saucer keeps its own list.
    BuildSaucer(saucer);
    saucer.Get<UfoController>()._magneticRayControler->_destroyableDatas.clear();
}

}  // namespace

// This sheet is not among those of VehicleObjects, so it has to be asked for by this function. It
// shares its picture with the common saucer and is told apart by its id.
ObjectSheet CargoSaucerSheet() {
    return {.Id = "cargo_saucer",
            .Name = "Cargo Saucer",
            .Picture = "vehicles/saucer",
            .Build = BuildCargoSaucer,
            .IsBare = true};
}

// The short entries give id, name, picture and builder by position. The saucer names its fields
// because it also sets IsBare, which does not come next in that order.
ObjectSheets VehicleObjects() {
    return {
        {"car", "Car", "vehicles/car", BuildPlainCar},
        {"truck", "Truck", "vehicles/truck", BuildTruck},
        {"armed_car", "Armed Car", "vehicles/armed_car", BuildArmedCar},
        {"helicopter", "Helicopter", "vehicles/helicopter", BuildHelicopter},
        {.Id = "saucer", .Name = "Flying Saucer", .Picture = "vehicles/saucer", .Build = BuildSaucer, .IsBare = true},
        MountedGunSheet(),
    };
}

}  // namespace plonx
