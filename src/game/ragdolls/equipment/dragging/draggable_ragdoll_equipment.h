#pragma once

#include "engine/scene/component.h"
#include "game/common/prelude.h"
#include "game/ragdolls/dragging/drag_and_drop.h"

namespace engine {
class SignalBus;
}

namespace plonx {

class ChangeEquipmentFunctionHandler;
class ObjectController;
class ObjectDestructionService;
class RagdollController;
class RagdollEquipment;
class RagdollEquipmentGhostController;

/// Gives a weapon or a garment to the ragdoll over which a finger lets go of it, and opens that ragdoll's equipment.
class DraggableRagdollEquipment final : public Component, public IDragAndDrop {
public:
    // Each one that is left empty is taken from its own node.
    Ref<plonx::ObjectController> ObjectController;
    Ref<RagdollEquipment> ragdollEquipment;
    Ref<RagdollEquipmentGhostController> ragdollGhostEquipment;

    bool IsEquipped() const;

    void SetupDrag(Vec2 screenPosition) override;
    void OnDrag(const InputData& /*input*/) override {}
    void OnDrop() override;
    /// So that nothing is dragged out of a hand.
    bool TakesMoves() const override { return IsEquipped(); }

    /// False, with a warning, when that kind of ragdoll can neither hold nor wear it.
    bool TryGiveEquipment(RagdollController& ragdoll) const;

private:
    void Construct(Container& container) override;
    void Awake() override;

    /// Null in a scene that has no menus.
    ChangeEquipmentFunctionHandler* _equipmentFunctionHandler = nullptr;
    ObjectDestructionService* _objectDestructionService = nullptr;
    SignalBus* _signalBus = nullptr;
};

}  // namespace plonx
