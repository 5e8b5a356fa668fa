/*
 * Turns the two sticks into flight at each physics step, writing velocity and rotation straight to
 * the body instead of applying forces. Enable supplies the sticks and looks up the flipper, and
 * Disable drops the sticks, which makes FixedUpdate return early. The facing read at the start of
 * a step decides both the sign of the tilt and whether a sideways push turns the helicopter.
 */
#include "game/content/vehicles/helicopter_joystick_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/objects/behaviours/object_flipper.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

void HelicopterJoystickController::Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) {
    _leftJoystick = leftJoystick;
    _rightJoystick = rightJoystick;
    BaseComponentsKeeper* keeper = Keeper().Get();
    _objectFlipper = keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<ObjectFlipper>(true) : nullptr;
}

void HelicopterJoystickController::Disable() {
    _leftJoystick = nullptr;
    _rightJoystick = nullptr;
}

void HelicopterJoystickController::FixedUpdate() {
    Body* body = _physicsController ? _physicsController->Rigidbody() : nullptr;
    if (!_leftJoystick || !_rightJoystick || !body) {
        return;
    }
    const float dt = Time::FixedStep();
    const bool flipped = _objectFlipper && _objectFlipper->IsFlipped();

    // The most that each component may change in this step: 10 a second over a step of 0.02 s
    // gives 0.2.
    const float change = std::abs(_acceleration * dt);
    const Vec2 velocity = body->Velocity();
    const Vec2 flight{MoveTowards(velocity.x, _leftJoystick->Horizontal() * _maxSpeed, change),
                      MoveTowards(velocity.y, _leftJoystick->Vertical() * _maxSpeed, change)};
    // The axes are steered separately, so a full diagonal could reach (10, 10), a length of about
    // 14.1. The clamp brings it back to 10.
    body->SetVelocity(ClampLength(flight, _maxSpeed));

    // The speed limit is also the tilt rate. The angle is wrapped first, or one that has rolled over would snap.
    const float tilt = (flipped ? -1.f : 1.f) * _rightJoystick->Vertical() * _maxSpeed * dt;
    // For example, 350 degrees becomes -10 and stays within -45 to 45, where the raw 350 would be
    // clamped to 45.
    const float rotation = DeltaAngle(0, body->GetNode().Rotation()) + tilt;
    body->GetNode().SetRotation(std::clamp(rotation, _minRotationAngle, _maxRotationAngle));

    // Adds up distance, not time: speed times step. Hovering on the spot therefore leaves the
    // frames as they are.
    spriteChangeTimer += dt * Length(body->Velocity());
    if (spriteChangeTimer >= _spriteChangeRate) {
        spriteChangeTimer = 0;
        for (const HelicopterBlades& rotor : _helicopterBlades) {
            // An empty list must be skipped, as its size is the divisor of the modulo below.
            if (rotor.FlightSprites.empty()) {
                continue;
            }
            currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(rotor.FlightSprites.size());
            if (rotor.BladeSpriteRenderer) {
                rotor.BladeSpriteRenderer->SetSprite(rotor.FlightSprites[currentSpriteIndex]);
            }
        }
    }

    const float turn = _rightJoystick->Horizontal();
    // Each direction counts only while facing the other way, so a held stick flips once and not at
    // every step. Pushes weaker than the threshold keep the facing.
    if (_objectFlipper && ((turn <= -_flipInputTreashold && !flipped) || (turn >= _flipInputTreashold && flipped))) {
        _objectFlipper->Flip();
    }
}

}  // namespace plonx
