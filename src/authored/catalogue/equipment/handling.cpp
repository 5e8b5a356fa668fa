/*
 * Gives an item the components with which characters wear, hold or carry it. Every way of holding
 * adds a grip node and a weapon class, and every item gets the detector that looks for characters
 * near it. Items that are aimed also get an input controller, whose red line starts at a gun's
 * muzzle or at a tip node made for it.
 */
#include "authored/catalogue/equipment/handling.h"

#include "game/objects/physics/object_collisions_detector.h"
#include "game/ragdolls/equipment/dragging/draggable_ragdoll_equipment.h"
#include "game/ragdolls/equipment/dragging/ragdoll_equipment_ghost_controller.h"
#include "game/ragdolls/equipment/items/clothing_equipment.h"
#include "game/ragdolls/equipment/items/shootable_ragdoll_weapon.h"
#include "game/ragdolls/equipment/weapon_input_controller.h"

namespace plonx {
namespace {

// It looks in every frame, and beyond its own edge, so that it finds each bone before it can knock against it.
void SeeksCharacters(const ObjectBuilder& item) {
    constexpr float Reach = 0.12f;
    constexpr int MoreThanAllBones = 32;
    auto& detector = item.Add<ObjectCollisionsDetector>();
    detector._maxTargets = MoreThanAllBones;
    detector._searchingFrequencySec = 0;
    item.Add<RagdollEquipmentGhostController>().searchBox = item.AreaAt(ObjectBuilder::Whole).Expanded(Reach).Size();
    item.Add<DraggableRagdollEquipment>();
}

template <class Weapon>
void IsHeldAs(const ObjectBuilder& item, Vec2 grip) {
    // The armoury later reads this node's position to place the item on the bone, so moving the
    // grip moves the item in the hand.
    item.Child(GripNode, item.At(grip));
    item.Add<Weapon>();
    SeeksCharacters(item);
}

void IsAimedFrom(const ObjectBuilder& item, Node& origin) {
    item.Add<WeaponInputController>().AimRedLineSpawnTransform = origin;
}

Node& AddTip(const ObjectBuilder& item) {
    // Swung and pointed items share this point, so their aiming starts there wherever the grip is.
    return item.Child("Tip", item.At({1, 0.5f})).GetNode();
}

}  // namespace

// A garment gets no grip node, so this alone does not prepare an item for the armoury, which reads
// one.
void IsWearable(const ObjectBuilder& garment) {
    garment.Add<ClothingEquipment>();
    SeeksCharacters(garment);
}

void IsHeldToShoot(const ObjectBuilder& gun, Vec2 grip, Node& muzzle) {
    IsAimedFrom(gun, muzzle);
    IsHeldAs<ShootableRagdollWeapon>(gun, grip);
}

void IsHeldToSwing(const ObjectBuilder& weapon, Vec2 grip) {
    IsAimedFrom(weapon, AddTip(weapon));
    IsHeldAs<MeleeRagdollWeapon>(weapon, grip);
}

void IsHeldToPoint(const ObjectBuilder& tool, Vec2 grip) {
    IsAimedFrom(tool, AddTip(tool));
    IsHeldAs<RagdollWeapon>(tool, grip);
}

// Uses the same weapon class as IsHeldToPoint, but adds no tip and no input controller, so the
// object is held without being aimed.
void IsCarried(const ObjectBuilder& object, Vec2 seat) {
    IsHeldAs<RagdollWeapon>(object, seat);
}

}  // namespace plonx
