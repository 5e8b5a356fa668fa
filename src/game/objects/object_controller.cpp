/*
 * Ties an object's identity, life and on/off state to its sibling parts. Death arrives from the
 * health controller's events and is passed on through OnDeath; collisions go the other way, to the
 * health controller. When models are applied, the tracker is asked for the object's id, which is
 * kept in the runtime model. State is written before the matching event fires, so listeners read
 * the new value.
 */
#include "game/objects/object_controller.h"

#include <stdexcept>

#include "engine/injection/container.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/health/abstract_health_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

const SavedType<ObjectControllerRuntimeModel> ObjectControllerRuntimeType(
    "Core.ObjectFunctions.ObjectControllerRuntimeModel");

void ObjectControllerRuntimeModel::Members(Archive& saved) {
    saved("trackedObjectId", trackedObjectId);
}

std::shared_ptr<IObjectIdentificationParams> ObjectController::DefaultInitializationModel() {
    // The record is held weakly, so this fails both when none was set and when the catalogue has
    // let it go.
    const auto record = defaultModelProvider.lock();
    if (!record) {
        throw std::logic_error(fmt::format("{} has no catalogue record", GetNode().Path()));
    }
    return record->ObjectIdentificationParams();
}

void ObjectController::Validate() {
    FillFromNode(ObjectsPhysicsController);
    FillFromNode(ObjectFlipper);
    FillFromNode(ObjectHealthController);
    FillFromNode(objectRenderLayersController);
}

const std::string& ObjectController::TrackedObjectId() const {
    // A reference is returned, so the empty result needs a string that outlives the call.
    static const std::string Untracked;
    return RuntimeModel() ? RuntimeModel()->trackedObjectId : Untracked;
}

void ObjectController::SetTrackedObjectId(std::string id) {
    if (!RuntimeModel()) {
        throw std::logic_error(fmt::format("{} was given a tracked id before it was initialized", GetNode().Path()));
    }
    RuntimeModel()->trackedObjectId = std::move(id);
    OnTrackedIdUpdated.Fire(*this);
}

void ObjectController::ChangeSelfEnabledState(bool state, bool affectsPhysics) {
    _enabled = state;
    // With `affectsPhysics` false the body stays as it is, but the object still counts as off and
    // takes no collision damage.
    if (ObjectsPhysicsController && affectsPhysics) {
        ObjectsPhysicsController->ChangeRigidbodyEnabledState(state);
    }
    if (objectRenderLayersController) {
        objectRenderLayersController->ChangeEnabledState(state);
    }
    OnSelfEnabledStateChanged.Fire(*this, state);
}

// Runs on OnHealthEnded. The tracker's RegisterObject refuses the object from here on, until
// health is restored.
void ObjectController::RegisterDeath(const DeathData& deathData) {
    _isDead = true;
    OnDeath.Fire(*this, deathData);
}

void ObjectController::OnCollisionEnter(const Collision& collision) {
    if (_enabled && ObjectHealthController) {
        ObjectHealthController->ApplyDamageFromCollision(collision, DamageType::Fall, false);
    }
}

void ObjectController::Construct(Container& container) {
    container.Fill(_objectTracker);
}

void ObjectController::Awake() {
    BaseObjectComponent::Awake();
    if (ObjectHealthController) {
        ObjectHealthController->OnHealthEnded.Subscribe(this, &ObjectController::RegisterDeath);
        ObjectHealthController->OnHealthRestored.Subscribe(this, [this] { _isDead = false; });
    }
}

void ObjectController::OnDestroy() {
    if (ObjectHealthController) {
        ObjectHealthController->OnHealthEnded.Unsubscribe(this);
    }
    OnDestroyed.Fire(*this);
    BaseObjectComponent::OnDestroy();
}

// The id is looked up under the type in the current model, so an object filed under another type
// gets an empty one. It is set before OnInitialized, whose listeners can then read it.
void ObjectController::ApplyModels() {
    if (CurrentInitializationModel() && _objectTracker) {
        SetTrackedObjectId(_objectTracker->TryGetObjectId(CurrentInitializationModel()->ObjectType, GetNode()));
    }
    OnInitialized.Fire(*this);
}

}  // namespace plonx
