/*
 * Turns an object's authored physics settings and its recorded changes into the state of the body
 * on its node. A setter writes to the runtime record or to an unsaved suspension flag, and then an
 * apply method works out the values anew from both, so undoing a change needs no stored old value.
 * Without a body the apply step for it returns early, and the record waits until
 * `ChangeRigidbodyEnabledState` adds one. `ApplyModels` runs the same path for a whole record, and
 * also hooks up the contact events that switch continuous detection.
 */
#include "game/objects/physics/objects_physics_controller.h"

#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {
namespace {

/// A body that leaves an impact faster than this, in units a second, is swept until the contact ends.
constexpr float ContinuousDetectionSpeed = 2;

// `None` adds no bits, so `ApplyConstraints` can join all its conditions with `|` without
// branching.
BodyConstraints If(bool isFrozen, BodyConstraints constraints) {
    return isFrozen ? constraints : BodyConstraints::None;
}

/// A collider that is not in the simulation yet has no body to ask, and needs its density for when it is.
void SetDensityIfWeighed(Collider* collider, float density) {
    if (collider && (!collider->AttachedBody() || collider->AttachedBody()->UsesAutoMass())) {
        collider->SetDensity(density);
    }
}

}  // namespace

// This is the container's own object and not a copy, so a write to it reaches every part that
// shares the container.
std::shared_ptr<PhysicsInitializationData> ObjectsPhysicsController::DefaultInitializationModel() {
    return PhysicsData->PhysicsInitializationData;
}

void ObjectsPhysicsController::Validate() {
    FillFromNode(ObjectCollider);
    FillFromNode(ObjectRigidbody);
}

const std::vector<Ref<Collider>>& ObjectsPhysicsController::GetColliders() {
    // A filled list is returned as it is, so colliders that come later do not appear in it. An
    // empty result is not remembered, and the next call searches again.
    if (!_colliders.empty()) {
        return _colliders;
    }
    if (ObjectCollider) {
        _colliders.push_back(ObjectCollider);
    }
    // The additive colliders are taken from their list only when there is no main collider. With a
    // main collider A and a B below it, the result is A, A, B, so a caller that must act once per
    // collider has to allow for the repeat.
    if (ObjectCollider || AdditiveColliders.empty()) {
        const std::vector<Collider*> below = GetNode().GetComponentsInChildren<Collider>();
        _colliders.insert(_colliders.end(), below.begin(), below.end());
    } else {
        _colliders = AdditiveColliders;
    }
    return _colliders;
}

bool ObjectsPhysicsController::CanBePierced() const {
    return CurrentInitializationModel() && CurrentInitializationModel()->CanBePierced;
}

void ObjectsPhysicsController::ChangeObjectFreezeState(bool state) {
    EditState().ChangeObjectFreezeState(state);
    ApplyConstraints();
}

void ObjectsPhysicsController::ChangeObjectRotationFreezeState(bool state) {
    EditState().ChangeObjectRotationFreezeState(state);
    ApplyConstraints();
}

void ObjectsPhysicsController::ChangeObjectPositionFreezeState(bool state) {
    EditState().ChangeObjectPositionFreezeState(state);
    ApplyConstraints();
}

void ObjectsPhysicsController::ChangeGravityEnabledState(bool state) {
    EditState().ChangeGravityEnabledState(state);
    ApplyBodySettings();
}

// The recorded gravity state stays as it was, so ending the suspension brings gravity back only if
// the record has it enabled.
void ObjectsPhysicsController::SuspendGravity(bool isSuspended) {
    _isGravitySuspended = isSuspended;
    ApplyBodySettings();
}

void ObjectsPhysicsController::SuspendRotation(bool isSuspended) {
    _isRotationSuspended = isSuspended;
    ApplyConstraints();
}

void ObjectsPhysicsController::ChangeRigidbodyIsSimulatedState(bool state) {
    EditState().ChangeOIsRigidbodySimulatedState(state);
    // Cleared before the settings are applied, because `IsRigidbodySimulated` stays false while a
    // suspension lasts, whatever the record says.
    _isSuspended = false;
    ApplyBodySettings();
    OnRigidbodyIsSimulatedStateUpdated.Fire(state);
}

