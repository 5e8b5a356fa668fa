/*
 * Builds a fixed gun with a driver's seat, whose barrel turns on a post while the stand stays put
 * under it. The stand gets its body and three boxes first, because the sandbag box is passed on to
 * the firearm as its mount. The barrel hangs from a pivot node that the joystick controller
 * rotates, and the weaponry controller holds the weapon to fire.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/driving.h"
#include "authored/catalogue/building/materials.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/weapons/firearm.h"
#include "engine/physics/body.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/joystick/joystic_transport_controller.h"
#include "game/content/joystick/transport_weaponry_controller.h"
#include "game/content/seats/drive_ragdoll_controller.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/physics/object_collisions_controller.h"

namespace plonx {
namespace {

/// Fractions of the stand's picture.
constexpr Vec2 Seat{0.31f, 0.53f};
// The negative x puts this point a quarter of the picture's width beyond its left edge, clear of
// the stand's colliders.
constexpr Vec2 StepOff{-0.25f, 0.5f};
// This falls within the top of the post's box, which spans 0.62 to 0.73 across and ends at 0.62 in
// height, so moving the post means moving this too.
constexpr Vec2 Pivot{0.677f, 0.611f};
/// From the pivot to the middle of the barrel's picture, whose breech turns on the pivot.
constexpr Vec2 BarrelOffset{0.4f, 0};

// A full clip of 60 at 9 bullets per second lasts about 6.7 seconds, followed by a reload of 1.6.
// Mass is 0 and Shape is empty, as the stand supplies the body and colliders.
Firearm MountedGun() {
    return {
        .Sound = "weapons/mounted_gun",
        .Mass = 0,
        .Shape = {},
        .Grip = {},
        .Barrels = {{{1, 0.5f}, 0}},
        .Breech = {0.3f, 0.62f},
        .BulletsPerSecond = 9,
        .BulletsInClip = 60,
        .ReloadTime = 1.6f,
        .DropsClip = false,
        .Bullet = Once([] { return MakeBullet({.Damage = 12, .Speed = 20, .Mass = 0.15f, .Size = 1.2f}); }),
    };
}

// IsMountedFirearm has to run before the weapon list is filled, since the WeaponController is
// fetched from the barrel there. The mount comes back unchanged.
Collider& AddBarrel(const ObjectBuilder& stand, Collider& mount) {
    const ObjectBuilder pivot = stand.Child("Pivot", stand.At(Pivot));
    const ObjectBuilder barrel = pivot.Child("Barrel", BarrelOffset);
    barrel.Sprite("vehicles/mounted_gun_barrel", 2);
    IsMountedFirearm(barrel, MountedGun(), mount);

    auto& sticks = stand.Add<JoysticTransportController>();
    sticks._rotationBone = pivot.GetNode();
    sticks._changeAngelSpeed = 120;
    stand.Add<TransportWeaponryController>().weapons = {barrel.Get<WeaponController>()};
    return mount;
}

void BuildMountedGun(ObjectBuilder& stand) {
    stand.Body(materials::Metal.WithDensity(900));
    Collider& sandbags = stand.Box({{0.04f, 0.04f}, {0.96f, 0.2f}});
    stand.Box({{0.62f, 0.2f}, {0.73f, 0.62f}});
    stand.Box({{0.18f, 0.34f}, {0.44f, 0.45f}});
    HasHealth(stand, 900, toughness::Hard);
    IsWrecked(stand, wreckage::Sparks);
    AddBarrel(stand, sandbags);
    HasDriverSeat(stand, Seat, StepOff);
    stand.Child("Camera Target", stand.At({0.5f, 0.6f})).Add<CameraFollowTarget>();
    IsOnVehicleLayer(stand);
}

}  // namespace

ObjectSheet MountedGunSheet() {
    return {"mounted_gun", "Mounted Gun", "vehicles/mounted_gun", BuildMountedGun};
}

}  // namespace plonx
