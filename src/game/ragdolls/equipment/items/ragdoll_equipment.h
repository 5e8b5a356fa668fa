#pragma once

#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/objects/components/savable_part.h"
#include "game/saves/models/model.h"

namespace engine {
class Collider;
}

namespace plonx {

class ITeamWeapon;
class ObjectCollisionsController;
class ObjectsPhysicsController;
class RagdollBalancerController;
class RagdollBoneController;
struct RagdollWeaponContainer;
class TeamMember;

class RagdollEquipmentInitModel final : public Model<RagdollEquipmentInitModel, ISavableInitializationModel> {};
class RagdollEquipmentRuntimeModel final : public Model<RagdollEquipmentRuntimeModel, ISavableRuntimeModel> {};

/// Lets an object ride on a ragdoll's bone: without a body or weight of its own, and passing through its bearer.
class RagdollEquipment : public SavablePart<RagdollEquipmentInitModel, RagdollEquipmentRuntimeModel> {
public:
    Ref<ObjectCollisionsController> collisionsController;

    Event<> OnEquipped;
    Event<RagdollEquipment&> OnDestroyed;

    void Validate() override;
    void OnInitializationEnded() override;

    /// From an attach until the end of the delay of the drop.
    bool IsEquipped() const { return _isEquipped; }
    /// From an attach until the drop itself.
    bool IsAttached() const { return _isAttached; }
    /// The ragdoll that it was last put on, or null.
    plonx::RagdollBalancerController* RagdollBalancerController() const { return _ragdoll.Get(); }

    /// A drop that is still waiting out its delay ends at once.
    virtual void EquipToRagdoll(plonx::RagdollBalancerController& ragdoll,
                                ObjectCollisionsController& ragdollCollisionController,
                                const RagdollWeaponContainer& weaponContainer, RagdollBoneController& boneController);
    /// Throws it off at the velocity `dropForce`. It passes through the ragdoll for `delay` seconds of game time more.
    virtual Task<> Unequip(float delay, Vec2 dropForce, float dropAngularForce);

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Ends all its ties to the ragdoll, which may have gone by now.
    virtual void LeaveRagdoll();

private:
    void TakeSeat();
    void RegainBody();
    void ShedWeight();
    void IgnoreRagdollColliders();
    void FollowTeam(TeamMember& member);
    Task<> LeaveRagdollAfter(float delay);

    Ref<plonx::RagdollBalancerController> _ragdoll;
    Ref<ObjectCollisionsController> _ragdollCollisionsController;
    Ref<ObjectsPhysicsController> _physicsController;
    std::vector<Ref<ITeamWeapon>> _supportedIteamWeapons;
    std::vector<Ref<Collider>> _cachedIgnoredColliders;
    /// Its colliders' own densities, while they are 0.
    std::vector<std::pair<Ref<Collider>, float>> _densities;

    Vec2 _seatPosition;
    float _seatRotation = 0;
    Vec3 _seatScale;
    Task<> _drop;
    bool _isEquipped = false;
    bool _isAttached = false;
};

}  // namespace plonx
