/*
 * Each frame copies the sticks' directions and the fire state into the saucer, for as long as
 * Enable has supplied both joysticks. The choice of ray runs separately: it follows two unlock
 * queries to the reward service, made at Start and at each Enable, and the player's switch counts
 * only when both succeed.
 */
#include "game/content/saucer/ufo_joystic_controller.h"

#include "game/ads/daily/daily_reward_service.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/hud/joystick/joystic_view_element.h"

namespace plonx {

using RayType = UfoController::RayType;

bool UfoJoysticController::AlternativeFireButtonAvailable() const {
    return IsUnlocked(DailyRewardConstants::UfoLaserId) && IsUnlocked(DailyRewardConstants::UfoMagneticId);
}

bool UfoJoysticController::AlternativeFireEnabled() const {
    return _ufoController && _ufoController->CurrentRayType == RayType::Magnetic;
}

void UfoJoysticController::SetAlternativeFireEnabled(bool value) {
    // The window's key switches as its button does, and the button shows only while there are two rays to choose
    // from: a locked ray is never chosen this way.
    if (_ufoController && AlternativeFireButtonAvailable()) {
        _ufoController->SetCurrentRayType(value ? RayType::Magnetic : RayType::Death);
    }
}

void UfoJoysticController::Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) {
    // Asked again at each opening, so that a ray unlocked since Start is taken into account.
    CheckStateAvailables();
    _leftJoystick = leftJoystick;
    _rightJoystick = rightJoystick;
}

void UfoJoysticController::Disable() {
    _leftJoystick = nullptr;
    _rightJoystick = nullptr;
    if (_ufoController) {
        // Update stops writing once the joysticks are gone, so without this the saucer would keep
        // flying in the last direction it was given.
        _ufoController->MoveDirection = {0, 0};
    }
}

void UfoJoysticController::CheckStateAvailables() {
    if (!_ufoController) {
        return;
    }
    const bool laser = IsUnlocked(DailyRewardConstants::UfoLaserId);
    const bool magnetic = IsUnlocked(DailyRewardConstants::UfoMagneticId);
    if (magnetic && !laser) {
        _ufoController->SetCurrentRayType(RayType::Magnetic);
    } else if (laser && !magnetic) {
        _ufoController->SetCurrentRayType(RayType::Death);
    } else if (!laser && !magnetic) {
        _ufoController->SetCurrentRayType(RayType::None);
    }
}

void UfoJoysticController::Construct(Container& container) {
    _dailyRewardService = container.TryResolve<IDailyRewardService>();
}

void UfoJoysticController::Start() {
    CheckStateAvailables();
}

void UfoJoysticController::Update() {
    if (!_leftJoystick || !_rightJoystick || !_ufoController) {
        return;
    }
    // The sum can be longer than 1; the saucer's fixed step trims the resulting velocity to its
    // top speed.
    _ufoController->MoveDirection = _leftJoystick->Direction() + HandleEditorInput();
    _ufoController->LookDirection = _rightJoystick->Direction();
    // Sent every frame, so firing ends in the first frame in which the stick is off its rim.
    _ufoController->SetIsShooting(_rightJoystick->IsOnEdge());
}

bool UfoJoysticController::IsUnlocked(std::string_view functionId) const {
    return _dailyRewardService && _dailyRewardService->IsItemUnlocked(functionId);
}

}  // namespace plonx
