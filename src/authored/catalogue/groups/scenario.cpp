#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/groups/groups.h"
#include "engine/render/renderers/line_renderer.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/scenarios/props/scenario_props.h"
#include "game/scenarios/slingshot/slingshot.h"

namespace plonx {
namespace {

/// What a finish line eats: the goal animals of the levels.
const char* const Edible[] = {"cow", "ball", "crate"};

/// Two posts under a chequered banner, over a glow that grows with each animal it eats.
void BuildFinishLine(ObjectBuilder& line) {
    line.Body(materials::Wood);
    line.Box({{0.06f, 0}, {0.11f, 0.9f}});
    line.Box({{0.89f, 0}, {0.94f, 0.9f}});
    line.Box({{0.04f, 0}, {0.96f, 0.1f}});

    const Vec2 foot = line.At({0.5f, 0.1f});
    const ObjectBuilder pivot = line.Child("Pivot", foot);
    const ObjectBuilder glow = line.Child("Glow", foot + Vec2(0, 0.4f));
    glow.Sprite("scenarios/finish_zone", -1);

    line.Box({{0.12f, 0.1f}, {0.88f, 0.7f}}).SetTrigger(true);
    auto& trigger = line.Add<DamageZoneTrigger>();

    auto& finish = line.Add<FinishLine>();
    finish._scaledObject = glow.GetNode();
    finish._pivot = pivot.GetNode();
    finish._destructorZoneTrigger = trigger;
    for (const char* id : Edible) {
        finish._destroyableDatas.push_back(CatalogueEntry(id));
    }
}

void BuildDot(Node& root) {
    auto& dot = root.AddComponent<SpriteRenderer>();
    dot.SetSprite(Sprite::Load("scenarios/aim_dot"));
    dot.SortingOrder = 60;
    root.SetLocalScale(Vec3(1.1f));
}

/// A wooden fork with two rubber bands, a ring round the centre where a press takes the projectile, and a row of
/// dots that shows where a pull will send it.
void BuildSlingshot(ObjectBuilder& slingshot) {
    slingshot.Body(materials::Wood);
    slingshot.Box({{0.4f, 0}, {0.6f, 0.5f}});

    const Vec2 center = slingshot.At({0.5f, 0.78f});
    const ObjectBuilder centre = slingshot.Child("Center", center);
    const ObjectBuilder zone = slingshot.Child("TouchZone", center);
    SpriteRenderer& ring = zone.Sprite("scenarios/pull_zone", -2);
    zone.GetNode().SetLocalScale(Vec3(2.4f));
    // A press in the ring lands on the slingshot, and so does not also move the camera.
    zone.Circle().SetTrigger(true);

    auto& controller = slingshot.Add<SlingshotController>();
    controller._center = centre.GetNode();
    controller._touchZone = ring;
    for (const float x : {0.22f, 0.78f}) {
        const ObjectBuilder tip = slingshot.Child("Rubber", slingshot.At({x, 0.91f}));
        auto& rubber = tip.Add<LineRenderer>();
        rubber.Width = 0.06f;
        rubber.StartColor = Color::FromHex(0xE5533D);
        rubber.EndColor = Color::FromHex(0xE5533D);
        rubber.OutlineWidth = 0.015f;
        rubber.OutlineColor = Color::FromHex(0x23263A);
        rubber.RoundCaps = true;
        rubber.SortingOrder = 5;
        controller._rubbers.emplace_back(rubber);
    }
    const ObjectBuilder trajectory = slingshot.Child("Trajectory");
    auto& drawer = trajectory.Add<TrajectoryDrawer>();
    drawer._dotTemplate = Once([] { return MakeTemplate("TrajectoryDot", BuildDot); });
    drawer._iterationTimeOffset = 0.033f;
    controller._defaultShootSettings = {
        .ForceMultiplayer = 14, .TrajectoryDrawer = drawer, .TrajectoryVelocityMultiplayer = 1};
    // Bodies with joints fly slower, so a character gets a shorter pull's worth of speed.
    controller._specialShootSettings = {
        {.ShootSettings = {.ForceMultiplayer = 10, .TrajectoryDrawer = drawer, .TrajectoryVelocityMultiplayer = 1},
         .ObjectDatas = {CatalogueEntry("human_ragdoll")}}};
}

/// A round board on a post, which a hard enough hit knocks to pieces.
void BuildTarget(ObjectBuilder& target) {
    target.Body(materials::Wood);
    target.Circle({0.5f, 0.675f}, 0.44f);
    target.Box({{0.42f, 0}, {0.58f, 0.4f}});
    // It stands a fall from the top of the screen, and not a shot.
    HasHealth(target, 60, {.HarmfulSpeed = 8.8f, .CrashDamage = 0, .ShatterSpeed = 8.8f});
    Breaks(target, wreckage::Splinters, {{"splinter_long", 2}, {"splinter_short", 2}});
}

}  // namespace

ObjectSheets ScenarioObjects() {
    return {
        {"finish_line", "Finish Line", "scenarios/finish_line", BuildFinishLine},
        {"slingshot", "Slingshot", "scenarios/slingshot", BuildSlingshot},
        {"target", "Target", "scenarios/target", BuildTarget},
        CargoSaucerSheet(),
    };
}

}  // namespace plonx
