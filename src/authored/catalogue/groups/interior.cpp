/*
 * Builds the furniture, appliances and fires of the interior tab and lists them with three lamps,
 * whose builders are shared through lamps.h. Furniture breaks into pieces, while the television
 * and the fridge go through IsWrecked, which takes an effect and no piece list. The campfire and
 * the stove are unbreakable and give off heat from the start, with no Burns call and so no fuel of
 * their own.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/effects/fire.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/lights/lamps.h"
#include "engine/render/lights/light.h"
#include "game/objects/behaviours/ignore_fall_collision.h"
#include "game/objects/destruction/change_sprite_on_destroy.h"

namespace plonx {
namespace {

void BuildChair(ObjectBuilder& chair) {
    // An outline follows the gaps between the legs. A convex hull would fill them, and nothing
    // could pass under the seat. The table and the bed use an outline for the same reason.
    chair.OutlineBody(materials::Wood);
    HasHealth(chair, 90, toughness::Timber);
    Burns(chair, fuels::Wood);
    Breaks(chair, wreckage::Splinters, {{"splinter_short", 2}, {"splinter_thin"}, {"splinter_long"}});
}

void BuildTable(ObjectBuilder& table) {
    table.OutlineBody(materials::Wood.WithDensity(900));
    HasHealth(table, 220, toughness::Timber);
    Burns(table, fuels::Wood.Lasting(12));
    Breaks(table, wreckage::Splinters, {{"splinter_short"}, {"splinter_long", 3}, {"splinter_thin", 2}});
}

void BuildSofa(ObjectBuilder& sofa) {
    sofa.HullBody(materials::Cloth.WithDensity(500).WithBounce(0.15f));
    // The bed and the mattress carry this part too, so a change to how soft furniture meets a fall
    // concerns all three.
    sofa.Add<IgnoreFallCollision>();
    HasHealth(sofa, 350, toughness::Soft);
    Burns(sofa, fuels::Cloth.Lasting(14));
    Breaks(sofa, wreckage::Stuffing, {{"splinter_short"}, {"splinter_long", 2}, {"splinter_thin"}});
}

void BuildBed(ObjectBuilder& bed) {
    bed.OutlineBody(materials::Wood.WithDensity(900).WithBounce(0.2f));
    bed.Add<IgnoreFallCollision>();
    HasHealth(bed, 400, toughness::Timber);
    // Fuel is chosen apart from the body's material: the bed is a wooden body that burns as cloth,
    // as the bookshelf is a wooden body that burns as paper.
    Burns(bed, fuels::Cloth.Lasting(14));
    Breaks(bed, wreckage::Stuffing, {{"splinter_short"}, {"splinter_long", 3}, {"splinter_thin", 2}});
}

void BuildMattress(ObjectBuilder& mattress) {
    mattress.HullBody(materials::Cloth.WithDensity(400).WithBounce(0.4f));
    mattress.Add<IgnoreFallCollision>();
    HasHealth(mattress, 250, toughness::Soft);
    Burns(mattress, fuels::Cloth);
    Breaks(mattress, wreckage::Stuffing);
}

void BuildTelevision(ObjectBuilder& television) {
    television.OutlineBody(materials::Plastic.WithDensity(800).WithBounce(0));
    HasHealth(television, 40, toughness::Brittle);
    Burns(television, fuels::Plastic.Lasting(8));
    IsWrecked(television, wreckage::Glints);
    // The wreck keeps its place and swaps "interior/tv" for this picture, so the two should match
    // in size and outline.
    television.Add<ChangeSpriteOnDestroy>().OverrideSpritesSetup = {Sprite::Load("interior/tv_broken")};
}

void BuildFridge(ObjectBuilder& fridge) {
    fridge.BoxBody(materials::Metal.WithDensity(950));
    HasHealth(fridge, 400, toughness::Hard);
    Glows(fridge);
    IsWrecked(fridge, wreckage::Sparks);
    // The two marks sit at opposite corners, low on the right and high on the left.
    ScorchesAt(fridge, {0.75f, 0.2f});
    ScorchesAt(fridge, {0.2f, 0.78f});
}

void BuildVase(ObjectBuilder& vase) {
    vase.HullBody(materials::Glass.WithDensity(500));
    HasHealth(vase, 10, toughness::Brittle);
    Conducts(vase);
    Breaks(vase, wreckage::Glints, {{"china_shard_a"}, {"china_shard_b", 2}, {"china_shard_a"}});
}

void BuildBookshelf(ObjectBuilder& shelf) {
    shelf.BoxBody(materials::Wood);
    HasHealth(shelf, 320, toughness::Timber);
    Burns(shelf, fuels::Paper.Lasting(12));
    Breaks(shelf, wreckage::Splinters, {{"splinter_long", 2}, {"cardboard_scrap", 3}, {"splinter_long", 2}});
}

void BuildCampfire(ObjectBuilder& fire) {
    fire.Body(materials::Stone);
    // A low shape whose top edge is at 0.36, so things can rest on the stones while the flames
    // above them stay free of any collider.
    fire.Polygon({{0.01f, 0}, {0.99f, 0}, {0.99f, 0.12f}, {0.88f, 0.36f}, {0.12f, 0.36f}, {0.01f, 0.12f}});
    // Unlit keeps the picture at full brightness in the dark, as suits something that is itself a
    // source of light.
    fire.Get<SpriteRenderer>().Material = Material::Unlit();
    IsUnbreakable(fire, wreckage::Sparks);
    // The heated area runs from 0.3, just under the top of the stones, up to 1.25, past the
    // flames.
    Heats(fire, {{0.05f, 0.3f}, {0.95f, 1.25f}}, 700, 600);

    // Flames and smoke share one area, which starts at 0.5 and so clears the stones.
    const Rect hearth = fire.AreaAt({{0.3f, 0.5f}, {0.7f, 0.75f}});
    // Nothing lights this fire later, so both effects have to play as soon as they are enabled.
    AddFlames(fire.GetNode(), hearth).PlayOnEnable = true;
    AddSmoke(fire.GetNode(), hearth).PlayOnEnable = true;
    auto& light = fire.Add<PointLight>();
    light.Color = Color::FromHex(0xFF8A3C);
    light.Intensity = 0.22f;
    light.OuterRadius = 1.6f;
}

void BuildStove(ObjectBuilder& stove) {
    stove.HullBody(materials::Metal.WithDensity(1300));
    IsUnbreakable(stove, wreckage::Sparks);
    // A thin band, 0.2 high, across the top edge: it warms what stands on the stove and not what
    // leans against its side.
    Heats(stove, {{0.1f, 0.95f}, {0.9f, 1.15f}}, 500, 150);
}

}  // namespace

ObjectSheets InteriorObjects() {
    // A picture need not share its object's id: the television uses "interior/tv" and the desk
    // lamp "interior/desk_lamp_on".
    return {
        {"chair", "Chair", "interior/chair", BuildChair},
        {"table", "Table", "interior/table", BuildTable},
        {"sofa", "Sofa", "interior/sofa", BuildSofa},
        {"bed", "Bed", "interior/bed", BuildBed},
        {"mattress", "Mattress", "interior/mattress", BuildMattress},
        {"television", "Television", "interior/tv", BuildTelevision},
        {"fridge", "Fridge", "interior/fridge", BuildFridge},
        {"vase", "Vase", "interior/vase", BuildVase},
        {"bookshelf", "Bookshelf", "interior/bookshelf", BuildBookshelf},
        {"campfire", "Campfire", "interior/campfire", BuildCampfire},
        {"stove", "Stove", "interior/stove", BuildStove},
        {"desk_lamp", "Desk Lamp", "interior/desk_lamp_on", BuildDeskLamp},
        {"lantern", "Lantern", "interior/lantern", BuildLantern},
        {"candle", "Candle", "interior/candle", BuildCandle},
    };
}

}  // namespace plonx
