#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/objects/components/savable_part.h"
#include "game/ragdolls/equipment/ragdoll_equipment_models.h"

namespace plonx {

class ObjectCollisionsController;
class ObjectController;
class ObjectDestructionService;
class RagdollBalancerController;
class RagdollHealthController;

/// Owns what a ragdoll wears, one piece in each slot, and what it holds, one weapon on each bone. A held weapon stays
/// an object of its own.
class RagdollEquipmentController final
    : public SavablePart<RagdollEquipmentControllerInitModel, RagdollEquipmentControllerRuntimeModel> {
public:
    /// What this kind of ragdoll can hold and wear, in the order in which they are searched and offered.
    std::vector<RagdollWeaponContainerPtr> WeaponContainers;
    std::vector<BoneSpriteDataContainerPtr> BoneSpriteDataContainers;
    Ref<RagdollBalancerController> ragdollBalancerController;
    Ref<ObjectCollisionsController> collisionsController;
    Ref<RagdollHealthController> ragdollHealthController;

    Event<RagdollEquipmentState> OnWeaponEquipmentStateChangedEvent;
    /// With true when the piece goes on, and false when it comes off. A piece that another replaces is not announced.
    Event<const BoneSpriteData&, bool> OnClothesEquipmentChanged;

    int InitializationPriority() const override { return -10; }
    void Validate() override;
    /// Puts back what a save, a copy or a snapshot lists, and gives a new ragdoll its default clothes.
    void OnInitializationEnded() override;

    const EquippedWeapons& EquippedWeaponsDictionary() const { return State().equippedWeaponsDictionary; }
    bool HoldsWeaponOn(BoneType bone) const { return EquippedWeaponsDictionary().contains(bone); }
    /// `None` after any weapon has gone, even while another bone holds one.
    RagdollEquipmentState WeaponEquipmentState() const { return State().weaponEquipmentState; }
    /// The oldest first. Copy it before a loop that dresses or undresses.
    const std::vector<BoneSpriteDataPtr>& CurrentEquippedClothesData() const {
        return State().currentEquippedClothesData;
    }

    /// Puts the piece on, in place of any other of its slot.
    void TryEquipClothingPart(BoneSpriteDataPtr piece);
    void TryEquipAll(const BoneSpriteDataContainer& outfit);
    /// False, with nothing announced, for a piece that is not worn, unless it is forced off.
    bool TryUnequipSuitPart(BoneSpriteDataPtr piece, bool force);
    /// Puts on the outfit or the piece that a loose object stands for. False when this ragdoll knows neither.
    bool TryEquipClothingEquipmentBox(RagdollEquipment& item);
    /// The same for one piece of one container.
    bool TryEquipFromContainer(const BoneSpriteDataContainer& container, ObjectController& object);
    /// Destroys the weapons on the bones that the piece covers, but for the hands.
    void TryDropItemsForSpriteData(const BoneSpriteData& piece);

    /// False for null, and for a weapon that this ragdoll has no container for.
    bool TryTakeWeapon(RagdollWeapon* weapon);
    /// What the bone held is dropped, or destroyed.
    void TakeWeapon(RagdollWeapon& weapon, const RagdollWeaponContainerPtr& container, bool destroyActiveWeapon);
    void TryDropWeapon(BoneType bone);
    /// Destroys what the bone holds.
    void TryRemoveCachedWeapon(BoneType bone);
    /// Raises the event whether or not the state is a new one.
    void ChangeEquipmentState(RagdollEquipmentState state);

private:
    void Construct(Container& container) override;
    void Awake() override;
    void ReleaseModels() override;
    void ApplyModels() override;

    const RagdollEquipmentControllerRuntimeModel& State() const;
    void ChangeClothesTo(std::vector<BoneSpriteDataPtr> wanted);
    void ChangeWeaponsTo(const EquippedWeapons& wanted);
    void TakeBack(RagdollWeapon* weapon);
    void Forget(BoneType bone);
    void OnWeaponDestroyed(RagdollEquipment& item);
    void DropHeldInHands();

    ObjectDestructionService* _objectDestructionService = nullptr;
    /// What the outgoing model listed, while the models are being replaced.
    std::vector<BoneSpriteDataPtr> _formerClothes;
    EquippedWeapons _formerWeapons;
    /// Taken once all objects have their models: until then the ragdoll that has one now may yet let go of it.
    std::vector<Ref<RagdollEquipment>> _awaitedWeapons;
};

}  // namespace plonx
