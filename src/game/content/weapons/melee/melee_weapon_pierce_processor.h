#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/joints/slider_joint.h"
#include "game/content/weapons/melee/blade_savable_part.h"
#include "game/saves/models/savable_runtime_reference.h"
#include "game/saves/models/simplified_vector3.h"

namespace engine {
class ParticleSystem;
}

namespace plonx {

class ObjectsPhysicsController;
class PierceDecals;

class MeleeWeaponPierceInitializationModel final
    : public Model<MeleeWeaponPierceInitializationModel, ISavableInitializationModel> {
public:
    /// Cut damage dealt when a body is pierced.
    float damage = 0;

    void Members(Archive& saved) override;
};

/// A body stuck in a blade, and where it was pierced.
struct PiercedObjectData {
    SavableRuntimeReference<ObjectsPhysicsController> targetPhysicsController;
    SimplifiedVector3 piercePoint;

    PiercedObjectData() = default;
    PiercedObjectData(SavableRuntimeReference<ObjectsPhysicsController> reference, SimplifiedVector3 point)
        : targetPhysicsController(std::move(reference)), piercePoint(point) {}

    /// The live body of the referred physics part, or null.
    Body* StuckBody() const;
    void Members(Archive& saved);
};

class MeleeWeaponPierceRuntimeModel final : public Model<MeleeWeaponPierceRuntimeModel, ISavableRuntimeModel>,
                                            public ISavableRuntimeReferenceHolder {
public:
    std::vector<PiercedObjectData> piercedObjectsData;

    void RestoreReference(const ReferenceTargets& targets) override;
    void Members(Archive& saved) override;
};

/// Sticks a blade that enters a body point first into it: the body may slide along the blade and not leave it
/// sideways, the blade passes through it, blood sprays and runs along the blade, and it takes one cut. It comes free
/// when one of its colliders leaves the blade's zone. A loaded blade sticks into the same bodies again, unharmed.
class MeleeWeaponPierceProcessor final
    : public BladeSavablePart<MeleeWeaponPierceInitializationModel, MeleeWeaponPierceRuntimeModel> {
public:
    std::vector<Ref<MeleeWeaponDamageZone>> _pierceZones;
    /// The blade's body, on whose node the joints are made.
    Ref<Body> _jointsContainerRigidbody;
    Ref<ParticleSystem> _particleSystem;
    /// May be empty.
    Ref<PierceDecals> _pierceDecals;

    int InitializationPriority() const override { return 1; }
    void OnInitializationEnded() override { StickAgain(); }

    /// True when, after the offer, the blade holds at least one body.
    bool TryToProcessEnteredObject(Vec2 collisionPoint, Body& target, Collider& targetCollider) override;
    /// True when it released a body.
    bool TryToProcessExitedObject(Collider& targetCollider) override;
    /// Grows the blood along the blade. Once in each frame.
    void UpdateDecals();

    bool IsStuck(const Body& body) const { return _instances.contains(Ref<Body>(const_cast<Body*>(&body))); }
    std::size_t StuckCount() const { return _instances.size(); }

private:
    struct MeleeWeaponPierceInstance {
        Ref<Body> Rigidbody;
        Ref<SliderJoint> Joint;
    };

    void ApplyModels() override { StickAgain(); }
    void OnDestroy() override;

    void StickAgain();
    static bool CanBePierced(const Body& target);
    void Pierce(Body& target, Vec2 point);
    void AddRecord(Body& target, Vec2 point);
    void ChangeCollisionState(Body& target, bool isIgnored);
    void Spray(Color color);
    void ReleaseVanished();

    std::unordered_map<Ref<Body>, MeleeWeaponPierceInstance> _instances;
    std::vector<Ref<Collider>> _bodyColliders;
};

}  // namespace plonx
