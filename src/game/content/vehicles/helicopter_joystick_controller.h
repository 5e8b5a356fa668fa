#pragma once

#include <vector>

#include "engine/render/renderers/sprite_renderer.h"
#include "game/content/joystick/joystic_base_controller.h"

namespace plonx {

class JoysticViewElement;
class ObjectFlipper;
class ObjectsPhysicsController;

/// One rotor: its renderer and the frames it steps through as the helicopter flies.
struct HelicopterBlades {
    Ref<SpriteRenderer> BladeSpriteRenderer;
    /// At least one.
    std::vector<SpritePtr> FlightSprites;
};

/// Flies a helicopter from the joystick window: the left stick sets its velocity, the right stick tilts it and turns
/// it about.
class HelicopterJoystickController final : public JoysticBaseController {
public:
    Ref<ObjectsPhysicsController> _physicsController;
    std::vector<HelicopterBlades> _helicopterBlades;
    /// The distance flown for each rotor frame.
    float _spriteChangeRate = 0.1f;
    /// The greatest change of each velocity component a second.
    float _acceleration = 10;
    /// The greatest speed, and the tilt in degrees a second at full deflection.
    float _maxSpeed = 10;
    float _minRotationAngle = -45;
    float _maxRotationAngle = 45;
    /// The sideways push of the right stick beyond which it turns to face the other way.
    float _flipInputTreashold = 0.2f;

    bool AnimationFireButtonAvailable() const override { return false; }
    bool AlternativeFireButtonAvailable() const override { return false; }
    void Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) override;
    /// It keeps its velocity and tilt, which the physics alone changes from then on.
    void Disable() override;

    int CurrentSpriteIndex() const { return currentSpriteIndex; }

private:
    void FixedUpdate() override;

    float spriteChangeTimer = 0;
    /// One for all rotors.
    int currentSpriteIndex = 0;
    Ref<JoysticViewElement> _leftJoystick;
    Ref<JoysticViewElement> _rightJoystick;
    Ref<ObjectFlipper> _objectFlipper;
};

}  // namespace plonx
