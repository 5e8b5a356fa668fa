/*
 * Follows the holding finger and a second one through a routine that runs once a frame between
 * StartTrackingInput and StopTrackingInput. Each frame ReadGesture turns the touches into a
 * spread, and Aim uses it to drive the red line, the panel's slider, the shots and the direction
 * event. When the second finger lifts, EndAim puts the aim away but the routine goes on waiting
 * for the next one.
 */
#include "game/ragdolls/equipment/weapon_input_controller.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/weapons/weapon_aim_redline.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/content/weapons/weapon_shot.h"
#include "game/hud/aiming/weapon_aim_panel.h"
#include "game/hud/settings/u_control_scheme.h"
#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

void WeaponInputController::Validate() {
    FillFromNode(WeaponController);
    if (!AimRedLineSpawnTransform) {
        AimRedLineSpawnTransform = GetNode();
    }
}

void WeaponInputController::Construct(Container& container) {
    _weaponAimPanel = container.TryResolve<WeaponAimPanel>();
    _activeAimRedline = container.TryResolve<WeaponAimRedline>();
    _intersectionHandler = container.TryResolve<IntersectionHandler>();
    _sceneCamera = container.TryResolve<Camera>();
}

void WeaponInputController::Awake() {
    AbstractWeaponInput::Awake();
    _cachedWeaponShoot = GetNode().GetComponent<IWeaponShot>();
}

void WeaponInputController::Update() {
    if (Input::IsKeyHeld(Key::Space)) {
        Shot();
    }
}

void WeaponInputController::OnDestroy() {
    // A weapon can be destroyed in mid-aim, with no StopTrackingInput before it, and the panel
    // would then stay open.
    if (_weaponAimPanel && _weaponAimPanel->IsActive) {
        _weaponAimPanel->DisablePanel();
    }
    AbstractWeaponInput::OnDestroy();
}

void WeaponInputController::StartTrackingInput(int fingerID, bool hasInvertDirection) {
    _startFinger = fingerID;
    _hasFlipped = hasInvertDirection;
    // A running routine reads _startFinger and _hasFlipped anew each frame, so it needs no
    // restart. ReadGesture uses the handler unchecked and relies on this test.
    if (!IsTracking() && _intersectionHandler) {
        _trackSecondFingerCoroutine = TrackSecondFinger();
    }
}

void WeaponInputController::StopTrackingInput() {
    _trackSecondFingerCoroutine.Stop();
    if (_weaponAimPanel && _weaponAimPanel->IsActive) {
        _weaponAimPanel->DisablePanel();
    }
    if (_activeAimRedline) {
        _activeAimRedline->ChangeEnableState(false, *this);
    }
}

IWeaponShot* WeaponInputController::WeaponShoot() const {
    // A set controller has the last word: if it returns null, the source cached in Awake is not
    // tried.
    return WeaponController ? WeaponController->ShotController() : _cachedWeaponShoot.Get();
}

void WeaponInputController::Shot() const {
    if (IWeaponShot* source = WeaponShoot()) {
        source->TryStartShot();
    }
}

Routine WeaponInputController::TrackSecondFinger() {
    std::optional<float> firingSpread;
    while (true) {
        if (const std::optional<Gesture> gesture = ReadGesture()) {
            // Set in the first frame of an aim and kept until it ends. Fingers that land 0.20
            // apart fire from 0.35 on, however they move in between.
            firingSpread = firingSpread.value_or(Length(gesture->Spread) + shootDistanceThreshold);
            Aim(*gesture, *firingSpread);
        } else if (firingSpread) {
            firingSpread.reset();
            EndAim();
        }
        co_await NextFrame();
    }
}

std::optional<WeaponInputController::Gesture> WeaponInputController::ReadGesture() const {
    const std::vector<InputDataPtr> fingers = _intersectionHandler->InputDatas();
    const auto holding = std::ranges::find(fingers, _startFinger, &InputData::Id);
    if (fingers.size() < 2 || holding == fingers.end()) {
        return std::nullopt;
    }
    // The aiming finger is the first in the list that is not the holding one. With ids 4, 7, 9 and
    // 7 holding it is 4; with 4 holding it is 7. Index 1 exists because fewer than two fingers
    // returned above.
    const InputData& aiming = *fingers[holding == fingers.begin() ? 1 : 0];
    const Vec2 from = _sceneCamera->ScreenToViewport((*holding)->TouchPosition());
    return Gesture{_sceneCamera->ScreenToViewport(aiming.TouchPosition()) - from, fingers.size() > 2};
}

void WeaponInputController::Aim(const Gesture& gesture, float firingSpread) {
    const RagdollWeaponInput scheme = UControlScheme::CurrentRagdollWeaponInput();
    const bool firesBySpread = scheme != RagdollWeaponInput::ThreeFingers;
    const bool firesByThirdFinger = scheme != RagdollWeaponInput::TwoFingers;
    const float spread = Length(gesture.Spread);

    _activeAimRedline->ChangeEnableState(true, *this);
    if (_weaponAimPanel->IsActive) {
        _weaponAimPanel->ChangeSliderValue(firingSpread, spread);
    }
    // The slider is updated before the panel is opened, so a freshly opened panel gets its first
    // value in the next frame.
    if (firesBySpread) {
        _weaponAimPanel->EnablePanel();
    }
    // A spread that equals the threshold but for rounding counts as reached. While it stays
    // reached, Shot is called every frame.
    const bool isSpreadOut = spread > firingSpread || Approximately(spread, firingSpread);
    if ((firesBySpread && isSpreadOut) || (firesByThirdFinger && gesture.HasThirdFinger)) {
        Shot();
    }
    // The flip mirrors only the horizontal part: (0.6, 0.8) becomes (-0.6, 0.8).
    OnTwoFingersInput.Fire(Normalized(gesture.Spread) * Vec2(_hasFlipped ? -1 : 1, 1));
}

void WeaponInputController::EndAim() {
    _activeAimRedline->ChangeEnableState(false, *this);
    if (_weaponAimPanel->IsActive) {
        _weaponAimPanel->ResetSliderValue();
    }
}

}  // namespace plonx
