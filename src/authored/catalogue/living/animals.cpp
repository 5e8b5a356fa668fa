/*
 * Builds the animals and creatures: walkers that are kept upright and pushed along the ground, and
 * flyers that hold a height above it. Each builder makes a soft body with health, fuel and
 * wreckage, then adds a controller through Walks or Flies, which also loads its frames. Body has
 * to come first, because Stands fetches it.
 */
#include "authored/catalogue/living/animals.h"

#include <fmt/format.h>

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/equipment/handling.h"
#include "engine/physics/body.h"
#include "game/content/animals/animal_controller.h"
#include "game/objects/behaviours/object_stabilizer.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"

namespace plonx {
namespace {

// Frames are numbered from 0, so a count of 4 for "animals/cow_walk" loads animals/cow_walk_0 to
// animals/cow_walk_3, in the order in which they are kept.
std::vector<SpritePtr> Frames(std::string_view name, int count) {
    std::vector<SpritePtr> frames;
    for (int frame = 0; frame < count; ++frame) {
        frames.push_back(Sprite::Load(fmt::format("{}_{}", name, frame)));
    }
    return frames;
}

/// The stabilizer comes first, so that the animal's stop at wake follows its start.
ObjectStabilizer& Stands(const ObjectBuilder& animal, float force) {
    auto& stabilizer = animal.Add<ObjectStabilizer>();
    stabilizer._rigidbody = animal.Get<Body>();
    stabilizer._force = force;
    return stabilizer;
}

/// The push beats the ground's friction and brings it to its walking speed in about half a second.
AnimalController& Walks(const ObjectBuilder& animal, std::string_view frames, float speed, float force) {
    // The force suits the animal's mass, 17000 for the cow and 1800 for the chicken, so a change
    // of density or outline calls for a new force as well.
    auto& walker = animal.Add<AnimalController>();
    walker._sprites = Frames(frames, 4);
    walker._maxSpeed = speed;
    walker._force = force;
    walker._animationSpeed = 0.14f;
    walker._groundCheckDistance = 0.2f;
    walker._goundCheckRadius = 0.1f;
    return walker;
}

// The field that tells a walker how far to look for the ground gives a flyer its height, 2 for the
// bird where walkers have 0.2. Flyers get no stabilizer.
FlyingAnimalController& Flies(const ObjectBuilder& animal, std::string_view frames, float height, float push) {
    auto& flyer = animal.Add<FlyingAnimalController>();
    flyer._flySprites = Frames(frames, 4);
    flyer._animationSpeed = 0.09f;
    flyer._groundCheckDistance = height;
    flyer._goundCheckRadius = 0.1f;
    flyer._lateralSpeed = push;
    flyer._maxSpeed = 1;
    return flyer;
}

void BuildCow(ObjectBuilder& cow) {
    cow.Body(materials::Cloth.WithDensity(600));
    cow.Polygon({{0.1f, 0.02f}, {0.88f, 0.02f}, {0.94f, 0.2f}, {0.94f, 0.68f}, {0.09f, 0.68f}, {0.06f, 0.2f}});
    // The head's box overlaps the body polygon between 0.75 and 0.94, so the two hold together as
    // one outline.
    cow.Box({{0.75f, 0.42f}, {0.98f, 0.86f}});
    HasHealth(cow, 400, toughness::Soft);
    Burns(cow, fuels::Flesh);
    Breaks(cow, wreckage::Stuffing);
    Stands(cow, 5);
    // The cow has a standing picture of its own; the chicken and the lump are given none here.
    Walks(cow, "animals/cow_walk", 0.8f, 17000)._idleSprite = Sprite::Load("animals/cow");
}

void BuildChicken(ObjectBuilder& chicken) {
    chicken.Body(materials::Cloth.WithDensity(600));
    chicken.Polygon({{0.3f, 0.05f}, {0.62f, 0.05f}, {0.84f, 0.3f}, {0.86f, 0.8f}, {0.6f, 0.86f}, {0.1f, 0.5f}});
    HasHealth(chicken, 60, toughness::Soft);
    Burns(chicken, fuels::Flesh);
    Breaks(chicken, wreckage::Stuffing);
    Stands(chicken, 0.3f);
    auto& walker = Walks(chicken, "animals/chicken_walk", 0.6f, 1800);
    walker._dontStabilizeInAir = true;
    IsCarried(chicken, {0.5f, 0.5f});
    // The weapon is fetched after IsCarried, the step that makes the chicken something to hold.
    walker._ragdollWeapon = chicken.Get<RagdollWeapon>();
}

void BuildBird(ObjectBuilder& bird) {
    bird.Body(materials::Cloth.WithDensity(600));
    // The circle spans 0.17 to 0.83 of the width, so the tips of the picture do not collide.
    bird.Circle({0.5f, 0.55f}, 0.33f);
    HasHealth(bird, 40, toughness::Soft);
    Burns(bird, fuels::Flesh);
    Breaks(bird, wreckage::Stuffing);
    Flies(bird, "animals/bird_fly", 2, 250);
}

void BuildLump(ObjectBuilder& lump) {
    lump.Body(materials::Rubber.WithDensity(800).WithBounce(0.1f));
    lump.Polygon({{0.12f, 0.01f}, {0.88f, 0.01f}, {0.92f, 0.3f}, {0.62f, 0.9f}, {0.4f, 0.9f}, {0.08f, 0.3f}});
    HasHealth(lump, 250, toughness::Soft);
    Burns(lump, fuels::Flesh);
    Breaks(lump, wreckage::Stuffing);
    Stands(lump, 3);
    Walks(lump, "monsters/lump_walk", 0.7f, 5400);
}

void BuildFlapper(ObjectBuilder& flapper) {
    flapper.Body(materials::Cloth.WithDensity(600));
    // Smaller than the bird's circle, 0.26 to 0.74 of the width, which leaves more of the picture
    // outside the collider.
    flapper.Circle({0.5f, 0.48f}, 0.24f);
    HasHealth(flapper, 60, toughness::Soft);
    Burns(flapper, fuels::Flesh);
    Breaks(flapper, wreckage::Stuffing);
    Flies(flapper, "monsters/flapper_fly", 2.5f, 220);
}

}  // namespace

// The saucer's magnetic ray finds these entries, and those of CreatureSheets, by id. The chicken
// and the bird have no separate still picture here, so a frame of their movement stands in the
// catalogue.
ObjectSheets AnimalSheets() {
    return {
        {"cow", "Cow", "animals/cow", BuildCow},
        {"chicken", "Chicken", "animals/chicken_walk_1", BuildChicken},
        {"bird", "Bird", "animals/bird_fly_1", BuildBird},
    };
}

ObjectSheets CreatureSheets() {
    return {
        {"lump", "Lump", "monsters/lump_walk_1", BuildLump},
        {"flapper", "Flapper", "monsters/flapper_fly_1", BuildFlapper},
    };
}

}  // namespace plonx
