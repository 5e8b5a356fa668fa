/*
 * Moves an item between two states: riding on a bone with no body, mass or density, and free with
 * its own. EquipToRagdoll ties it to the ragdoll's colliders and team, and TakeSeat puts it in
 * place; Unequip gives the body back and throws it at once, but LeaveRagdoll cuts the ties only
 * after the delay. So between the two `_isAttached` is already false while `_isEquipped` is still
 * true. Densities and ignored colliders are kept in lists that are emptied when they are put back.
 */
#include "game/ragdolls/equipment/items/ragdoll_equipment.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/scene/node.h"
#include "game/content/weapons/weapon_shot.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/teams/team_member.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/equipment/items/attached_to_ragdoll.h"
#include "game/ragdolls/equipment/ragdoll_weapon_container.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"

namespace plonx {
namespace {

const SavedType<RagdollEquipmentInitModel> InitModelType("RagdollEquipmentInitModel");
const SavedType<RagdollEquipmentRuntimeModel> RuntimeModelType("RagdollEquipmentRuntimeModel");

// Recognises the state that TakeSeat leaves in a saved model: body disabled and mass overridden
// with 0.
bool WasRiding(const ObjectsPhysicsController& physics) {
    const auto& state = physics.RuntimeModel();
    return state && !state->isRigidbodyEnabled && state->OverrideMass && state->OverrideMassValue == 0;
}

}  // namespace

void RagdollEquipment::Validate() {
    FillFromNode(collisionsController);
}

void RagdollEquipment::Awake() {
    SavablePart::Awake();
    _physicsController = GetNode().GetComponent<ObjectsPhysicsController>();
}

void RagdollEquipment::OnDestroy() {
    OnDestroyed.Fire(*this);
    SavablePart::OnDestroy();
}

// Its models may be from a time when it was free, or be those of a held item that was copied without its bearer.
void RagdollEquipment::OnInitializationEnded() {
    if (_isAttached) {
        TakeSeat();
    } else if (_physicsController && WasRiding(*_physicsController)) {
        RegainBody();
    }
}

void RagdollEquipment::EquipToRagdoll(plonx::RagdollBalancerController& ragdoll,
                                      ObjectCollisionsController& ragdollCollisionController,
                                      const RagdollWeaponContainer& weaponContainer,
                                      RagdollBoneController& boneController) {
    // A drop still waiting would later call LeaveRagdoll and cut the ties to the new ragdoll, so
    // it is stopped and the old ties are cut first.
    if (_isEquipped) {
        _drop.Stop();
        LeaveRagdoll();
    }
    _ragdoll = ragdoll;
    _ragdollCollisionsController = ragdollCollisionController;
    GetNode().SetParent(&boneController.GetNode());

    IgnoreRagdollColliders();
    ragdollCollisionController.OnCollidersUpdated.Subscribe(this, &RagdollEquipment::IgnoreRagdollColliders);

    for (IAttachedToRagdoll* part : GetNode().GetComponentsInChildren<IAttachedToRagdoll>()) {
        part->Attached(ragdoll);
    }
    const std::vector<ITeamWeapon*> teamWeapons = GetNode().GetComponentsInChildren<ITeamWeapon>();
    _supportedIteamWeapons.assign(teamWeapons.begin(), teamWeapons.end());
    ragdoll.teamMember->TeamChanged.Subscribe(this, &RagdollEquipment::FollowTeam);
    // The event tells only of later changes, so the present team is passed on by hand.
    FollowTeam(*ragdoll.teamMember);

    // Kept because OnInitializationEnded seats an attached item again, after its models may have
    // changed its body.
    _seatPosition = weaponContainer.LocalPosition;
    _seatRotation = weaponContainer.LocalRotation;
    _seatScale = weaponContainer.LocalScale;
    _isAttached = true;
    TakeSeat();

    // Listeners find IsAttached true but IsEquipped still false.
    OnEquipped.Fire();
    _isEquipped = true;
}

Task<> RagdollEquipment::Unequip(float delay, Vec2 dropForce, float dropAngularForce) {
    _isAttached = false;
    GetNode().SetParent(nullptr);
    // Comes before the throw, which needs an enabled body and its real mass.
    RegainBody();
    // A hand that is torn off makes debris of all that is below it.
    collisionsController->ChangeIsDebrisState(false);

    Body& body = *_physicsController->ObjectRigidbody;
    // Scaling by mass makes the throw equal for light and heavy items: mass 3 and a force of (2,
    // 0) give an impulse of (6, 0), which is a speed of 2.
    body.AddForce(dropForce * body.Mass(), ForceMode::Impulse);
    body.AddTorque(dropAngularForce * body.Mass());

    _drop.Stop();
    _drop = LeaveRagdollAfter(delay);
    return _drop;
}

Task<> RagdollEquipment::LeaveRagdollAfter(float delay) {
    co_await Seconds(delay);
    LeaveRagdoll();
}

void RagdollEquipment::LeaveRagdoll() {
    _isEquipped = false;
    if (_ragdollCollisionsController) {
        _ragdollCollisionsController->OnCollidersUpdated.Unsubscribe(this);
    }
    for (const Ref<Collider>& collider : std::exchange(_cachedIgnoredColliders, {})) {
        collisionsController->ChangeCollisionEnabledState(collider, false);
    }
    // `_ragdoll` itself is kept, so RagdollBalancerController goes on naming the last bearer.
    if (_ragdoll) {
        _ragdoll->teamMember->TeamChanged.Unsubscribe(this);
    }
}

void RagdollEquipment::TakeSeat() {
    GetNode().SetLocalPosition(_seatPosition);
    GetNode().SetLocalRotation(_seatRotation);
    GetNode().SetLocalScale(_seatScale);
    ShedWeight();
    _physicsController->OverrideMass(0);
    _physicsController->ChangeRigidbodyEnabledState(false);
}

// A collider with any density would shift the bone's centre of mass towards itself.
void RagdollEquipment::ShedWeight() {
    // Densities are noted only on the first call of a ride. A second TakeSeat would otherwise read
    // the 0 set here: a collider of density 2 must get back 2, not 0.
    const bool remembersDensities = !_densities.empty();
    for (Collider* collider : collisionsController->GetAllColliders()) {
        if (!remembersDensities) {
            _densities.emplace_back(collider, collider->Density());
        }
        collider->SetDensity(0);
    }
}

void RagdollEquipment::RegainBody() {
    for (const auto& [collider, density] : std::exchange(_densities, {})) {
        if (collider) {
            collider->SetDensity(density);
        }
    }
    _physicsController->ChangeRigidbodyEnabledState(true);
    _physicsController->ClearRigidbodyTypeOverride();
    _physicsController->ClearMassOverride();
}

void RagdollEquipment::IgnoreRagdollColliders() {
    for (Collider* collider : _ragdollCollisionsController->GetAllColliders()) {
        // Once under a bone, the item's colliders may be listed among the ragdoll's, and it is not
        // to ignore itself. This runs at each update of that list, so those already noted are
        // skipped.
        const bool isOwn = collider->GetNode().IsAtOrBelow(GetNode());
        if (!isOwn && std::ranges::find(_cachedIgnoredColliders, Ref(collider)) == _cachedIgnoredColliders.end()) {
            collisionsController->ChangeCollisionEnabledState(collider, true);
            _cachedIgnoredColliders.emplace_back(collider);
        }
    }
}

void RagdollEquipment::FollowTeam(TeamMember& member) {
    for (const Ref<ITeamWeapon>& weapon : _supportedIteamWeapons) {
        if (weapon) {
            weapon->ChangeTeam(member.Team);
        }
    }
}

}  // namespace plonx
