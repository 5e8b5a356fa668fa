/*
 * Adds aiming, drawing depth and a team layer to an item that a ragdoll holds. While it is held,
 * the ragdoll's drag event starts the tracking of a second finger, whose direction goes through
 * OnTwoFingersInput to the bone mover; the drop event stops it with a zero direction. The mover
 * and the two ragdoll subscriptions last from EquipToRagdoll to LeaveRagdoll, so through the delay
 * of a drop too.
 */
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/teams/team_member.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/equipment/weapon_input_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {

void RagdollWeapon::Validate() {
    RagdollEquipment::Validate();
    FillFromNode(weaponInputController);
    FillFromNode(layersController);
}

void RagdollWeapon::Awake() {
    RagdollEquipment::Awake();
    if (weaponInputController) {
        weaponInputController->OnTwoFingersInput.Subscribe(this, &RagdollWeapon::OnTwoFingersInput);
    }
}

void RagdollWeapon::EquipToRagdoll(plonx::RagdollBalancerController& ragdoll,
                                   ObjectCollisionsController& ragdollCollisionController,
                                   const RagdollWeaponContainer& weaponContainer,
                                   RagdollBoneController& boneController) {
    // Before it joins the ragdoll, which notes each new collider's layer and keeps putting it back there.
    collisionsController->SetDefaultLayer(GameObjectPhysicsLayer::GetTeamLayer(ragdoll.teamMember->Team));
    RagdollEquipment::EquipToRagdoll(ragdoll, ragdollCollisionController, weaponContainer, boneController);

    // Only after the base call: on a weapon already equipped, that call runs LeaveRagdoll, which
    // would clear the mover and the controller set here.
    _weaponRagdollBoneMover.emplace(ragdoll, weaponContainer);
    _ragdollController = ragdoll.GetNode().GetComponentInParent<RagdollController>();
    _ragdollController->OnDragAction.Subscribe(this, &RagdollWeapon::OnDrag);
    _ragdollController->OnDropAction.Subscribe(this, &RagdollWeapon::OnDrop);
    DrawBehindHands(ragdoll);
}

Task<> RagdollWeapon::Unequip(float delay, Vec2 dropForce, float dropAngularForce) {
    if (!IsEquipped()) {
        return {};
    }
    Task<> drop = RagdollEquipment::Unequip(delay, dropForce, dropAngularForce);
    ReturnToOwnDepth();
    return drop;
}

// A bearer that is moved out of play takes the weapon's weight and collisions too, and thrown so it would never land.
void RagdollWeapon::ReturnToOwnDepth() const {
    const EnvironmentLayer depth = layersController->ActiveLayer();
    // True when the two disagree: ignoring all collisions in the middle layer, or not ignoring
    // them in another. Ignored and Middle compare as true == true and update; ignored elsewhere
    // compares as true == false and leaves the physics alone.
    if (collisionsController->IsIgnoredAllCollisions() == (depth == EnvironmentLayer::Middle)) {
        layersController->UpdatePhysics(depth);
    }
}

void RagdollWeapon::LeaveRagdoll() {
    RagdollEquipment::LeaveRagdoll();
    if (_ragdollController) {
        _ragdollController->OnDragAction.Unsubscribe(this);
        _ragdollController->OnDropAction.Unsubscribe(this);
    }
    // It would never hear of the finger's lift, and go on firing from where it lies.
    if (weaponInputController && weaponInputController->IsTracking()) {
        // Needs the mover, which gets the zero direction, and so comes before the reset below.
        OnDrop();
    }
    if (layersController) {
        layersController->ClearLayerOverride();
        layersController->ClearOrderOverride();
    }
    _ragdollController = nullptr;
    _weaponRagdollBoneMover.reset();
}

void RagdollWeapon::DrawBehindHands(const plonx::RagdollBalancerController& ragdoll) const {
    const RagdollBoneController& backHand = *ragdoll.BoneControllers().at(BoneType::HAND_BACK);
    const SpriteRenderer& bones = *backHand.GetRagdollBonePart(RagdollBonePartType::Skeleton)->spriteRenderer;
    layersController->OverrideLayer(std::string(SortingLayerName(bones.SortingLayer)));
    // One step towards zero: an order of 5 gives 4, -5 gives -4, and 0 stays 0.
    layersController->OverrideOrder(bones.SortingOrder - glm::sign(bones.SortingOrder));
}

// The drag event fires at the touch and again with each move, so a ragdoll that flips in mid-drag
// passes on its new side.
void RagdollWeapon::OnDrag(int fingerId) const {
    if (weaponInputController) {
        const Ref<RagdollFlipper>& flipper = RagdollBalancerController()->RagdollFlipper;
        weaponInputController->StartTrackingInput(fingerId, flipper && flipper->HasFlipped());
    }
}

void RagdollWeapon::OnDrop() const {
    if (weaponInputController) {
        weaponInputController->StopTrackingInput();
    }
    OnTwoFingersInput({});
}

void RagdollWeapon::OnTwoFingersInput(Vec2 direction) const {
    // The input subscription is made once in Awake and outlasts any bearer, so a direction may
    // come while there is no mover.
    if (_weaponRagdollBoneMover) {
        _weaponRagdollBoneMover->UpdateTargetDirection(direction);
    }
}

}  // namespace plonx
