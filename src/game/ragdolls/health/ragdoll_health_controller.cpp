/*
 * Joins the health of the separate bones into one life. Awake subscribes to each part: a hit on a
 * bone is repeated here as damage to the whole, and a torn limb becomes debris and ends the
 * ragdoll. Healing runs the other way, from the whole down to each part.
 */
#include "game/ragdolls/health/ragdoll_health_controller.h"

#include "game/objects/physics/object_collisions_controller.h"
#include "game/ragdolls/erosion/sprite_dissolve_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {
namespace {

const SavedType<RagdollHealthInitModel> InitModelType("Kestrin.PLONX.Game.Ragdolls.RagdollHealthInitModel");

void SetDebris(RagdollHealthControllerPart& part, bool isDebris) {
    if (auto* collisions = part.FindSibling<ObjectCollisionsController>()) {
        collisions->ChangeIsDebrisState(isDebris);
    }
}

}  // namespace

void RagdollHealthController::Validate() {
    AbstractHealthController::Validate();
    LinkAllBelow(GetNode(), RagdollHealthControllerParts);
}

void RagdollHealthController::Awake() {
    AbstractHealthController::Awake();
    for (const Ref<RagdollHealthControllerPart>& part : RagdollHealthControllerParts) {
        part->OnDamaged.Subscribe(this, &RagdollHealthController::OnPartDamaged);
        part->OnDeath.Subscribe(this, &RagdollHealthController::OnPartDeath);
    }
    GetNode().RequireComponent<ObjectCollisionsController>().OnCollidersUpdated.Subscribe(
        this, &RagdollHealthController::KeepTornLimbsDebris);
}

void RagdollHealthController::OnPartDamaged(Vec2 point, DamageType type, float amount) {
    // The amount has already passed the bone's armour, and the bone has had its own push, so none
    // is given here.
    Damage(point, amount, type, true, {});
}

void RagdollHealthController::OnPartDeath(RagdollHealthControllerPart& part, const DeathData& data) {
    // The limb is debris before the event fires, and the ragdoll is destroyed only after its
    // listeners have been told.
    SetDebris(part, true);
    OnPartDestroyed.Fire();
    ForceDestroy(data);
}

// When a weapon is taken or dropped, the root puts every collider below it on the layer of its own mode again.
void RagdollHealthController::KeepTornLimbsDebris() const {
    for (const Ref<RagdollHealthControllerPart>& part : RagdollHealthControllerParts) {
        if (part && part->IsTornOff()) {
            SetDebris(*part, true);
        }
    }
}

void RagdollHealthController::Heal() {
    AbstractHealthController::Heal();
    if (auto* wounds = FindSibling<SpriteDissolveController>()) {
        wounds->CreateAtlas();
    }
    for (const Ref<RagdollHealthControllerPart>& part : RagdollHealthControllerParts) {
        part->Heal();
        SetDebris(*part, false);
    }
}

void RagdollHealthController::Heal(const RagdollHealthControllerPart& injectedPart) {
    // This has to be asked before Heal, which revives the ragdoll.
    if (IsDead()) {
        const Vec2 position = injectedPart.GetNode().Position();
        for (const Ref<RagdollHealthControllerPart>& part : RagdollHealthControllerParts) {
            // The bones are gathered while torn joints are still off; joined first, a limb lying
            // far away would be dragged in by its joint.
            part->GetNode().SetPose(position, 0);
        }
    }
    Heal();
}

}  // namespace plonx
