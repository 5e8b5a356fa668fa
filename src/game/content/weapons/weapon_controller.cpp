#include "game/content/weapons/weapon_controller.h"

#include "game/objects/object_controller.h"

namespace plonx {

const SavedType<WeaponInitializationModel> WeaponInitializationModelType(
    "Core.Environment.Weapons.WeaponInitializationModel");
const SavedType<WeaponRuntimeModel> WeaponRuntimeModelType("Core.Environment.Weapons.WeaponRuntimeModel");

void WeaponInitializationModel::Members(Archive& saved) {
    saved("shotBurstLength", shotBurstLength);
}

void WeaponInitializationModel::AfterRead() {
    // A file could otherwise make every frame take minutes.
    constexpr int LongestBurst = 1000;
    shotBurstLength = std::min(shotBurstLength, LongestBurst);
}

void WeaponRuntimeModel::Members(Archive& saved) {
    saved("isActivated", isActivated);
}

void WeaponController::Awake() {
    BaseObjectComponent::Awake();
    _shotController = GetNode().GetComponent<IWeaponShot>();
    if (!_shotController) {
        Log::Error("IWeaponShot is not found!!!");
    }
}

void WeaponController::ChangeActivatedState(bool state) {
    const bool wasOn = std::exchange(EditState().isActivated, state);
    if (!state) {
        return;
    }
    if (!_shooting.IsRunning()) {
        _shooting = Shoot();
    } else if (!wasOn) {
        // Switched off and on again before the routine has seen it, as a vehicle's stick does for a burst in every
        // frame: the routine goes on, and this frame's burst comes now.
        FireBurst();
    }
}

void WeaponController::FireBurst() {
    if (_lastBurstFrame == Time::FrameCount()) {
        return;
    }
    _lastBurstFrame = Time::FrameCount();
    for (int shot = 0; shot < CurrentInitializationModel()->shotBurstLength; ++shot) {
        _shotController->TryStartShot();
    }
}

Routine WeaponController::Shoot() {
    const Ref<ObjectController> object = FindSibling<ObjectController>();
    while (_shotController && object && !object->IsDead()) {
        if (IsActivated()) {
            FireBurst();
        } else if (_lastBurstFrame + 1 < Time::FrameCount()) {
            // It lingers while off as long as bursts still come in every frame.
            break;
        }
        co_await NextFrame();
    }
}

}  // namespace plonx
