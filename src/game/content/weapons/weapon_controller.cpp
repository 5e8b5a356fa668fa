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
    if (state && !(wasOn && _shooting.IsRunning())) {
        _shooting.Stop();
        _shooting = Shoot();
    }
}

Routine WeaponController::Shoot() {
    const Ref<ObjectController> object = FindSibling<ObjectController>();
    while (IsActivated() && _shotController && object && !object->IsDead()) {
        for (int shot = 0; shot < CurrentInitializationModel()->shotBurstLength; ++shot) {
            _shotController->TryStartShot();
        }
        co_await NextFrame();
    }
}

}  // namespace plonx
