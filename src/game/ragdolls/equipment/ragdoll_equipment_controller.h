#pragma once

#include <set>

#include "game/objects/components/base_object_component.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

struct BoneSpriteData;

enum class RagdollEquipmentState { None = 0, Weapon = 1 };

/// What a ragdoll wears and holds, as its bones, balance and animation hear of it.
class RagdollEquipmentController final : public BaseObjectComponent {
public:
    Event<RagdollEquipmentState> OnWeaponEquipmentStateChangedEvent;
    /// With true when the piece goes on, and false when it comes off.
    Event<const BoneSpriteData&, bool> OnClothesEquipmentChanged;

    RagdollEquipmentState WeaponEquipmentState() const { return _state; }
    bool HoldsWeaponOn(BoneType bone) const { return _armedBones.contains(bone); }

    /// Raises the event whether or not the state is a new one.
    void ChangeEquipmentState(RagdollEquipmentState state) {
        _state = state;
        OnWeaponEquipmentStateChangedEvent.Fire(state);
    }

private:
    RagdollEquipmentState _state = RagdollEquipmentState::None;
    std::set<BoneType> _armedBones;
};

}  // namespace plonx
