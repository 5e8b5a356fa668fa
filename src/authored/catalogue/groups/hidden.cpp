/*
 * Builds the pieces and other objects that the library's objects release, such as splinters,
 * shards, the bursting barrel and the gumball. Builders elsewhere reach them by id alone, through
 * calls such as Breaks and CarriesPiece, so renaming an id here means changing each string that
 * uses it. Several entries share one builder and differ only in id, name and picture.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/weapons/explosive.h"
#include "game/objects/destruction/release_object_over_time.h"

namespace plonx {
namespace {

void BuildSplinter(ObjectBuilder& splinter) {
    splinter.HullBody(materials::Wood);
    Chars(splinter, fuels::Wood.Lasting(20));
}

void BuildCardboardScrap(ObjectBuilder& scrap) {
    // HullBody gives access to the body's settings, so the drag can be set in the same statement.
    scrap.HullBody(materials::Cardboard).RigidbodyDrag = 1.5f;
    Chars(scrap, fuels::Paper);
}

// Serves seven entries: glass, china and clay shards and the stone chunk. They all get stone of
// density 1500, so a change meant for glass alone needs a builder of its own.
void BuildShard(ObjectBuilder& shard) {
    shard.HullBody(materials::Stone.WithDensity(1500).WithBounce(0.2f));
    Conducts(shard);
}

void BuildScrap(ObjectBuilder& scrap) {
    scrap.HullBody(materials::Metal.WithDensity(1500).WithBounce(0.2f));
    Glows(scrap);
}

void BuildFruitChunk(ObjectBuilder& chunk) {
    chunk.HullBody(materials::Fruit);
    Chars(chunk, fuels::Food);
}

void BuildGumball(ObjectBuilder& gumball) {
    gumball.CircleBody(materials::Rubber);
    Conducts(gumball);
    IsFood(gumball);

    // It dissolves, or a machine that is left standing would bury the place.
    auto& lifetime = gumball.Add<ReleaseObjectOverTime>();
    // The machine drops a gumball every 2 to 4, so with a lifetime of 40 about 10 to 20 from one
    // spout exist at a time. Raising this figure raises that number in proportion.
    lifetime._timeForCreate = 40;
    lifetime._destroyObjectAfterRelease = true;
}

void BuildBurstingBarrel(ObjectBuilder& barrel) {
    barrel.Get<SpriteRenderer>().Material = Material::Unlit();
    barrel.HullBody(materials::Metal.WithDensity(900));
    // No health is set here: the delay of 0.2 is what brings on the burst, and Explodes below
    // describes the blast that goes with it.
    BurstsAfter(barrel, 0.2f);
    Breaks(barrel, wreckage::Sparks, {{"scrap_red", 4}});
    Explodes(barrel, {.Radius = 1.7f, .Impulse = 14, .Damage = 80, .Heat = 110});
}

/// Its picture has the name of its id.
ObjectSheet Piece(const std::string& id, std::string name, void (*build)(ObjectBuilder&)) {
    // For example, the id "stone_chunk" gives the picture "pieces/stone_chunk". The id is used
    // twice, so it is taken by reference and copied, while the name is used once and moved.
    return {id, std::move(name), "pieces/" + id, build, ObjectType::ObjectPart};
}

}  // namespace

ObjectSheets HiddenObjects() {
    // The gumball is written out in full because its picture lies under "machinery/", where Piece
    // would look under "pieces/".
    return {
        Piece("splinter_long", "Long Splinter", BuildSplinter),
        Piece("splinter_short", "Short Splinter", BuildSplinter),
        Piece("splinter_thin", "Thin Splinter", BuildSplinter),
        Piece("crate_corner", "Crate Corner", BuildSplinter),
        Piece("cardboard_scrap", "Cardboard Scrap", BuildCardboardScrap),
        Piece("glass_shard_a", "Glass Shard", BuildShard),
        Piece("glass_shard_b", "Glass Shard", BuildShard),
        Piece("china_shard_a", "China Shard", BuildShard),
        Piece("china_shard_b", "China Shard", BuildShard),
        Piece("clay_shard_a", "Clay Shard", BuildShard),
        Piece("clay_shard_b", "Clay Shard", BuildShard),
        Piece("stone_chunk", "Stone Chunk", BuildShard),
        Piece("scrap_steel", "Scrap Metal", BuildScrap),
        Piece("scrap_red", "Scrap Metal", BuildScrap),
        Piece("bursting_barrel", "Bursting Barrel", BuildBurstingBarrel),
        Piece("watermelon_chunk", "Watermelon Slice", BuildFruitChunk),
        Piece("watermelon_wedge", "Watermelon Wedge", BuildFruitChunk),
        Piece("pumpkin_chunk", "Pumpkin Slice", BuildFruitChunk),
        Piece("apple_chunk", "Apple Slice", BuildFruitChunk),
        Piece("tomato_chunk", "Tomato Slice", BuildFruitChunk),
        {"gumball", "Gumball", "machinery/gumball", BuildGumball, ObjectType::ObjectPart},
    };
}

}  // namespace plonx
