/*
 * Keeps the aiming line on the weapon's aim transform: `ChangeEnableState` chooses the input to
 * follow, and `LateUpdate` moves, turns and stretches the line in each frame.
 */
#include "game/content/weapons/weapon_aim_redline.h"

#include "game/ragdolls/equipment/abstract_weapon_input.h"

namespace plonx {

void WeaponAimRedline::ChangeEnableState(bool state, AbstractWeaponInput& inputController) {
    _redline->SetActive(state);
    _inputController = inputController;
    IsEnabled = state;
    ChangeAimPosition(*inputController.AimRedLineSpawnTransform);
}

void WeaponAimRedline::LateUpdate() {
    // The input can vanish while the line is shown, so the line is hidden here.
    if (!_inputController) {
        IsEnabled = false;
        _redline->SetActive(false);
    }
    if (!IsEnabled || !_camera) {
        return;
    }
    Vec3 scale = _scalingParent->LocalScale();
    // A camera size of 4 gives a y scale of 10.
    scale.y = _camera->OrthographicSize * _cameraZoomCoefficient;
    _scalingParent->SetLocalScale(scale);

    const Affine aim = _inputController->AimRedLineSpawnTransform->DrawMatrix();
    GetNode().SetPose(aim.Origin, SignedAngle({0, 1}, aim.X));
    _scalingParent->SetPosition(aim.Origin);
}

}  // namespace plonx
