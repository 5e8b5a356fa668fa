#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/colliders/collider.h"
#include "game/objects/components/savable_part.h"
#include "game/objects/physics/physics_models.h"

namespace plonx {

/// A part that can be pinned in place.
class IObjectFreezeMovementController {
public:
    virtual ~IObjectFreezeMovementController() = default;
    virtual bool IsMovementFrozen() const = 0;
    virtual void ChangeObjectFreezeState(bool state) = 0;
};

/// A part whose gravity can be switched off.
class IObjectGravityController {
public:
    virtual ~IObjectGravityController() = default;
    virtual bool IsGravityEnabled() const = 0;
    virtual void ChangeGravityEnabledState(bool state) = 0;
};

/// A part that says whether blades stick in its object.
class IPierceableObject {
public:
    virtual ~IPierceableObject() = default;
    virtual bool CanBePierced() const = 0;
};

/// Owns the body on its node: gives it its authored settings, and saves what has been changed on it since.
/// Without a body a change is still recorded, and takes effect when there is one again.
class ObjectsPhysicsController final : public SavablePart<PhysicsInitializationData, PhysicsRuntimeModel>,
                                       public IObjectFreezeMovementController,
                                       public IObjectGravityController,
                                       public IPierceableObject {
public:
    Ref<Collider> ObjectCollider;
    std::vector<Ref<Collider>> AdditiveColliders;
    /// Empty while the body is switched off, and another one afterwards: do not keep it.
    Ref<Body> ObjectRigidbody;
    /// Its own at first; templates may share one.
    std::shared_ptr<PhysicsInitializationDataContainer> PhysicsData =
        std::make_shared<PhysicsInitializationDataContainer>();

    Event<bool> OnRigidbodyIsSimulatedStateUpdated;

    std::shared_ptr<PhysicsInitializationData> DefaultInitializationModel() override;
    int InitializationPriority() const override { return 10; }
    void Validate() override;

    /// Null while there is none.
    Body* Rigidbody() const { return ObjectRigidbody.Get(); }
    /// Collected on first use. The main collider comes first, and again among the others.
    const std::vector<Ref<Collider>>& GetColliders();
    bool CanBePierced() const override;

    // Freezing only adds to the authored constraints.
    bool IsMovementFrozen() const override { return State().IsAllObjectFrozen; }
    void ChangeObjectFreezeState(bool state) override;
    bool IsRotationFrozen() const { return State().IsRotationFrozen; }
    void ChangeObjectRotationFreezeState(bool state);
    bool IsPositionFrozen() const { return State().IsPositionFrozen; }
    void ChangeObjectPositionFreezeState(bool state);

    bool IsGravityEnabled() const override { return State().IsGravityEnabled; }
    void ChangeGravityEnabledState(bool state) override;

    // What a finger holds is weightless or does not spin. Neither is recorded, or a save or a rewind would keep it so.
    void SuspendGravity(bool isSuspended);
    void SuspendRotation(bool isSuspended);

    bool IsRigidbodySimulated() const { return State().IsRigidbodySimulated && !_isSuspended; }
    /// It also ends a suspension.
    void ChangeRigidbodyIsSimulatedState(bool state);
    /// Stops the simulation without recording it, so that a save taken meanwhile holds an object that moves.
    void SuspendSimulation();

    void OverrideRigidbodyType(BodyType type);
    void ClearRigidbodyTypeOverride();
    /// In authored units.
    void OverrideMass(float value);
    void ClearMassOverride();
    /// It is recorded and saved, and does not reach the body.
    void OverrideInertia(float value);
    void ClearInertiaOverride();

    /// False removes the body, so that the colliders join the body above; true gives the node one again.
    void ChangeRigidbodyEnabledState(bool state);
    /// For the main collider only.
    void ChangeColliderEnabledState(bool state);

    /// While a finger turns the body it passes through nothing, and is drawn between its steps.
    void MakeMoreResponsible(bool state);

private:
    void ApplyModels() override;

    const PhysicsRuntimeModel& State() const;
    void ApplyBodySettings();
    void ApplyConstraints();
    void ApplyColliderSettings();
    void AddBody();
    Task<> RemoveBody();
    void OnCollisionEntered();
    void OnCollisionExited();

    std::vector<Ref<Collider>> _colliders;
    /// Switched off in this frame, and brought back if the body is wanted again before the frame ends.
    Ref<Body> _retiredBody;
    std::optional<bool> _interpolationBeforeTurning;
    bool _isSuspended = false;
    bool _isGravitySuspended = false;
    bool _isRotationSuspended = false;
};

}  // namespace plonx
