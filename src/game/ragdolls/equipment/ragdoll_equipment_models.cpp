/*
 * Holds the equipment data of a ragdoll in two forms: live lists of weapons and clothing pieces,
 * and restored lists of references and ids that can be saved. Writing a live model, or making a
 * detached copy of one, fills the restored form from the live one. Reading fills only the restored
 * form, which the equipment controller turns back into worn and held items and then clears.
 */
#include "game/ragdolls/equipment/ragdoll_equipment_models.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"

namespace plonx {
namespace {

const SavedType<RagdollEquipmentControllerInitModel> InitModelType(
    "Kestrin.PLONX.Game.Ragdolls.RagdollEquipmentControllerInitModel");
const SavedType<RagdollEquipmentControllerRuntimeModel> RuntimeModelType(
    "Kestrin.PLONX.Game.Ragdolls.RagdollEquipmentControllerRuntimeModel");

}  // namespace

BoneSpriteDataPtr FindPiece(const std::vector<BoneSpriteDataContainerPtr>& containers, std::string_view id) {
    for (const BoneSpriteDataContainerPtr& container : containers) {
        const auto found = std::ranges::find(container->BoneSpriteDatas, id, &BoneSpriteData::uniqueId);
        if (found != container->BoneSpriteDatas.end()) {
            return *found;
        }
    }
    return nullptr;
}

void RagdollWeaponEquipmentInstance::Drop(float unequipDelay, Vec2 push, float spin) {
    if (!Equipment) {
        return;
    }
    Equipment->Unequip(unequipDelay, push, spin);
    // The weapon's object is enabled and taken out from under its parent, so that it no longer
    // moves along with the ragdoll.
    if (auto* controller = Equipment->GetNode().GetComponentInChildren<ObjectController>()) {
        controller->ChangeSelfEnabledState(true, true);
        controller->GetNode().SetParent(nullptr);
    }
    // Releases only the container. The entry itself stays in the map until the caller erases it.
    Dispose();
}

void RagdollEquipmentControllerInitModel::Members(Archive& saved) {
    saved("DropVector", DropVector);
    saved("DropForce", DropForce);
    saved("DropAngularForce", DropAngularForce);
    saved("DropUnequipDelay", DropUnequipDelay);
}

std::vector<BoneSpriteDataPtr> RagdollEquipmentControllerRuntimeModel::GetRestoredClothesData(
    const std::vector<BoneSpriteDataContainerPtr>& containers) const {
    std::vector<BoneSpriteDataPtr> pieces;
    for (const std::string& id : RestoredEquippedClothesIds) {
        if (BoneSpriteDataPtr piece = FindPiece(containers, id)) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// HasEquipmentChanged is left as it is, because it has to outlast the lists: it is what keeps
// default clothes off a ragdoll that has undressed.
void RagdollEquipmentControllerRuntimeModel::ClearRestored() {
    RestoredActiveRagdollWeapons.clear();
    RestoredEquippedClothesIds.clear();
}

bool RagdollEquipmentControllerRuntimeModel::operator==(const RagdollEquipmentControllerRuntimeModel& other) const {
    // A field added to the model has to be added here and in the copy constructor too. Otherwise
    // comparisons overlook it, and copies get its default value.
    return equippedWeaponsDictionary == other.equippedWeaponsDictionary &&
           weaponEquipmentState == other.weaponEquipmentState &&
           currentEquippedClothesData == other.currentEquippedClothesData &&
           HasEquipmentChanged == other.HasEquipmentChanged &&
           RestoredActiveRagdollWeapons == other.RestoredActiveRagdollWeapons &&
           RestoredEquippedClothesIds == other.RestoredEquippedClothesIds;
}

void RagdollEquipmentControllerRuntimeModel::RestoreReference(const ReferenceTargets& targets) {
    for (SavableRuntimeReference<RagdollWeapon>& weapon : RestoredActiveRagdollWeapons) {
        weapon.RestoreReference(targets);
    }
    for (auto& [bone, held] : equippedWeaponsDictionary) {
        // A weapon that still exists is kept, and only a lost one is looked up through its trace.
        // If that finds nothing the entry stays null, and the controller then accepts a held
        // weapon from the same container in its place.
        if (!held.Equipment) {
            held.Trace.RestoreReference(targets);
            held.Equipment = held.Trace.Reference();
        }
    }
}

RagdollEquipmentControllerRuntimeModel::RagdollEquipmentControllerRuntimeModel(
    const RagdollEquipmentControllerRuntimeModel& other)
    : Model(other),
      ISavableRuntimeReferenceHolder(other),
      equippedWeaponsDictionary(other.equippedWeaponsDictionary),
      weaponEquipmentState(other.weaponEquipmentState),
      currentEquippedClothesData(other.currentEquippedClothesData),
      HasEquipmentChanged(other.HasEquipmentChanged),
      RestoredActiveRagdollWeapons(other.RestoredActiveRagdollWeapons),
      RestoredEquippedClothesIds(other.RestoredEquippedClothesIds) {
    // An ordinary copy ends here and shares the live weapons and pieces with its source.
    if (!DetachedCopies::AreMade()) {
        return;
    }
    // A model whose restored lists are already filled keeps them as copied.
    if (RestoredActiveRagdollWeapons.empty() && RestoredEquippedClothesIds.empty()) {
        // The references that writing would make of the live weapons, made here and copied, which detaches them.
        RagdollEquipmentControllerRuntimeModel live;
        // Moves this copy's own lists, so the source model is untouched.
        live.equippedWeaponsDictionary = std::move(equippedWeaponsDictionary);
        live.currentEquippedClothesData = std::move(currentEquippedClothesData);
        live.BeforeSerialize();
        RestoredActiveRagdollWeapons = live.RestoredActiveRagdollWeapons;
        RestoredEquippedClothesIds = std::move(live.RestoredEquippedClothesIds);
    }
    // Needed on both paths, as a list that was moved from has no guaranteed content. The state
    // keeps its copied value, even Weapon; ApplyModels turns it to None if no weapon is held by
    // then.
    equippedWeaponsDictionary.clear();
    currentEquippedClothesData.clear();
}

void RagdollEquipmentControllerRuntimeModel::Members(Archive& saved) {
    // A model that was read and never applied has nothing but the restored lists, and is written as it is. In a live
    // one they must not stay filled, or the next rewind would put back what was worn at the time of the save.
    const bool isLive =
        !saved.IsReading() && RestoredActiveRagdollWeapons.empty() && RestoredEquippedClothesIds.empty();
    if (isLive) {
        BeforeSerialize();
    }
    // The weapon state is not written, since taking a restored weapon back sets it again.
    saved("RestoredActiveRagdollWeapons", RestoredActiveRagdollWeapons);
    saved("HasEquipmentChanged", HasEquipmentChanged);
    saved("RestoredEquippedClothesIds", RestoredEquippedClothesIds);
    // Relies on the answer from before the lists were filled. With one weapon and two pieces, one
    // reference and two ids are written, and both lists are empty again afterwards.
    if (isLive) {
        ClearRestored();
    }
}

// Appends without clearing, so both lists must be empty on entry or items would be listed twice;
// both callers see to that. Weapons follow the order of their bones, clothes the order in which
// they were put on.
void RagdollEquipmentControllerRuntimeModel::BeforeSerialize() {
    for (const auto& [bone, held] : equippedWeaponsDictionary) {
        // An entry whose weapon is gone has nothing to refer to, and is left out.
        if (held.Equipment) {
            RestoredActiveRagdollWeapons.emplace_back(held.Equipment->As<RagdollWeapon>(), false);
        }
    }
    for (const BoneSpriteDataPtr& piece : currentEquippedClothesData) {
        RestoredEquippedClothesIds.push_back(piece->uniqueId);
    }
}

}  // namespace plonx
