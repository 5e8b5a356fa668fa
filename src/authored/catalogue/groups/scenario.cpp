#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/groups/groups.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/scenarios/props/scenario_props.h"

namespace plonx {
namespace {

/// What a finish line eats: the goal animals of the levels.
const char* const Edible[] = {"cow"};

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

}  // namespace

ObjectSheets ScenarioObjects() {
    return {
        {"finish_line", "Finish Line", "scenarios/finish_line", BuildFinishLine},
    };
}

}  // namespace plonx
