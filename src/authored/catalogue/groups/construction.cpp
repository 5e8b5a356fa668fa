/*
 * Builds the objects of the construction tab, each from a body, one rule for damage and one for
 * heat. Damage is either HasHealth paired with Breaks, or IsUnbreakable with an effect and no
 * health. ConstructionObjects() doesn't run the builders: it stores their addresses in the sheets,
 * to be called later with an ObjectBuilder. Pieces are named by string ids that HiddenObjects()
 * lists, so a mistyped id still compiles.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/groups/groups.h"

namespace plonx {
namespace {

void BuildPlank(ObjectBuilder& plank) {
    plank.BoxBody(materials::Wood);
    HasHealth(plank, 110, toughness::Timber);
    Burns(plank, fuels::Wood);
    Breaks(plank, wreckage::Splinters, {{"splinter_long"}, {"splinter_thin"}, {"splinter_short"}});
}

void BuildLongPlank(ObjectBuilder& plank) {
    plank.BoxBody(materials::Wood);
    HasHealth(plank, 170, toughness::Timber);
    Burns(plank, fuels::Wood);
    Breaks(plank, wreckage::Splinters, {{"splinter_short"}, {"splinter_long", 3}, {"splinter_thin"}});
}

// Density 750 and Lasting(25) are set here for the log, while the two planks take Wood as it comes
// for both body and fuel.
void BuildLog(ObjectBuilder& log) {
    log.HullBody(materials::Wood.WithDensity(750));
    HasHealth(log, 450, toughness::Timber);
    Burns(log, fuels::Wood.Lasting(25));
    Breaks(log, wreckage::Splinters, {{"splinter_short", 2}, {"splinter_long", 2}, {"splinter_thin", 2}});
}

void BuildSteelBeam(ObjectBuilder& beam) {
    beam.BoxBody(materials::Metal);
    IsUnbreakable(beam, wreckage::Sparks);
    Glows(beam);
}

// Differs from the steel beam by its density of 1300 alone, so a change to how steel takes damage
// or heat belongs in both.
void BuildGirder(ObjectBuilder& girder) {
    girder.BoxBody(materials::Metal.WithDensity(1300));
    IsUnbreakable(girder, wreckage::Sparks);
    Glows(girder);
}

void BuildBrick(ObjectBuilder& brick) {
    brick.BoxBody(materials::Stone);
    HasHealth(brick, 140, toughness::Hard);
    Conducts(brick);
    Breaks(brick, wreckage::Grit.Tinted(Color::FromHex(0xD9603F), Color::FromHex(0xA8432E)),
           {{"clay_shard_a"}, {"clay_shard_b"}});
}

void BuildCinderBlock(ObjectBuilder& block) {
    block.BoxBody(materials::Stone.WithDensity(1400));
    HasHealth(block, 260, toughness::Hard);
    Conducts(block);
    Breaks(block, wreckage::Grit, {{"stone_chunk", 4}});
}

// Gets no health, unlike the cinder block, and so has no piece list to keep up to date.
void BuildConcreteBlock(ObjectBuilder& block) {
    block.BoxBody(materials::Stone.WithDensity(1500));
    IsUnbreakable(block, wreckage::Grit);
    Conducts(block);
}

void BuildWoodenBlock(ObjectBuilder& block) {
    block.BoxBody(materials::Wood.WithDensity(450));
    HasHealth(block, 900, toughness::Timber);
    Burns(block, fuels::Wood.Lasting(30));
    Breaks(block, wreckage::Splinters, {{"splinter_thin", 2}, {"splinter_long", 6}, {"splinter_short", 2}});
}

void BuildRamp(ObjectBuilder& ramp) {
    ramp.HullBody(materials::Wood.WithDensity(1100));
    HasHealth(ramp, 600, toughness::Timber);
    Burns(ramp, fuels::Wood.Lasting(16));
    Breaks(ramp, wreckage::Splinters, {{"splinter_thin", 2}, {"splinter_long", 3}, {"splinter_short"}});
}

// A circle has no corners, so the wheel rolls evenly, where a hull drawn round the picture could
// leave flat facets.
void BuildWheel(ObjectBuilder& wheel) {
    wheel.CircleBody(materials::Rubber.WithBounce(0.35f));
    HasHealth(wheel, 400, toughness::Soft);
    Burns(wheel, fuels::Plastic.Lasting(20));
    Breaks(wheel, wreckage::Sparks, {{"scrap_steel"}});
}

// Its health of 15 is the lowest in the group. Glows gets 1000 here, an argument that the steel
// builders leave out.
void BuildGlassPane(ObjectBuilder& pane) {
    pane.BoxBody(materials::Glass);
    HasHealth(pane, 15, toughness::Brittle);
    Glows(pane, 1000);
    Breaks(pane, wreckage::Glints, {{"glass_shard_a", 2}, {"glass_shard_b", 3}, {"glass_shard_a", 2}});
}

// Breaks is given no piece list, so the tinted confetti is all it gets to work with.
void BuildTrafficCone(ObjectBuilder& cone) {
    cone.HullBody(materials::Plastic);
    HasHealth(cone, 90, toughness::Soft);
    Burns(cone, fuels::Plastic);
    Breaks(cone, wreckage::Confetti.Tinted(Color::FromHex(0xF58B2E), wreckage::Paper));
}

}  // namespace

ObjectSheets ConstructionObjects() {
    // The fields are matched by position: id, name, picture, builder, then type and menu kind. The
    // two blocks must spell out a type to be able to give the menu kind after it. The other rows
    // stop at the builder and keep the defaults.
    return {
        {"plank", "Plank", "construction/plank", BuildPlank},
        {"long_plank", "Long Plank", "construction/long_plank", BuildLongPlank},
        {"log", "Log", "construction/log", BuildLog},
        {"steel_beam", "Steel Beam", "construction/steel_beam", BuildSteelBeam},
        {"girder", "Girder", "construction/girder", BuildGirder},
        {"brick", "Brick", "construction/brick", BuildBrick},
        {"cinder_block", "Cinder Block", "construction/cinder_block", BuildCinderBlock},
        {"concrete_block", "Concrete Block", "construction/concrete_block", BuildConcreteBlock, ObjectType::Environment,
         MenuKind::Block},
        {"wooden_block", "Wooden Block", "construction/wooden_block", BuildWoodenBlock, ObjectType::Environment,
         MenuKind::Block},
        {"ramp", "Ramp", "construction/ramp", BuildRamp},
        {"wheel", "Wheel", "construction/wheel", BuildWheel},
        {"glass_pane", "Glass Pane", "construction/glass_pane", BuildGlassPane},
        {"traffic_cone", "Traffic Cone", "construction/traffic_cone", BuildTrafficCone},
    };
}

}  // namespace plonx
