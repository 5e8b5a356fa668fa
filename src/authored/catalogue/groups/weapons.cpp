/*
 * Describes the hand weapons of the catalogue: guns, things to swing, blades, hammers, a bomb and
 * a flamethrower. Each builder passes numbers to a shared helper such as IsFirearm, IsBlade or
 * IsHammer, or puts a body together from a material, shapes and traits. Outlines, grips and
 * muzzles are fractions of the weapon's picture, with the guns pointing to the right. The sheets
 * at the end tie each builder to an id, a picture and a type.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/equipment/handling.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/weapons/explosive.h"
#include "authored/catalogue/weapons/firearm.h"
#include "authored/catalogue/weapons/melee.h"

namespace plonx {
namespace {

// The clip of 8 lasts two seconds at 4 a second and deals 80 damage in all, before a reload of
// 0.9. The grip lies inside the outline, low and to the left, and the muzzle on its right edge;
// move them along if the outline changes.
void BuildPistol(ObjectBuilder& pistol) {
    IsFirearm(pistol, {
                          .Sound = "weapons/pistol",
                          .Mass = 0.8f,
                          .Shape = {{0.13f, 0}, {0.62f, 0}, {1, 0.64f}, {1, 0.94f}, {0.08f, 0.94f}},
                          .Grip = {0.29f, 0.36f},
                          .Barrels = {{{1, 0.75f}, 0}},
                          .Breech = {0.35f, 0.7f},
                          .BulletsPerSecond = 4,
                          .BulletsInClip = 8,
                          .ReloadTime = 0.9f,
                          .Bullet = Once([] { return MakeBullet({.Damage = 10, .Speed = 10, .Mass = 0.2f}); }),
                      });
}

// The light bullets make up for it in number: 7 damage at 12 a second is 84 a second, against the
// pistol's 40, and the 30 rounds last 2.5 seconds. Mass times speed is about 1.4 a bullet, less
// than the pistol's 2, so a single hit pushes less.
void BuildRifle(ObjectBuilder& rifle) {
    IsFirearm(
        rifle,
        {
            .Sound = "weapons/rifle",
            .Mass = 1.4f,
            .Shape = {{0, 0.33f}, {0.25f, 0.03f}, {0.62f, 0.03f}, {1, 0.56f}, {1, 0.82f}, {0.33f, 0.95f}, {0, 0.76f}},
            .Grip = {0.33f, 0.34f},
            .Barrels = {{{1, 0.69f}, 0}},
            .Breech = {0.52f, 0.6f},
            .BulletsPerSecond = 12,
            .BulletsInClip = 30,
            .ReloadTime = 1.2f,
            .Bullet = Once([] { return MakeBullet({.Damage = 7, .Speed = 18, .Mass = 0.08f, .Size = 0.9f}); }),
        });
}

// The two muzzles tilt in opposite directions, 1.5 for the upper and -1.5 for the lower, so their
// shots part by 3 as they fly. A bullet carries a momentum of 0.5 times 14, or 7, which is more
// than three times the pistol's.
void BuildShotgun(ObjectBuilder& shotgun) {
    IsFirearm(shotgun,
              {
                  .Sound = "weapons/shotgun",
                  .Mass = 1.5f,
                  .Shape = {{0.01f, 0.02f}, {0.73f, 0.02f}, {1, 0.46f}, {1, 0.96f}, {0.28f, 0.96f}, {0.01f, 0.62f}},
                  .Grip = {0.27f, 0.46f},
                  .Barrels = {{{1, 0.84f}, 1.5f}, {{1, 0.52f}, -1.5f}},
                  .Breech = {0.42f, 0.8f},
                  .BulletsPerSecond = 2,
                  .BulletsInClip = 2,
                  .ReloadTime = 1.1f,
                  .DropsClip = false,
                  .Bullet = Once([] { return MakeBullet({.Damage = 20, .Speed = 14, .Mass = 0.5f, .Size = 1.3f}); }),
              });
}

// Slow but heavy: the five rounds take about five seconds to fire and deal 55 each. A momentum of
// 0.8 times 32, or about 26, makes this the hardest push of the guns here.
void BuildHeavyRifle(ObjectBuilder& rifle) {
    IsFirearm(
        rifle,
        {
            .Sound = "weapons/heavy_rifle",
            .Mass = 2.2f,
            .Shape =
                {{0, 0.21f}, {0.23f, 0}, {0.75f, 0}, {1, 0.4f}, {1, 0.73f}, {0.58f, 1}, {0.26f, 0.95f}, {0, 0.68f}},
            .Grip = {0.29f, 0.25f},
            .Barrels = {{{1, 0.56f}, 0}},
            .Breech = {0.46f, 0.5f},
            .BulletsPerSecond = 1,
            .BulletsInClip = 5,
            .ReloadTime = 1.6f,
            .Bullet = Once([] { return MakeBullet({.Damage = 55, .Speed = 32, .Mass = 0.8f, .Size = 1.8f}); }),
        });
}

// It fires ordinary bullets through the same helper as the other guns, 14 damage at 3 a second.
// Its muzzle is at 0.98 and not at 1, in line with the outline, which stops there too.
void BuildRayGun(ObjectBuilder& gun) {
    IsFirearm(
        gun,
        {
            .Sound = "weapons/ray_gun",
            .Mass = 0.9f,
            .Shape = {{0.12f, 0.05f}, {0.4f, 0.05f}, {0.98f, 0.62f}, {0.98f, 0.82f}, {0.15f, 0.95f}, {0.09f, 0.7f}},
            .Grip = {0.27f, 0.3f},
            .Barrels = {{{0.98f, 0.72f}, 0}},
            .Breech = {0.55f, 0.7f},
            .BulletsPerSecond = 3,
            .BulletsInClip = 6,
            .ReloadTime = 1,
            .DropsClip = false,
            .Bullet = Once([] { return MakeBullet({.Damage = 14, .Speed = 13, .Mass = 0.15f, .Size = 1.2f}); }),
        });
}

// A wooden thing that can burn and break, unlike the pan below. The grip near the left end leaves
// most of the length to strike with.
void BuildBat(ObjectBuilder& bat) {
    bat.HullBody(materials::Wood);
    HasHealth(bat, 200, toughness::Timber);
    Burns(bat, fuels::Wood);
    Breaks(bat, wreckage::Splinters);
    IsHeldToSwing(bat, {0.19f, 0.5f});
}

void BuildFryingPan(ObjectBuilder& pan) {
    pan.Body(materials::Metal.WithDensity(500));
    // Measured along the width, the circle reaches from 0.43 to 0.99. The handle's box ends at
    // 0.45, so the two overlap slightly and act as one outline.
    pan.Circle({0.71f, 0.5f}, 0.28f);
    pan.Box({{0, 0.38f}, {0.45f, 0.62f}});
    // The pan has no health to lose, so it gets neither HasHealth nor Breaks, and heat makes it
    // glow where the bat would burn.
    IsUnbreakable(pan, wreckage::Sparks);
    Glows(pan);
    IsHeldToSwing(pan, {0.17f, 0.5f});
}

// Weight and fire come from different materials: the body is dense metal, while the fuel is paper
// set to last 1.5. Health is only 15, against 200 for the bat, so little damage is needed to break
// it.
void BuildBomb(ObjectBuilder& bomb) {
    bomb.Body(materials::Metal.WithDensity(1200)).RigidbodyAngularDrag = 3;
    bomb.Circle({0.5f, 0.39f}, 0.46f);
    HasHealth(bomb, 15, toughness::Hard);
    Breaks(bomb, wreckage::Sparks);
    Burns(bomb, fuels::Paper.Lasting(1.5f));
    Explodes(bomb, {.Radius = 2, .Impulse = 17, .Damage = 105, .Heat = 40});
}

// Blades stand upright in their pictures: Base and Tip are heights, and the grip at 0.18 lies
// below the base at 0.37, so the hand holds the handle and not the edge. The knife favours the
// stab, 35 against 20.
void BuildKnife(ObjectBuilder& knife) {
    IsBlade(knife, {.Mass = 0.3f,
                    .Base = 0.37f,
                    .Tip = 0.96f,
                    .HalfWidth = 0.27f,
                    .Grip = {0.5f, 0.18f},
                    .PierceDamage = 35,
                    .SlashDamage = 20});
}

// Four times the knife's mass, with a slash of 40 nearly as strong as its stab of 45, and an edge
// on both sides.
void BuildSword(ObjectBuilder& sword) {
    IsBlade(sword, {.Mass = 1.2f,
                    .Base = 0.28f,
                    .Tip = 0.98f,
                    .HalfWidth = 0.22f,
                    .Grip = {0.5f, 0.15f},
                    .PierceDamage = 45,
                    .SlashDamage = 40,
                    .IsDoubleEdged = true});
}

// The handle ends at 0.68 and the head starts at 0.66, so they overlap and leave no gap. The grip
// at 0.16 is far from the head, which gives the swing its reach.
void BuildHammer(ObjectBuilder& hammer) {
    IsHammer(hammer, {.Mass = 2.5f,
                      .Head = {{0.66f, 0.08f}, {0.98f, 0.92f}},
                      .Handle = {{0.02f, 0.4f}, {0.68f, 0.6f}},
                      .Grip = {0.16f, 0.5f},
                      .Sound = "weapons/hammer"});
}

// Goes through a helper of its own, not IsHammer, with about a quarter of the large hammer's mass.
void BuildSmallHammer(ObjectBuilder& hammer) {
    IsSmallHammer(hammer, {.Mass = 0.6f,
                           .Head = {{0.66f, 0.12f}, {0.98f, 0.88f}},
                           .Handle = {{0.02f, 0.4f}, {0.7f, 0.6f}},
                           .Grip = {0.18f, 0.5f},
                           .Sound = "weapons/small_hammer"});
}

void BuildFlamethrower(ObjectBuilder& flamethrower) {
    IsFlamethrower(flamethrower, {1, 0.38f}, {0.3f, 0.3f});
}

}  // namespace

// The fields are id, name, picture, builder and type, by position. Entries can be looked up by id,
// as the saucer does with the animals, so an id should stay as it is once something refers to it.
ObjectSheets WeaponsObjects() {
    return {
        {"pistol", "Pistol", "weapons/pistol", BuildPistol, ObjectType::Weapon},
        {"rifle", "Automatic Rifle", "weapons/rifle", BuildRifle, ObjectType::Weapon},
        {"shotgun", "Shotgun", "weapons/shotgun", BuildShotgun, ObjectType::Weapon},
        {"heavy_rifle", "Heavy Rifle", "weapons/heavy_rifle", BuildHeavyRifle, ObjectType::Weapon},
        {"bat", "Bat", "weapons/bat", BuildBat, ObjectType::MeleeWeapon},
        {"frying_pan", "Frying Pan", "weapons/frying_pan", BuildFryingPan, ObjectType::MeleeWeapon},
        {"bomb", "Bomb", "weapons/bomb", BuildBomb, ObjectType::ExplosiveObject},
        {"knife", "Knife", "weapons/knife", BuildKnife, ObjectType::MeleeWeapon},
        {"sword", "Sword", "weapons/sword", BuildSword, ObjectType::MeleeWeapon},
        {"hammer", "Hammer", "weapons/hammer", BuildHammer, ObjectType::MeleeWeapon},
        {"small_hammer", "Small Hammer", "weapons/small_hammer", BuildSmallHammer, ObjectType::MeleeWeapon},
        {"flamethrower", "Flamethrower", "weapons/flamethrower", BuildFlamethrower, ObjectType::Weapon},
        // The tutorial offers it once; its id was given before the others had names.
        {"0eca93b4-239d-4027-8122-ae8fcded1efe", "Ray Gun", "weapons/ray_gun", BuildRayGun, ObjectType::Weapon},
    };
}

}  // namespace plonx
