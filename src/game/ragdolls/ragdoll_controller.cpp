/*
 * Gathers the parts on a ragdoll's root node and hands requests on to them: the follow point and
 * the scale are reached through the balancer's links, and armour goes to the destruction system.
 * `Validate` fills the links that the template left empty. The other methods follow those links
 * without checking them, so validation has to come first.
 */
#include "game/ragdolls/ragdoll_controller.h"

#include "game/objects/geometry/object_scale_controller.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"
#include "game/ragdolls/dragging/drag_ragdoll.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/health/ragdoll_protection_layers_controller.h"
#include "game/ragdolls/ragdoll_links.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/ragdolls/sprites/bone_sprites_controller.h"

namespace plonx {

void RagdollController::Validate() {
    ObjectController::Validate();
    FillFromNode(ObjectFlipper);
    FillFromNode(_balancerRoot);
    FillFromNode(DestructionSystem);
    FillFromNode(EquipmentController);
    FillFromNode(BoneSpritesController);
    LinkAllBelow(GetNode(), _dragRagdoll);
}

// The hip may already face left by now, for instance after its scale was restored. This brings
// puppet, joints and direction of travel into line, and does nothing if they agree.
void RagdollController::OnInitializationEnded() {
    _balancerRoot->RagdollFlipper->FollowHip();
}

Node& RagdollController::GetFollowPoint() const {
    return _balancerRoot->ragdollHipController->GetNode();
}

ObjectScaleController& RagdollController::GetScaleController() const {
    return *_balancerRoot->ObjectScaleController;
}

void RagdollController::SetProtectionLayer(BoneType bone, const ProtectionLayerData* data) const {
    DestructionSystem->SetProtectionLayer(bone, data);
}

void RagdollController::RemoveProtectionLayer(BoneType bone) const {
    DestructionSystem->RemoveProtectionLayer(bone);
}

void DrivingRagdollInstance::Drop() const {
    if (Controller) {
        Controller->ChangeSelfEnabledState(true, true);
    }
}

}  // namespace plonx
