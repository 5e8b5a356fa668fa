/*
 * Builds the machine parts and devices of the machinery tab and lists them after the gadgets.
 * Plain parts such as the gear, anvil and pipe need only a body and rules for damage and heat. The
 * rest add components that do the work, and those are wired by hand: a builder adds a part, keeps
 * a reference to it and assigns it to the part that uses it, so what is referred to must be added
 * first. The gumball machine and the propeller also rely on ids from HiddenObjects().
 */
#include <fmt/format.h>

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/lights/lamps.h"
#include "authored/catalogue/tools/gadgets.h"
#include "authored/catalogue/weapons/explosive.h"
#include "engine/animation/animator.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/content/props/seasonal_props.h"
#include "game/content/props/small_props.h"
#include "game/content/vehicles/propeller.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/objects/behaviours/wing.h"
#include "game/objects/destruction/add_random_force_to_pieces_on_destroy.h"
#include "game/objects/destruction/release_object_over_time.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {
namespace {

void BuildGear(ObjectBuilder& gear) {
    // The circle has no teeth, so two gears can't interlock; the friction of 0.9 is what lets one
    // grip another. Settings not named in the braces keep their defaults.
    gear.CircleBody({.Density = 2200, .Surface = {.Friction = 0.9f}});
    IsUnbreakable(gear, wreckage::Sparks);
    Glows(gear);
}

void BuildAnvil(ObjectBuilder& anvil) {
    // An outline keeps the hollows under the horn and the heel, which a hull would fill.
    anvil.OutlineBody(materials::Metal.WithDensity(8000));
    IsUnbreakable(anvil, wreckage::Sparks);
    Glows(anvil);
}

void BuildWeight(ObjectBuilder& weight) {
    weight.HullBody(materials::Metal.WithDensity(10000));
    IsUnbreakable(weight, wreckage::Sparks);
    Glows(weight);
}

void BuildWing(ObjectBuilder& wing) {
    wing.HullBody(materials::Plastic.WithDensity(500));
    // The model is bound by reference, so the lines below change the wing's own settings. A copy
    // would leave the wing on its defaults.
    WingInitializationModel& lift = *wing.Add<Wing>().DefaultInitializationModel();
    lift.wingArea = 0.8f;
    lift.wingSpan = 0.8f;
    lift.maxForceDeltaPerFrame = 1500;
    HasHealth(wing, 300, toughness::Hard);
    Glows(wing);
    Breaks(wing, wreckage::Sparks, {{"scrap_steel", 2}, {"scrap_red"}});
}

void BuildGumballMachine(ObjectBuilder& machine) {
    machine.HullBody(materials::Metal.WithDensity(1100));
    HasHealth(machine, 120, toughness::Hard);
    Conducts(machine);
    // The five gumballs are the same hidden object that the spout drops, so they dissolve after
    // the same time.
    Breaks(machine, wreckage::Glints, {{"scrap_red", 2}, {"gumball", 5}, {"glass_shard_a"}, {"glass_shard_b"}});

    auto& spout = machine.Add<ReleaseObjectOverTime>();
    // At 1.09 the spout lies just past the right edge, which is at 1, so a gumball appears beside
    // the machine and not inside its hull.
    spout.SettingsForInstantiate = {{CatalogueEntry("gumball"), machine.At({1.09f, 0.17f})}};
    // Selects the range below in place of the fixed time that the gumball's own
    // ReleaseObjectOverTime uses.
    spout._createByRandomTime = true;
    spout._timeRange = {2, 4};
}

void BuildHeater(ObjectBuilder& heater) {
    heater.HullBody(materials::Metal.WithDensity(800));
    HasHealth(heater, 200, toughness::Hard);
    // The area reaches 0.6 past each side and half a height above the top, so the heater warms its
    // surroundings, unlike the stove's thin band.
    Heats(heater, {{-0.6f, 0}, {1.6f, 1.5f}}, 220, 40);
    Breaks(heater, wreckage::Sparks, {{"scrap_steel", 2}, {"scrap_red"}});
}

void BuildSpring(ObjectBuilder& spring) {
    spring.BoxBody(materials::Metal.WithDensity(900).WithBounce(0.7f));
    IsUnbreakable(spring, wreckage::Sparks);
    Glows(spring);
}

void BuildPropeller(ObjectBuilder& propeller) {
    // The angular drag of 3 damps turning, so the whole object doesn't tumble freely.
    propeller.BoxBody(materials::Metal.WithDensity(500)).RigidbodyAngularDrag = 3;
    ObjectHealthController& health = HasHealth(propeller, 400, toughness::Hard);
    Conducts(propeller);

    // The blade spins in the picture alone: the collider stays the whole sweep.
    const ObjectBuilder hub = propeller.Child("Hub", propeller.At({0.5f, 0.84f}));
    // The collider sits on the hub and the animation scales only the blade beneath it. Were both
    // on one node, the collider would shrink and flip with the picture. Both are 0.8 by 0.06, so
    // keep the sizes in step.
    hub.Add<BoxCollider>().SetSize({0.8f, 0.06f});
    hub.Child("Blade").Sprite("vehicles/propeller_blade", 1).SetSize(Vec2(0.8f, 0.06f));

    // The state and PropellerAnimation must agree on this name, so it is taken from the class and
    // not typed again.
    const char* speed = PropellerAnimation::SpeedParameter;
    // ScaleX runs from 1 to -1 at 0.06 and back to 1 at 0.12, passing through zero twice, which
    // looks like a blade turning edge-on. It starts and ends at 1, so the loop has no jump. The
    // track finds its node by the path "Hub/Blade": renaming either child breaks the link.
    const auto spin = std::make_shared<AnimationClip>(
        0.12f, true,
        std::vector<AnimationTrack>{{{"Hub/Blade", AnimatedProperty::ScaleX}, Curve{{0, 1}, {0.06f, -1}, {0.12f, 1}}}});
    auto& animator = propeller.Add<Animator>();
    animator.Machine =
        MakeAnimationMachine({{.Name = "Spin", .Clip = spin, .SpeedParameter = AnimationName(speed)}}, {});
    auto& animation = propeller.Add<PropellerAnimation>();
    animation.Animator = animator;

    Breaks(propeller, wreckage::Sparks, {{"scrap_steel", 2}});
    // Placed at the hub's own point, so the loose piece leaves from where the blade was turning.
    const ObjectBuilder flying = CarriesPiece(propeller, "scrap_red", {0.5f, 0.84f});
    auto& toss = propeller.Add<AddRandomForceToPiecesOnDestroy>();
    toss.Targets = {flying.Get<ObjectsPhysicsController>()};
    toss.MaxForceX = 400;
    toss.MaxForceY = 400;
    toss.MaxTorque = 20;

    // Comes last because it ties together the health, the animation and the toss made above.
    auto& part = propeller.Add<Propeller>();
    part.HealthController = health;
    part.PropellerAnimation = animation;
    part.AddRandomForceComponent = toss;
    // A reference again, so the tuning below reaches the part itself.
    PropellerInitializationModel& tuning = *part.DefaultInitializationModel();
    // About twice its weight at full thrust.
    tuning.thrustForce = 1300;
    tuning.thrustPercentPerSecond = 0.5f;
    tuning.calibrationForce = 0.2f;
    tuning.damageOnCollision = 60;
    tuning.pushForceOnCollision = 50;
    tuning.selfDamageMult = 0.25f;
}

void BuildPipe(ObjectBuilder& pipe) {
    pipe.OutlineBody(materials::Metal.WithDensity(1400));
    IsUnbreakable(pipe, wreckage::Sparks);
    Glows(pipe);
}

/// Anything that lands on its plate sets it off, but another mine of its kind.
void BuildMine(ObjectBuilder& mine) {
    mine.Body(materials::Metal.WithDensity(1200));
    // Wide at the base and narrow at the top, with the flat top at 0.5.
    mine.Polygon({{0.04f, 0.03f}, {0.96f, 0.03f}, {0.75f, 0.5f}, {0.25f, 0.5f}});
    HasHealth(mine, 30, toughness::Hard);
    Breaks(mine, wreckage::Sparks);
    Explodes(mine, {.Radius = 1.8f, .Impulse = 16, .Damage = 95, .Heat = 60});

    // The zone begins at 0.4, a little inside the body, and rises to 1.1, well above it. It has to
    // stick out: what lands on the mine stops at the body's surface and would never enter a zone
    // that lay within.
    const ObjectBuilder zone = mine.Zone("Plate", {{0.1f, 0.4f}, {0.9f, 1.1f}});
    mine.Add<ActivateTrigger>()._damageZone = zone.Add<DamageZoneTrigger>();
}

/// It stays where it is put, and turns a quarter turn clockwise a second.
void BuildRotator(ObjectBuilder& rotator) {
    // A kinematic body isn't moved by gravity or by hits, yet it still pushes what it touches as
    // it turns.
    rotator.Body(materials::Metal).RigidbodyType = BodyType::Kinematic;
    // Two bars that cross at the centre, where both cover 0.43 to 0.57.
    rotator.Box({{0.03f, 0.43f}, {0.97f, 0.57f}});
    rotator.Box({{0.43f, 0.03f}, {0.57f, 0.97f}});
    IsUnbreakable(rotator, wreckage::Sparks);
    Glows(rotator);
    auto& turn = rotator.Add<ObjectRotator>();
    // A negative angle turns clockwise; at 90 degrees a second a full turn takes four seconds.
    turn._speed = -90;
    turn._rigidbody = rotator.Get<Body>();
}

/// A post that carries a platform round a loop of points about it.
void BuildPathMover(ObjectBuilder& post) {
    post.Body(materials::Metal.WithDensity(3000));
    post.Box({{0.03f, 0}, {0.97f, 0.33f}});
    // Starts at 0.3, below the base's top at 0.33, so the two boxes overlap and leave no gap.
    post.Box({{0.38f, 0.3f}, {0.62f, 0.93f}});
    IsUnbreakable(post, wreckage::Sparks);

    constexpr Vec2 Loop[] = {{-1, 0.6f}, {1, 0.6f}, {1.2f, 1.4f}, {0, 1.8f}, {-1.2f, 1.4f}};
    // The platform starts on the first point of the loop, so it has no distance to jump when the
    // movement begins.
    const ObjectBuilder platform = post.Limb("Platform", Loop[0]);
    platform.Sprite("machinery/path_mover");
    platform.Box();
    auto& body = platform.Add<Body>();
    // Kinematic, so the load it carries can't press it off the path.
    body.SetType(BodyType::Kinematic);
    // The part rides on the platform, and the points stay with the post.
    auto& path = platform.Add<BezierPathMovement>();
    path._rigidbody = body;
    // Makes Point0 to Point4 in the order of Loop, which is the order of travel. The count comes
    // from the array, so a point can be added there alone.
    for (std::size_t point = 0; point < std::size(Loop); ++point) {
        path._pathPoints.emplace_back(post.Child(fmt::format("Point{}", point), Loop[point]).GetNode());
    }
    path._speed = 0.8f;
    // Joins the last point back to the first, so the platform goes round and doesn't stop at
    // Point4.
    path.isClosedPath = true;
    path._interpolateFactor = 0.5f;
}

}  // namespace

