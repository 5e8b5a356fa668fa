/*
 * Keeps a flame burning for as long as shots are requested often enough. Each TryStartShot lights
 * it and restarts the PutOutLater countdown, while Update stretches or shrinks the zone and fires
 * OnShot in every burning frame. The trigger events count water contacts, and a count above zero
 * refuses new shots.
 */
#include "game/content/weapons/flamethrower.h"

#include "engine/render/particles/particle_system.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/physics/object_collision_trigger_controller.h"

namespace plonx {

const SavedType<FlamethrowerInitializationModel> FlamethrowerInitializationModelType(
    "Core.Environment.Interactive.Weapons.ShootableWeapon.FlamethrowerInitializationModel");
const SavedType<FlamethrowerRuntimeModel> FlamethrowerRuntimeModelType(
    "Core.Environment.Interactive.Weapons.ShootableWeapon.FlamethrowerRuntimeModel");

void FlamethrowerInitializationModel::Members(Archive& saved) {
    saved("maxRange", maxRange);
    saved("minRange", minRange);
    saved("triggerScaleChangeSpeed", triggerScaleChangeSpeed);
    saved("deactivateDelay", deactivateDelay);
}

bool Flamethrower::TryStartShot() {
    if (_waterCount > 0) {
        return false;
    }
    ChangeActivatedState(true);
    // The countdown starts over with each request: with a delay of 0.1, requests at 0 and 0.08
    // seconds keep the flame alight until about 0.18.
    _puttingOut.Stop();
    const auto& model = CurrentInitializationModel() ? CurrentInitializationModel() : DefaultInitializationModel();
    _puttingOut = PutOutLater(model->deactivateDelay);
    return true;
}

void Flamethrower::Awake() {
    ChangeActivatedState(false);
    if (_collisionTriggerController) {
        _collisionTriggerController->TriggerEntered.Subscribe(this, &Flamethrower::OnTriggerEntered);
        _collisionTriggerController->TriggerExited.Subscribe(this, &Flamethrower::OnTriggerExited);
    }
}

void Flamethrower::Update() {
    const auto& model = CurrentInitializationModel() ? CurrentInitializationModel() : DefaultInitializationModel();
    if (_shotableZone) {
        Vec3 scale = _shotableZone->LocalScale();
        const float target = _isActivated ? model->maxRange : model->minRange;
        const float step = model->triggerScaleChangeSpeed * Time::Delta();
        // The last step lands exactly on the target, so the length does not swing around it.
        // Shrinking goes on here after the zone has been made inactive.
        scale.x = std::abs(target - scale.x) <= step ? target : scale.x + (target > scale.x ? step : -step);
        _shotableZone->SetLocalScale(scale);
    }
    if (_isActivated) {
        OnShot.Fire();
    }
}

void Flamethrower::ChangeActivatedState(bool state) {
    // Repeated requests stop here, so a flame that is already burning is not played again from
    // each of them.
    if (state == _isActivated) {
        return;
    }
    _isActivated = state;
    if (_flame) {
        if (state) {
            _flame->Play();
        } else {
            _flame->Stop();
        }
    }
    if (_shotableZone) {
        _shotableZone->SetActive(state);
    }
}

void Flamethrower::OnTriggerEntered(Collider& other) {
    if (other.GetNode().Layer() == GameObjectPhysicsLayer::Water) {
        // A count rather than a flag, because several water colliders can overlap the nozzle:
        // leaving one of two must not allow fire again.
        ++_waterCount;
        _puttingOut.Stop();
        ChangeActivatedState(false);
    }
}

void Flamethrower::OnTriggerExited(Collider& other) {
    if (other.GetNode().Layer() == GameObjectPhysicsLayer::Water) {
        _waterCount = std::max(0, _waterCount - 1);
    }
}

Routine Flamethrower::PutOutLater(float delay) {
    co_await Seconds(delay);
    ChangeActivatedState(false);
}

}  // namespace plonx
