#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/lights/lamps.h"
#include "authored/catalogue/tools/gadgets.h"
#include "engine/animation/animator.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/content/vehicles/propeller.h"
#include "game/objects/behaviours/wing.h"
#include "game/objects/destruction/add_random_force_to_pieces_on_destroy.h"
#include "game/objects/destruction/release_object_over_time.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {
namespace {

void BuildGear(ObjectBuilder& gear) {
    gear.CircleBody({.Density = 2200, .Surface = {.Friction = 0.9f}});
    IsUnbreakable(gear, wreckage::Sparks);
    Glows(gear);
}

void BuildAnvil(ObjectBuilder& anvil) {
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
    Breaks(machine, wreckage::Glints, {{"scrap_red", 2}, {"gumball", 5}, {"glass_shard_a"}, {"glass_shard_b"}});

    auto& spout = machine.Add<ReleaseObjectOverTime>();
    spout.SettingsForInstantiate = {{CatalogueEntry("gumball"), machine.At({1.09f, 0.17f})}};
    spout._createByRandomTime = true;
    spout._timeRange = {2, 4};
}

void BuildHeater(ObjectBuilder& heater) {
    heater.HullBody(materials::Metal.WithDensity(800));
    HasHealth(heater, 200, toughness::Hard);
    Heats(heater, {{-0.6f, 0}, {1.6f, 1.5f}}, 220, 40);
    Breaks(heater, wreckage::Sparks, {{"scrap_steel", 2}, {"scrap_red"}});
}

void BuildSpring(ObjectBuilder& spring) {
    spring.BoxBody(materials::Metal.WithDensity(900).WithBounce(0.7f));
    IsUnbreakable(spring, wreckage::Sparks);
    Glows(spring);
}

void BuildPropeller(ObjectBuilder& propeller) {
    propeller.BoxBody(materials::Metal.WithDensity(500)).RigidbodyAngularDrag = 3;
    ObjectHealthController& health = HasHealth(propeller, 400, toughness::Hard);
    Conducts(propeller);

    // The blade spins in the picture alone: the collider stays the whole sweep.
    const ObjectBuilder hub = propeller.Child("Hub", propeller.At({0.5f, 0.84f}));
    hub.Add<BoxCollider>().SetSize({0.8f, 0.06f});
    hub.Child("Blade").Sprite("vehicles/propeller_blade", 1).SetSize(Vec2(0.8f, 0.06f));

    const char* speed = PropellerAnimation::SpeedParameter;
    const auto spin = std::make_shared<AnimationClip>(
        0.12f, true,
        std::vector<AnimationTrack>{{{"Hub/Blade", AnimatedProperty::ScaleX}, Curve{{0, 1}, {0.06f, -1}, {0.12f, 1}}}});
    auto& animator = propeller.Add<Animator>();
    animator.Machine =
        MakeAnimationMachine({{.Name = "Spin", .Clip = spin, .SpeedParameter = AnimationName(speed)}}, {});
    auto& animation = propeller.Add<PropellerAnimation>();
    animation.Animator = animator;

    Breaks(propeller, wreckage::Sparks, {{"scrap_steel", 2}});
    const ObjectBuilder flying = CarriesPiece(propeller, "scrap_red", {0.5f, 0.84f});
    auto& toss = propeller.Add<AddRandomForceToPiecesOnDestroy>();
    toss.Targets = {flying.Get<ObjectsPhysicsController>()};
    toss.MaxForceX = 400;
    toss.MaxForceY = 400;
    toss.MaxTorque = 20;

    auto& part = propeller.Add<Propeller>();
    part.HealthController = health;
    part.PropellerAnimation = animation;
    part.AddRandomForceComponent = toss;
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

}  // namespace

ObjectSheets MachineryObjects() {
    ObjectSheets sheets = Gadgets();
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
        {"propeller", "Propeller", "vehicles/propeller", BuildPropeller},
    };
    sheets.insert(sheets.end(), props.begin(), props.end());
    return sheets;
}

}  // namespace plonx
