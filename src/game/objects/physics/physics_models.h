#pragma once

#include <memory>

#include "engine/physics/body.h"
#include "game/saves/models/model.h"

namespace plonx {

/// The authored settings of a body. Masses and densities are ten times those that the body gets.
class PhysicsInitializationData final : public Model<PhysicsInitializationData, ISavableInitializationModel> {
public:
    static constexpr float DefaultDrag = 0.1f;

    BodyType RigidbodyType = BodyType::Dynamic;
    BodyConstraints RigidbodyConstraints = BodyConstraints::None;
    float RigidbodyDrag = DefaultDrag;
    float RigidbodyAngularDrag = DefaultDrag;
    /// Not saved: a loaded object takes its template's.
    PhysicsMaterial RigidbodyPhysicsMaterial;
    float GravityScale = 1;
    /// The mass follows from the colliders' area and `Density`; otherwise it is `ConstantMass`.
    bool UseAutoMass = true;
    float Density = 1000;
    float ConstantMass = 1000;
    /// Blades may stick in it.
    bool CanBePierced = false;

    bool operator==(const PhysicsInitializationData&) const = default;
    void Members(Archive& saved) override;
    void AfterRead() override;
};

/// The asset that holds a physics part's default.
struct PhysicsInitializationDataContainer {
    std::shared_ptr<plonx::PhysicsInitializationData> PhysicsInitializationData =
        std::make_shared<plonx::PhysicsInitializationData>();
};

/// What the player and the game have changed on a body. The setters write the record only.
class PhysicsRuntimeModel final : public Model<PhysicsRuntimeModel, ISavableRuntimeModel> {
public:
    bool OverrideMass = false;
    float OverrideMassValue = 0;
    bool isColliderEnabled = true;
    bool isRigidbodyEnabled = true;
    bool OverrideRigidbodyType = false;
    BodyType OverridenRigidbodyType = BodyType::Dynamic;
    bool IsRotationFrozen = false;
    bool IsPositionFrozen = false;
    bool IsAllObjectFrozen = false;
    bool IsGravityEnabled = true;
    bool IsRigidbodySimulated = true;
    bool OverrideInertia = false;
    float OverrideInertiaValue = 0;

    void ChangeObjectFreezeState(bool state) { IsAllObjectFrozen = state; }
    void ChangeGravityEnabledState(bool state) { IsGravityEnabled = state; }
    void ChangeObjectRotationFreezeState(bool state) { IsRotationFrozen = state; }
    void ChangeObjectPositionFreezeState(bool state) { IsPositionFrozen = state; }
    void ChangeOIsRigidbodySimulatedState(bool state) { IsRigidbodySimulated = state; }

    bool operator==(const PhysicsRuntimeModel&) const = default;
    void Members(Archive& saved) override;
    void AfterRead() override;
};

}  // namespace plonx