// Only `ChangeRigidbodyIsSimulatedState` ends this; applying models leaves the suspension in
// force. Listeners hear false although the record may still say true.
void ObjectsPhysicsController::SuspendSimulation() {
    _isSuspended = true;
    ApplyBodySettings();
    OnRigidbodyIsSimulatedStateUpdated.Fire(false);
}

void ObjectsPhysicsController::OverrideRigidbodyType(BodyType type) {
    EditState().OverrideRigidbodyType = true;
    EditState().OverridenRigidbodyType = type;
    ApplyBodySettings();
}

void ObjectsPhysicsController::ClearRigidbodyTypeOverride() {
    EditState().OverrideRigidbodyType = false;
    ApplyBodySettings();
}

void ObjectsPhysicsController::OverrideMass(float value) {
    EditState().OverrideMass = true;
    EditState().OverrideMassValue = value;
    // The body comes before the colliders, here and in `ClearMassOverride`: `SetDensityIfWeighed`
    // asks the body whether it uses auto mass, and in the other order it would get the answer from
    // before the change.
    ApplyBodySettings();
    ApplyColliderSettings();
}

void ObjectsPhysicsController::ClearMassOverride() {
    EditState().OverrideMass = false;
    ApplyBodySettings();
    ApplyColliderSettings();
}

void ObjectsPhysicsController::OverrideInertia(float value) {
    EditState().OverrideInertia = true;
    EditState().OverrideInertiaValue = value;
    ApplyBodySettings();
}

void ObjectsPhysicsController::ClearInertiaOverride() {
    EditState().OverrideInertia = false;
    ApplyBodySettings();
}

void ObjectsPhysicsController::ChangeRigidbodyEnabledState(bool state) {
    EditState().isRigidbodyEnabled = state;
    if (state) {
        AddBody();
        ApplyBodySettings();
        ApplyColliderSettings();
    } else if (ObjectRigidbody) {
        RemoveBody();
    }
}

void ObjectsPhysicsController::ChangeColliderEnabledState(bool state) {
    EditState().isColliderEnabled = state;
    if (ObjectCollider) {
        ObjectCollider->SetEnabled(state);
    }
}

void ObjectsPhysicsController::MakeMoreResponsible(bool state) {
    Body* body = Rigidbody();
    if (!body) {
        return;
    }
    // Remembered at the first call only. A body that began without interpolation has it after a
    // call with true; reading it again then would make that look like its original state.
    if (!_interpolationBeforeTurning) {
        _interpolationBeforeTurning = body->IsInterpolated();
    }
    body->SetContinuous(state);
    // A body that lost its own interpolation here would judder for the rest of its life.
    body->SetInterpolated(state || *_interpolationBeforeTurning);
}

void ObjectsPhysicsController::ApplyModels() {
    // The material is not among the saved members. It has to be in place before the body is set up
    // below, since `ApplyBodySettings` passes it on.
    CurrentInitializationModel()->RigidbodyPhysicsMaterial = DefaultInitializationModel()->RigidbodyPhysicsMaterial;
    // From the node, since an inactive object's parts have not joined their keeper.
    if (auto* collisions = GetNode().GetComponent<ObjectCollisionsController>()) {
        collisions->CollisionEntered.Resubscribe(this, &ObjectsPhysicsController::OnCollisionEntered);
        collisions->CollisionExited.Resubscribe(this, &ObjectsPhysicsController::OnCollisionExited);
    }
    ChangeRigidbodyEnabledState(State().isRigidbodyEnabled);
    if (!State().isRigidbodyEnabled) {
        // A piece without a body of its own still weighs on the body that carries it.
        ApplyColliderSettings();
    }
    ChangeColliderEnabledState(State().isColliderEnabled);
}

// Before there is a runtime model this answers with the defaults: nothing frozen or overridden,
// gravity and simulation on.
const PhysicsRuntimeModel& ObjectsPhysicsController::State() const {
    static const PhysicsRuntimeModel Fresh;
    return RuntimeModel() ? *RuntimeModel() : Fresh;
}