ObjectSheets MachineryObjects() {
    ObjectSheets sheets = Gadgets();
    // Held apart from the gadgets so that the two lists can be joined in order: a new row here
    // shows after all the gadgets.
    const ObjectSheets props{
        {"gear", "Gear", "machinery/gear", BuildGear},
        {"anvil", "Anvil", "machinery/anvil", BuildAnvil},
        {"weight", "Weight", "machinery/weight", BuildWeight},
        {"wing", "Wing", "machinery/wing", BuildWing},
        {"gumball_machine", "Gumball Machine", "machinery/gumball_machine", BuildGumballMachine},
        {"heater", "Heater", "machinery/heater", BuildHeater},
        {"coil_spring", "Coil Spring", "machinery/spring", BuildSpring},
        {"pipe", "Pipe", "machinery/pipe", BuildPipe},
        {"torch", "Torch", "machinery/torch_on", BuildTorch},
        {"mine", "Mine", "machinery/mine", BuildMine},
        {"rotator", "Rotator", "machinery/rotator", BuildRotator},
        {"path_mover", "Path Mover", "machinery/path_post", BuildPathMover},
        {"propeller", "Propeller", "vehicles/propeller", BuildPropeller},
    };
    sheets.insert(sheets.end(), props.begin(), props.end());
    return sheets;
}

}  // namespace plonx
