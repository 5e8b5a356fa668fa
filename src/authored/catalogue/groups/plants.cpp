/*
 * Describes trees, shrubs, fruit and the like as plain physical objects with no controllers of
 * their own. Each builder picks a body shape and material, then health, a fuel for burning, and
 * what is left when the object is destroyed. Woody and potted plants go through Breaks and leave
 * pieces, while soft fruit goes through Splatters and leaves a stain as well. The sheets at the
 * end tie each builder to an id, a name and a picture.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/groups/groups.h"
#include "game/objects/behaviours/ignore_fall_collision.h"

namespace plonx {
namespace {

void BuildTree(ObjectBuilder& tree) {
    tree.Body(materials::Wood.WithDensity(350));
    // The trunk flares at the ground: 0.36 of the width at the foot, 0.18 at a height of 0.08, and
    // 0.16 where it ends at 0.4. The wide foot helps the tree stand under its crown.
    tree.Polygon({{0.32f, 0}, {0.68f, 0}, {0.59f, 0.08f}, {0.58f, 0.4f}, {0.42f, 0.4f}, {0.41f, 0.08f}});
    tree.Circle({0.5f, 0.665f}, 0.485f);
    HasHealth(tree, 700, toughness::Timber);
    Burns(tree, fuels::Wood.Lasting(20));
    Breaks(tree, wreckage::Leaves, {{"splinter_long", 4}, {"splinter_short", 2}, {"splinter_thin", 2}});
}

void BuildBush(ObjectBuilder& bush) {
    bush.HullBody(materials::Cloth);
    bush.Add<IgnoreFallCollision>();
    HasHealth(bush, 70, toughness::Soft);
    Burns(bush, fuels::Leaves);
    Breaks(bush, wreckage::Leaves, {{"splinter_thin", 2}});
}

void BuildCactus(ObjectBuilder& cactus) {
    // The bounce is set to 0 here whatever Fruit has, and the change applies to the cactus alone.
    cactus.OutlineBody(materials::Fruit.WithBounce(0));
    HasHealth(cactus, 50, toughness::Brittle);
    Burns(cactus, fuels::Food);
    Breaks(cactus, wreckage::Leaves, {{"clay_shard_a"}, {"clay_shard_b", 2}});
}

void BuildPottedFlower(ObjectBuilder& flower) {
    flower.HullBody(materials::Stone.WithDensity(600));
    HasHealth(flower, 20, toughness::Brittle);
    Burns(flower, fuels::Leaves);
    Breaks(flower, wreckage::Leaves, {{"clay_shard_a", 2}, {"clay_shard_b"}});
}

void BuildWatermelon(ObjectBuilder& melon) {
    // A capsule rolls easily, so angular drag is added to bring a rolling melon to rest.
    melon.CapsuleBody(materials::Fruit).RigidbodyAngularDrag = 1;
    HasHealth(melon, 45, toughness::Brittle);
    Burns(melon, fuels::Food);
    Splatters(melon, Stain::Melon, 0.32f, {{"watermelon_chunk", 2}, {"watermelon_wedge", 3}});
}

void BuildPumpkin(ObjectBuilder& pumpkin) {
    pumpkin.HullBody(materials::Fruit.WithDensity(650));
    HasHealth(pumpkin, 55, toughness::Brittle);
    Burns(pumpkin, fuels::Food);
    Splatters(pumpkin, Stain::Pumpkin, 0.3f, {{"pumpkin_chunk", 4}});
}

void BuildApple(ObjectBuilder& apple) {
    apple.HullBody(materials::Fruit);
    HasHealth(apple, 15, toughness::Brittle);
    Burns(apple, fuels::Food);
    Splatters(apple, Stain::Apple, 0.13f, {{"apple_chunk", 2}});
    // Being edible is separate from fuels::Food, which only says how a thing burns: the cactus,
    // melon, pumpkin and tomato burn as food without this call.
    IsFood(apple);
}

void BuildTomato(ObjectBuilder& tomato) {
    tomato.HullBody(materials::Fruit);
    HasHealth(tomato, 5, toughness::Brittle);
    Burns(tomato, fuels::Food);
    Splatters(tomato, Stain::Tomato, 0.18f, {{"tomato_chunk", 2}});
}

// The material is written out instead of taken from the shared ones, to get a friction of 0.1 that
// makes the banana slippery. Fields not named here keep their defaults.
void BuildBanana(ObjectBuilder& banana) {
    banana.HullBody({.Density = 700, .Surface = {.Friction = 0.1f}, .CanBePierced = true});
    HasHealth(banana, 10, toughness::Brittle);
    Burns(banana, fuels::Food);
    // No pieces are listed, unlike the other fruit that splatters, so the stain is all this call
    // asks for.
    Splatters(banana, Stain::Banana, 0.15f);
    IsFood(banana);
}

}  // namespace

ObjectSheets PlantsObjects() {
    return {
        {"tree", "Tree", "plants/tree", BuildTree},
        {"bush", "Bush", "plants/bush", BuildBush},
        {"cactus", "Cactus", "plants/cactus", BuildCactus},
        {"potted_flower", "Potted Flower", "plants/potted_flower", BuildPottedFlower},
        {"watermelon", "Watermelon", "plants/watermelon", BuildWatermelon},
        {"pumpkin", "Pumpkin", "plants/pumpkin", BuildPumpkin},
        {"apple", "Apple", "plants/apple", BuildApple},
        {"tomato", "Tomato", "plants/tomato", BuildTomato},
        {"banana", "Banana", "plants/banana", BuildBanana},
    };
}

}  // namespace plonx