void ObjectsPhysicsController::ApplyBodySettings() {
    Body* body = Rigidbody();
    if (!body || !CurrentInitializationModel()) {
        return;
    }
    const PhysicsInitializationData& settings = *CurrentInitializationModel();
    const PhysicsRuntimeModel& state = State();
    body->SetSimulated(IsRigidbodySimulated());
    // An overridden mass beats the authored auto mass. This is set first because the next step
    // asks the body for it, and gives a mass only to a body that does not work out its own. An
    // override of 500 reaches the body as 500 * 0.1 = 50.
    body->SetAutoMass(settings.UseAutoMass && !state.OverrideMass);
    if (!body->UsesAutoMass()) {
        const float mass = state.OverrideMass ? state.OverrideMassValue : settings.ConstantMass;
        body->SetMass(PhysicsValuesValidationService::GetCorrectedPhysicsValue(mass));
    }
    body->SetType(state.OverrideRigidbodyType ? state.OverridenRigidbodyType : settings.RigidbodyType);
    body->SetDrag(settings.RigidbodyDrag);
    body->SetAngularDrag(settings.RigidbodyAngularDrag);
    body->SetMaterial(settings.RigidbodyPhysicsMaterial);
    body->SetGravityScale(state.IsGravityEnabled && !_isGravitySuspended ? settings.GravityScale : 0);
    ApplyConstraints();
}

void ObjectsPhysicsController::ApplyConstraints() {
    Body* body = Rigidbody();
    if (!body) {
        return;
    }
    const PhysicsRuntimeModel& state = State();
    // The constraints are a union, so setting a freeze state to false cannot lift an authored one:
    // a body authored with frozen rotation stays so.
    body->SetConstraints(CurrentInitializationModel()->RigidbodyConstraints |
                         If(state.IsAllObjectFrozen, BodyConstraints::FreezeAll) |
                         If(state.IsRotationFrozen || _isRotationSuspended, BodyConstraints::FreezeRotation) |
                         If(state.IsPositionFrozen, BodyConstraints::FreezePosition));
    // A sleeping body is not stepped, so one that has just been released would otherwise hang
    // where it is until something touched it.
    body->WakeUp();
}

void ObjectsPhysicsController::ApplyColliderSettings() {
    if (!ObjectCollider) {
        return;
    }
    // The added one stands for the main collider, and keeps the divisor above zero when there are
    // no others. An override of 600 with two additive colliders gives each a density of 200;
    // without an override, an authored 1000 becomes 100.
    const float density =
        State().OverrideMass
            ? State().OverrideMassValue / static_cast<float>(AdditiveColliders.size() + 1)
            : PhysicsValuesValidationService::GetCorrectedPhysicsValue(CurrentInitializationModel()->Density);
    SetDensityIfWeighed(ObjectCollider.Get(), density);
    for (const Ref<Collider>& collider : AdditiveColliders) {
        SetDensityIfWeighed(collider.Get(), density);
    }
}

void ObjectsPhysicsController::AddBody() {
    if (ObjectRigidbody) {
        return;
    }
    // Emptying this calls off a removal from the same frame: `RemoveBody` finds nothing to destroy
    // when it resumes. The body that it switched off is then still on the node, which is why it is
    // enabled again below.
    _retiredBody = nullptr;
    ObjectRigidbody = GetNode().EnsureComponent<Body>();
    ObjectRigidbody->SetEnabled(true);
}

// Destruction cannot be taken back, and a node has room for one body only: so it is decided when the frame ends.
Task<> ObjectsPhysicsController::RemoveBody() {
    // The caller makes sure that there is a body. `Rigidbody()` is null from here on, so no
    // setting reaches the body while it waits for its end.
    _retiredBody = std::exchange(ObjectRigidbody, nullptr);
    _retiredBody->SetEnabled(false);
    co_await AfterLateUpdate();
    if (_retiredBody) {
        _retiredBody->Destroy();
    }
}

void ObjectsPhysicsController::OnCollisionEntered() {
    if (Body* body = Rigidbody()) {
        // A slow impact also switches the sweep off: a speed of 3 turns it on, and exactly 2 does
        // not.
        body->SetContinuous(Length(body->Velocity()) > ContinuousDetectionSpeed);
    }
}

void ObjectsPhysicsController::OnCollisionExited() {
    if (Body* body = Rigidbody()) {
        body->SetContinuous(false);
    }
}

}  // namespace plonx
