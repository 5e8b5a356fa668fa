/*
 * Keeps a ragdoll's clothes and held weapons in its runtime model and announces changes to them
 * through events. Taking a weapon first frees its bone, then records the weapon, attaches it and
 * sets the state; a weapon that goes, whether dropped, removed or destroyed elsewhere, leaves the
 * model through one common step. When models are replaced, the old lists are kept by ReleaseModels
 * and compared with the new ones in ApplyModels. Weapons that are still wanted wait until
 * OnInitializationEnded, which also puts on restored or default clothes.
 */
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/injection/container.h"
#include "engine/scene/node.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"

namespace plonx {
namespace {

const std::string& CatalogueIdOf(ObjectController& object) {
    return object.DefaultInitializationModel()->Id;
}

// An entry without object data matches nothing, so a container that has no loose object is simply
// passed over.
bool IsEntryOf(const ObjectDataContainerPtr& entry, ObjectController& object) {
    return entry && entry->ObjectData && entry->ObjectData->Id == CatalogueIdOf(object);
}

// Compares unique ids and not pointers, so two separate instances of the same piece count as one.
bool Lists(const std::vector<BoneSpriteDataPtr>& pieces, const BoneSpriteData& piece) {
    return std::ranges::find(pieces, piece.uniqueId, &BoneSpriteData::uniqueId) != pieces.end();
}

/// A weapon also stands in for a wanted one of its kind that no longer exists.
bool IsAmong(const EquippedWeapons& wanted, const RagdollWeaponEquipmentInstance& held) {
    // While the wanted weapon exists only that very weapon matches; another one from the same
    // container does not pass for it and gets dropped.
    return std::ranges::any_of(wanted, [&held](const auto& entry) {
        const RagdollWeaponEquipmentInstance& other = entry.second;
        return other.Equipment ? other.Equipment == held.Equipment
                               : other.RagdollWeaponContainer == held.RagdollWeaponContainer;
    });
}

}  // namespace

void RagdollEquipmentController::Validate() {
    FillFromNode(ragdollBalancerController);
    FillFromNode(collisionsController);
    FillFromNode(ragdollHealthController);
}

void RagdollEquipmentController::Construct(Container& container) {
    container.Fill(_objectDestructionService);
}

void RagdollEquipmentController::Awake() {
    SavablePart::Awake();
    // Only the hands are emptied when health ends. Weapons on other bones stay where they are.
    ragdollHealthController->OnHealthEnded.Subscribe(this, &RagdollEquipmentController::DropHeldInHands);
}

const RagdollEquipmentControllerRuntimeModel& RagdollEquipmentController::State() const {
    // Lets the getters return references even while there is no model: they then see empty lists
    // and the state None.
    static const RagdollEquipmentControllerRuntimeModel Bare;
    return RuntimeModel() ? *RuntimeModel() : Bare;
}

void RagdollEquipmentController::ReleaseModels() {
    // Copied while the outgoing model can still be read; ApplyModels hands these lists to the
    // incoming one.
    _formerClothes = CurrentEquippedClothesData();
    _formerWeapons = EquippedWeaponsDictionary();
}

// The new model starts from what the ragdoll really has, and is changed into what it came with. Its listeners so hear
// of every difference, and it never lists a weapon that could not be had.
void RagdollEquipmentController::ApplyModels() {
    RagdollEquipmentControllerRuntimeModel& model = *RuntimeModel();
    // Remembered because each drop below sets the state to None.
    const RagdollEquipmentState state = model.weaponEquipmentState;
    // The inner exchange empties the former list into the model, and the outer one returns what
    // the model had. If A and B are worn and the new model lists B and C, the model now lists A
    // and B, and B and C are wanted: A comes off, C goes on, and B causes no event.
    auto clothes = std::exchange(model.currentEquippedClothesData, std::exchange(_formerClothes, {}));
    const auto weapons = std::exchange(model.equippedWeaponsDictionary, std::exchange(_formerWeapons, {}));
    ChangeWeaponsTo(weapons);
    ChangeClothesTo(std::move(clothes));
    model.weaponEquipmentState = model.equippedWeaponsDictionary.empty() ? RagdollEquipmentState::None : state;
}

void RagdollEquipmentController::ChangeClothesTo(std::vector<BoneSpriteDataPtr> wanted) {
    // A copy, since taking pieces off and putting them on alters the model's list during the
    // loops.
    const std::vector<BoneSpriteDataPtr> worn = CurrentEquippedClothesData();
    for (const BoneSpriteDataPtr& piece : worn) {
        if (!Lists(wanted, *piece)) {
            TryUnequipSuitPart(piece, false);
        }
    }
    for (const BoneSpriteDataPtr& piece : wanted) {
        if (!Lists(worn, *piece)) {
            TryEquipClothingPart(piece);
        }
    }
    // Settles the order and the instances as wanted. The loops append new pieces at the end and
    // leave a piece that was matched by id as the old instance.
    RuntimeModel()->currentEquippedClothesData = std::move(wanted);
}

void RagdollEquipmentController::ChangeWeaponsTo(const EquippedWeapons& wanted) {
    // Loops over a copy, because a drop erases its entry from the model's map.
    for (const auto& [bone, held] : EquippedWeapons(EquippedWeaponsDictionary())) {
        if (!IsAmong(wanted, held)) {
            TryDropWeapon(bone);
        }
    }
    _awaitedWeapons.clear();
    for (const auto& [bone, weapon] : wanted) {
        // Weapons still held are queued too, and TakeBack passes over them as attached. An entry
        // whose weapon no longer exists queues a null, which is ignored later.
        _awaitedWeapons.push_back(weapon.Equipment);
    }
}

void RagdollEquipmentController::OnInitializationEnded() {
    if (!RuntimeModel()) {
        return;
    }
    RagdollEquipmentControllerRuntimeModel& model = *RuntimeModel();
    for (const Ref<RagdollEquipment>& item : std::exchange(_awaitedWeapons, {})) {
        TakeBack(item ? item->As<RagdollWeapon>() : nullptr);
    }
    for (const SavableRuntimeReference<RagdollWeapon>& weapon : model.RestoredActiveRagdollWeapons) {
        TakeBack(weapon.Reference());
    }
    for (const BoneSpriteDataPtr& piece : model.GetRestoredClothesData(BoneSpriteDataContainers)) {
        TryEquipClothingPart(piece);
    }
    const BoneSpriteDataContainerPtr& defaultClothes = DefaultInitializationModel()->DefaultBoneSpriteDataContainer;
    // Putting on a restored piece has already set this flag, so the defaults do not replace it. A
    // ragdoll that was saved after undressing also has it set, and stays bare.
    if (!model.HasEquipmentChanged && defaultClothes) {
        TryEquipAll(*defaultClothes);
    }
    // Filled restored lists make the model write them in place of the live ones, so they must be
    // emptied once they are used.
    model.ClearRestored();
}

// A copy's model names the weapon of its original, which keeps it.
void RagdollEquipmentController::TakeBack(RagdollWeapon* weapon) {
    if (weapon && !weapon->IsAttached() && !weapon->IsBeingDestroyed()) {
        TryTakeWeapon(weapon);
    }
}

void RagdollEquipmentController::TryEquipClothingPart(BoneSpriteDataPtr piece) {
    RagdollEquipmentControllerRuntimeModel& model = EditState();
    TryDropItemsForSpriteData(*piece);
    // A slot is the pair of bone part and sprite set: a piece with the same part but another set
    // stays on. Putting on a piece that is already worn moves it to the end of the list.
    std::erase_if(model.currentEquippedClothesData, [&piece](const BoneSpriteDataPtr& worn) {
        return worn->BonePartType == piece->BonePartType && worn->spriteSetsType == piece->spriteSetsType;
    });
    // Fired before the piece is moved into the list, so listeners find the old piece gone and the
    // new one not yet listed.
    OnClothesEquipmentChanged.Fire(*piece, true);
    model.currentEquippedClothesData.push_back(std::move(piece));
    model.HasEquipmentChanged = true;
}

void RagdollEquipmentController::TryEquipAll(const BoneSpriteDataContainer& outfit) {
    for (const BoneSpriteDataPtr& piece : outfit.BoneSpriteDatas) {
        TryEquipClothingPart(piece);
    }
}

// The piece is taken by value, so a caller may pass an element of the worn list itself without the
// erasure changing it midway. The search is by pointer, not by unique id. When forced, a piece
// that is not worn is still announced as removed, and the result is true.
bool RagdollEquipmentController::TryUnequipSuitPart(BoneSpriteDataPtr piece, bool force) {
    std::vector<BoneSpriteDataPtr>& worn = EditState().currentEquippedClothesData;
    if (!force && std::ranges::find(worn, piece) == worn.end()) {
        return false;
    }
    OnClothesEquipmentChanged.Fire(*piece, false);
    std::erase(worn, piece);
    return true;
}

bool RagdollEquipmentController::TryEquipClothingEquipmentBox(RagdollEquipment& item) {
    auto* object = item.FindSibling<ObjectController>();
    if (!object) {
        return false;
    }
    for (const BoneSpriteDataContainerPtr& container : BoneSpriteDataContainers) {
        // In each container the whole outfit is tried before its single pieces, and the first
        // container with a match ends the search. The loose object itself is left alone here.
        if (IsEntryOf(container->SpawnableObjectData, *object)) {
            TryEquipAll(*container);
            return true;
        }
        if (TryEquipFromContainer(*container, *object)) {
            return true;
        }
    }
    return false;
}

bool RagdollEquipmentController::TryEquipFromContainer(const BoneSpriteDataContainer& container,
                                                       ObjectController& object) {
    for (const BoneSpriteDataPtr& piece : container.BoneSpriteDatas) {
        if (piece->CheckDataId(CatalogueIdOf(object))) {
            TryEquipClothingPart(piece);
            return true;
        }
    }
    return false;
}

void RagdollEquipmentController::TryDropItemsForSpriteData(const BoneSpriteData& piece) {
    for (const BoneSprite& covered : piece.BoneSprites()) {
        // Clothes that cover a hand leave its weapon in place.
        if (!RagdollBalancerController::IsHand(covered.boneType)) {
            TryRemoveCachedWeapon(covered.boneType);
        }
    }
}

bool RagdollEquipmentController::TryTakeWeapon(RagdollWeapon* weapon) {
    auto* object = weapon ? weapon->FindSibling<ObjectController>() : nullptr;
    if (!object) {
        return false;
    }
    for (const RagdollWeaponContainerPtr& container : WeaponContainers) {
        if (IsEntryOf(container->SpawnableObjectData, *object)) {
            TakeWeapon(*weapon, container, false);
            return true;
        }
    }
    return false;
}

// The bone is freed first, since writing over its entry would lose track of the old weapon while
// it is still attached. Freeing it also sets the state to None, which is why the state is set to
// Weapon last.
void RagdollEquipmentController::TakeWeapon(RagdollWeapon& weapon, const RagdollWeaponContainerPtr& container,
                                            bool destroyActiveWeapon) {
    const BoneType bone = container->BoneToAttach;
    if (destroyActiveWeapon) {
        TryRemoveCachedWeapon(bone);
    } else {
        TryDropWeapon(bone);
    }
    const auto& bones = ragdollBalancerController->BoneControllers();
    // Guards the lookup below, and keeps a weapon from being listed on a bone that the ragdoll
    // lacks.
    if (!bones.contains(bone)) {
        Log::Error("Cannot find {0} bone!", NameOf(bone));
        return;
    }
    EditState().equippedWeaponsDictionary[bone] = {weapon, container, {&weapon, false}};
    weapon.OnDestroyed.Resubscribe(this, &RagdollEquipmentController::OnWeaponDestroyed);
    weapon.EquipToRagdoll(*ragdollBalancerController, *collisionsController, *container, *bones.at(bone));
    ChangeEquipmentState(RagdollEquipmentState::Weapon);
}

void RagdollEquipmentController::TryDropWeapon(BoneType bone) {
    if (!HoldsWeaponOn(bone)) {
        return;
    }
    const RagdollEquipmentControllerInitModel& settings = *CurrentInitializationModel();
    // Turns the push from the ragdoll's space into the world's. If the node is neither rotated nor
    // scaled, a DropVector of (0, 1) with the default force of 100 gives (0, 100).
    const Vec2 push = GetNode().TransformVector(settings.DropVector.GetVector2()) * settings.DropForce;
    EditState().equippedWeaponsDictionary.at(bone).Drop(settings.DropUnequipDelay, push, settings.DropAngularForce);
    Forget(bone);
}

void RagdollEquipmentController::TryRemoveCachedWeapon(BoneType bone) {
    if (!HoldsWeaponOn(bone)) {
        return;
    }
    // Holds its own reference, because destroying the weapon can raise OnWeaponDestroyed, which
    // erases the map entry. Forgetting the bone again below then finds nothing to erase.
    if (const Ref<RagdollEquipment> item = EquippedWeaponsDictionary().at(bone).Equipment) {
        _objectDestructionService->DestroyByObject(item->GetNode());
    }
    Forget(bone);
}

void RagdollEquipmentController::ChangeEquipmentState(RagdollEquipmentState state) {
    EditState().weaponEquipmentState = state;
    OnWeaponEquipmentStateChangedEvent.Fire(state);
}

void RagdollEquipmentController::Forget(BoneType bone) {
    // Erased before the state event, so listeners already find the bone free.
    EditState().equippedWeaponsDictionary.erase(bone);
    ChangeEquipmentState(RagdollEquipmentState::None);
}

// A dropped weapon may still report here, as dropping does not end the subscription. It is no
// longer in the map, so nothing happens.
void RagdollEquipmentController::OnWeaponDestroyed(RagdollEquipment& item) {
    for (const auto& [bone, held] : EquippedWeaponsDictionary()) {
        if (held.Equipment == &item) {
            Forget(bone);
            // The loop must end here: the entry that it stands on has just been erased.
            return;
        }
    }
}

void RagdollEquipmentController::DropHeldInHands() {
    for (const BoneType hand : RagdollBalancerController::HandBones) {
        TryDropWeapon(hand);
    }
}

}  // namespace plonx
