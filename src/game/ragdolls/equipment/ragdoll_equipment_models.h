#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ragdolls/equipment/ragdoll_weapon_container.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"
#include "game/saves/models/model.h"
#include "game/saves/models/savable_runtime_reference.h"
#include "game/saves/models/simplified_vector3.h"

namespace plonx {

class RagdollEquipment;
class RagdollWeapon;

enum class RagdollEquipmentState { None = 0, Weapon = 1 };

using BoneSpriteDataContainerPtr = std::shared_ptr<BoneSpriteDataContainer>;

/// The first piece with that unique id, or null.
BoneSpriteDataPtr FindPiece(const std::vector<BoneSpriteDataContainerPtr>& containers, std::string_view id);

/// A weapon on a bone, and the container that it was taken for.
struct RagdollWeaponEquipmentInstance {
    Ref<RagdollEquipment> Equipment;
    RagdollWeaponContainerPtr RagdollWeaponContainer;
    /// Finds the weapon again after it has been destroyed, and a rewind has made it anew.
    SavableRuntimeReference<RagdollEquipment> Trace;

    /// Throws the weapon off and makes it a free object again, if it still exists.
    void Drop(float unequipDelay, Vec2 push, float spin);
    void Dispose() { RagdollWeaponContainer.reset(); }

    bool operator==(const RagdollWeaponEquipmentInstance&) const = default;
};

using EquippedWeapons = std::map<BoneType, RagdollWeaponEquipmentInstance>;

class RagdollEquipmentControllerInitModel final
    : public Model<RagdollEquipmentControllerInitModel, ISavableInitializationModel> {
public:
    /// Times `DropForce`, the velocity of a dropped weapon in the ragdoll's own space.
    SimplifiedVector3 DropVector;
    float DropForce = 100;
    float DropAngularForce = 10;
    /// For how many seconds a dropped weapon still passes through the ragdoll.
    float DropUnequipDelay = 0.75f;
    /// What a new ragdoll wears; may be null. It is not saved.
    BoneSpriteDataContainerPtr DefaultBoneSpriteDataContainer;

    bool operator==(const RagdollEquipmentControllerInitModel&) const = default;
    void Members(Archive& saved) override;
};

class RagdollEquipmentControllerRuntimeModel final
    : public Model<RagdollEquipmentControllerRuntimeModel, ISavableRuntimeModel>,
      public ISavableRuntimeReferenceHolder {
public:
    // Copies and rewind snapshots carry these three. Saves do not.
    EquippedWeapons equippedWeaponsDictionary;
    RagdollEquipmentState weaponEquipmentState = RagdollEquipmentState::None;
    /// The oldest first.
    std::vector<BoneSpriteDataPtr> currentEquippedClothesData;

    /// Whether it has ever worn anything, and so gets no default clothes.
    bool HasEquipmentChanged = false;
    // These two stand for the live lists in a save, and are empty once they have been written or put back.
    std::vector<SavableRuntimeReference<RagdollWeapon>> RestoredActiveRagdollWeapons;
    std::vector<std::string> RestoredEquippedClothesIds;

    RagdollEquipmentControllerRuntimeModel() = default;
    /// A detached copy has the restored lists that writing would fill, and no live lists.
    RagdollEquipmentControllerRuntimeModel(const RagdollEquipmentControllerRuntimeModel& other);
    RagdollEquipmentControllerRuntimeModel& operator=(const RagdollEquipmentControllerRuntimeModel&) = default;

    /// Member by member: the weapons and pieces by identity, the references by their targets and ids.
    bool operator==(const RagdollEquipmentControllerRuntimeModel& other) const;

    /// The pieces that the restored ids name, in their order. An id that no container knows is left out.
    std::vector<BoneSpriteDataPtr> GetRestoredClothesData(
        const std::vector<BoneSpriteDataContainerPtr>& containers) const;
    void ClearRestored();

    void RestoreReference(const ReferenceTargets& targets) override;
    void Members(Archive& saved) override;

private:
    void BeforeSerialize();
};

}  // namespace plonx
