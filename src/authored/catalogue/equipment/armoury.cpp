/*
 * Makes a container for each object that a character can hold, once in each run and in the order
 * of the table. A row gives the catalogue id, the kind of weapon, the tilt and the bone, while the
 * title, the picture and the grip come from the catalogue's entry. The grip is read from the
 * object's prototype, so whatever is listed needs the grip node that the handling functions add.
 */
#include "authored/catalogue/equipment/armoury.h"

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/equipment/handling.h"
#include "engine/core/per_run.h"

namespace plonx {
namespace {

struct Holding {
    const char* Id;
    WeaponType Type;
    /// From the way that the bone points, in degrees.
    float Tilt = 0;
    // A row that names no bone is held in the front hand; the party cone goes on top of the head
    // instead.
    BoneType Bone = BoneType::HAND_FRONT;
};

constexpr Holding Holdings[] = {
    {"pistol", WeaponType::Firearm},
    {"rifle", WeaponType::Firearm},
    {"shotgun", WeaponType::Firearm},
    {"heavy_rifle", WeaponType::Firearm},
    // The ray gun that the tour offers.
    {"0eca93b4-239d-4027-8122-ae8fcded1efe", WeaponType::Firearm},
    {"bat", WeaponType::Melee, 50},
    {"frying_pan", WeaponType::Melee, 50},
    {"knife", WeaponType::Melee, -40},
    {"sword", WeaponType::Melee, -40},
    {"hammer", WeaponType::Melee, 50},
    {"small_hammer", WeaponType::Melee, 50},
    {"flamethrower", WeaponType::Other},
    {"torch", WeaponType::Other},
    {"party_cone", WeaponType::Other, 0, BoneType::HEAD_TOP},
    {"chicken", WeaponType::Other},
};

RagdollWeaponContainerPtr MakeContainer(const Holding& holding) {
    auto container = std::make_shared<RagdollWeaponContainer>();
    // Throws if the catalogue lacks the id.
    container->SpawnableObjectData = CatalogueEntry(holding.Id);
    const ObjectData& object = *container->SpawnableObjectData->ObjectData;
    const Vec2 grip = Ref(object.Prefab->Prototype().Find(GripNode))->LocalPosition();

    container->Title = object.Name;
    container->TitleImage = object.Image;
    container->WeaponType = holding.Type;
    container->BoneToAttach = holding.Bone;
    // Puts the grip, not the object's root, on the bone. The turned grip lies at Rotated(grip,
    // Tilt) from the root, so the root moves back by as much: without a tilt, a grip at (-0.2,
    // 0.05) gives (0.2, -0.05).
    container->LocalPosition = -Rotated(grip, holding.Tilt);
    container->LocalRotation = holding.Tilt;
    return container;
}

std::vector<RagdollWeaponContainerPtr> MakeArmoury() {
    std::vector<RagdollWeaponContainerPtr> armoury;
    for (const Holding& holding : Holdings) {
        armoury.push_back(MakeContainer(holding));
    }
    return armoury;
}

}  // namespace

const std::vector<RagdollWeaponContainerPtr>& Armoury() {
    return Once([] { return MakeArmoury(); });
}

}  // namespace plonx
