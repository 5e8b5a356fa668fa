/*
 * Turns the state of two sticks into wheel, flip, aim and weapon calls, once per LateUpdate.
 * Enable gathers the flipper and the wheels from the root keeper and takes the sticks, and
 * LateUpdate acts until Disable drops them. The wheels list is kept between those calls, while
 * weaponry is looked up anew at each switch.
 */
#include "game/content/joystick/joystic_transport_controller.h"

#include "game/content/joystick/transport_weaponry_controller.h"
#include "game/content/vehicles/transport_wheels_controller.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/objects/behaviours/object_flipper.h"

namespace plonx {

void JoysticTransportController::Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) {
    BaseComponentsKeeper* keeper = Keeper().Get();
    _objectFlipper = keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<ObjectFlipper>(true) : nullptr;
    // The aim starts again from 0, so the first LateUpdate turns the bone from there, whatever its
    // rotation was.
    _lastAngel = 0;
    _leftJoystick = leftJoystick;
    _rightJoystick = rightJoystick;
    // A ramp that runs reaches the new target of 0 at its next step.
    _transportWheelsControllers = keeper ? keeper->GetAllComponentsOfTypeInRoot<TransportWheelsController>(true)
                                               .ToVector<Ref<TransportWheelsController>>()
                                         : std::vector<Ref<TransportWheelsController>>{};
    for (const Ref<TransportWheelsController>& wheels : _transportWheelsControllers) {
        wheels->JoysticSpeedCoefficient = 0;
    }
}

void JoysticTransportController::Disable() {
    _leftJoystick = nullptr;
    _rightJoystick = nullptr;
    // The list dates from Enable, so each reference is tested before use.
    for (const Ref<TransportWheelsController>& wheels : _transportWheelsControllers) {
        if (wheels) {
            // The menu's drive functions run at full speed.
            wheels->JoysticSpeedCoefficient = 1;
            wheels->Stop();
        }
    }
    // With the sticks gone LateUpdate returns at once, so the weapons have to be switched off
    // here.
    SwitchWeaponry(false);
}

std::vector<TransportWeaponryController*> JoysticTransportController::weaponControllers() {
    BaseComponentsKeeper* keeper = Keeper().Get();
    return keeper ? keeper->GetAllComponentsOfTypeInRoot<TransportWeaponryController>(false).ToVector()
                  : std::vector<TransportWeaponryController*>{};
}

void JoysticTransportController::SwitchWeaponry(bool state) {
    if (BaseComponentsKeeper* keeper = Keeper().Get()) {
        for (TransportWeaponryController* weaponry :
             keeper->GetAllComponentsOfTypeInRoot<TransportWeaponryController>(false)) {
            weaponry->ChangeActivatedState(state);
        }
    }
}

void JoysticTransportController::LateUpdate() {
    if (!_leftJoystick || !_rightJoystick) {
        return;
    }
    // Read once, before a possible Flip, so that the flip test and the aim target of one frame
    // work from the same side.
    const bool flipped = _objectFlipper && _objectFlipper->IsFlipped();

    const float drive = _leftJoystick->Horizontal();
    const bool isDriving = std::abs(drive) >= _moveInputTreashold;
    for (const Ref<TransportWheelsController>& wheels : _transportWheelsControllers) {
        if (!wheels) {
            continue;
        }
        // With the default threshold, a push of -0.5 gives a coefficient of 0.5 and a move to the
        // left, while 0.1 gives 0 and a stop.
        wheels->JoysticSpeedCoefficient = isDriving ? std::abs(drive) : 0;
        if (isDriving) {
            // The same direction again changes nothing: the speed follows the stick through the coefficient.
            wheels->Move(drive >= 0 ? EnumDirection::Right : EnumDirection::Left);
        } else {
            wheels->Stop();
        }
    }

    const float turn = _rightJoystick->Horizontal();
    // Each side reacts to one direction only, so a stick held at -0.5 flips an unflipped vehicle
    // once and not again in later frames.
    if (_objectFlipper && ((turn <= -_flipInputTreashold && !flipped) || (turn >= _flipInputTreashold && flipped))) {
        _objectFlipper->Flip();
    }

    const float target = JoysticAimTarget(_rightJoystick->Direction(), flipped, _rotationClampAngel);
    // Limits the change by time and not by frame: at 5 degrees a second, a frame of 0.02 seconds
    // moves the aim by at most 0.1 degrees.
    _lastAngel = MoveTowards(_lastAngel, target, _changeAngelSpeed * Time::Delta());
    if (_rotationBone) {
        _rotationBone->SetLocalRotation(-_lastAngel);
    }

    if (_rightJoystick->IsOnEdge()) {
        SwitchWeaponry(true);
    }
    SwitchWeaponry(false);
}

}  // namespace plonx
