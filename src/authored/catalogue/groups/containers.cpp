/*
 * Builds the objects of the containers tab and lists them as sheets. A container with health is
 * usually finished by Breaks, but two take another way: the explosive barrel hands over to a
 * hidden object that holds the blast, and the oil drum splatters. The long crate also carries two
 * pieces of its own and gives each a push on destruction.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/weapons/explosive.h"
#include "game/objects/destruction/add_random_force_to_pieces_on_destroy.h"
#include "game/objects/destruction/force_on_destroy.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {
namespace {

void BuildCrate(ObjectBuilder& crate) {
    crate.BoxBody(materials::Wood);
    HasHealth(crate, 120, toughness::Timber);
    Burns(crate, fuels::Wood);
    Breaks(crate, wreckage::Splinters, {{"crate_corner"}, {"splinter_long", 2}, {"splinter_short"}, {"splinter_thin"}});
}

void BuildLongCrate(ObjectBuilder& crate) {
    crate.BoxBody(materials::Wood);
    HasHealth(crate, 220, toughness::Timber);
    Burns(crate, fuels::Wood.Lasting(13));
    Breaks(crate, wreckage::Splinters,
           {{"splinter_short", 2}, {"splinter_long", 2}, {"splinter_thin"}, {"crate_corner"}});

    // CarriesPiece returns a builder for the carried piece, which is how the parts below get hold
    // of it. The two carried pieces are set up apart from the list given to Breaks, so editing one
    // leaves the other as it was.
    const ObjectBuilder corner = CarriesPiece(crate, "crate_corner", {0.145f, 0.735f});
    auto& kick = crate.Add<ForceOnDestroy>();
    kick._picestoForce = {corner.GetNode()};
    // The force lies wholly along y, so it adds no sideways push.
    kick._force = {0, 1};

    const ObjectBuilder lid = CarriesPiece(crate, "splinter_long", {0.6f, 0.9f});
    auto& toss = crate.Add<AddRandomForceToPiecesOnDestroy>();
    // The toss takes physics controllers as targets where the kick takes nodes, so the lid needs
    // its ObjectsPhysicsController by this point.
    toss.Targets = {lid.Get<ObjectsPhysicsController>()};
    toss.ForceMultiplier = 0.5f;
    toss.MaxTorque = 3;
}

void BuildBarrel(ObjectBuilder& barrel) {
    barrel.HullBody(materials::Wood);
    HasHealth(barrel, 170, toughness::Timber);
    Burns(barrel, fuels::Wood.Lasting(12));
    Breaks(barrel, wreckage::Splinters, {{"splinter_long", 3}, {"splinter_thin"}, {"splinter_short"}});
}

void BuildExplosiveBarrel(ObjectBuilder& barrel) {
    barrel.HullBody(materials::Metal.WithDensity(900));
    HasHealth(barrel, 40, toughness::Hard);
    Burns(barrel, fuels::Cloth.Lasting(3));
    // The blast is not set here but in BuildBurstingBarrel, which this id leads to. Both barrels
    // are metal of density 900; keep the two figures in step, or the weight jumps when one
    // replaces the other.
    IsPrimedInto(barrel, "bursting_barrel");
}

void BuildOilDrum(ObjectBuilder& drum) {
    drum.HullBody(materials::Metal.WithDensity(950));
    HasHealth(drum, 260, toughness::Hard);
    Burns(drum, fuels::Plastic.Lasting(40));
    // Splatters takes the piece list itself, in place of a Breaks call.
    Splatters(drum, Stain::Oil, 0.5f, {{"scrap_steel", 3}});
}

void BuildCardboardBox(ObjectBuilder& box) {
    box.BoxBody(materials::Cardboard);
    HasHealth(box, 35, toughness::Soft);
    Burns(box, fuels::Paper);
    Breaks(box, wreckage::Stuffing, {{"cardboard_scrap", 4}});
}

void BuildBucket(ObjectBuilder& bucket) {
    bucket.HullBody(materials::Metal.WithDensity(400));
    HasHealth(bucket, 150, toughness::Hard);
    Glows(bucket);
    Breaks(bucket, wreckage::Sparks, {{"scrap_steel", 2}});
}

void BuildSafe(ObjectBuilder& safe) {
    // Ten times as dense as the bucket, 4000 against 400, so the safe is hard to shift for its
    // size.
    safe.HullBody(materials::Metal.WithDensity(4000));
    IsUnbreakable(safe, wreckage::Sparks);
    Glows(safe);
}

void BuildBin(ObjectBuilder& bin) {
    bin.HullBody(materials::Metal.WithDensity(500));
    HasHealth(bin, 220, toughness::Hard);
    Glows(bin);
    Breaks(bin, wreckage::Sparks, {{"scrap_steel", 2}, {"apple_chunk"}, {"cardboard_scrap"}, {"scrap_steel"}});
}

void BuildSuitcase(ObjectBuilder& suitcase) {
    suitcase.HullBody(materials::Cloth.WithDensity(500));
    HasHealth(suitcase, 140, toughness::Soft);
    Burns(suitcase, fuels::Cloth);
    Breaks(suitcase, wreckage::Stuffing.Tinted(Color::FromHex(0x8E62D0), Color::FromHex(0x7CC4E8)));
}

}  // namespace

ObjectSheets ContainersObjects() {
    // Only the explosive barrel names a type; the other rows keep the sheet's default.
    return {
        {"crate", "Crate", "containers/crate", BuildCrate},
        {"long_crate", "Long Crate", "containers/long_crate", BuildLongCrate},
        {"barrel", "Barrel", "containers/barrel", BuildBarrel},
        {"explosive_barrel", "Explosive Barrel", "containers/explosive_barrel", BuildExplosiveBarrel,
         ObjectType::ExplosiveObject},
        {"oil_drum", "Oil Drum", "containers/oil_drum", BuildOilDrum},
        {"cardboard_box", "Cardboard Box", "containers/cardboard_box", BuildCardboardBox},
        {"bucket", "Bucket", "containers/bucket", BuildBucket},
        {"safe", "Safe", "containers/safe", BuildSafe},
        {"bin", "Bin", "containers/bin", BuildBin},
        {"suitcase", "Suitcase", "containers/suitcase", BuildSuitcase},
    };
}

}  // namespace plonx
