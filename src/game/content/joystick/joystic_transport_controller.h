#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/content/joystick/joystic_base_controller.h"

namespace plonx {

class ObjectFlipper;
class TransportWeaponryController;
class TransportWheelsController;

/// Steers a vehicle from the joystick window: the right stick turns it about, aims its barrel and, at its rim, fires
/// its weapons. The left stick drives its wheels.
class JoysticTransportController : public JoysticBaseController {
public:
    /// The turret or barrel that the right stick turns. Optional.
    Ref<Node> _rotationBone;
    /// The least (x) and greatest (y) aim angle, in degrees.
    Vec2 _rotationClampAngel{-80, 80};
    /// The least sideways push of the left stick that drives.
    float _moveInputTreashold = 0.2f;
    /// The sideways push of the right stick beyond which the vehicle turns to face the other way.
    float _flipInputTreashold = 0.2f;
    /// The fastest change of the aim angle, in degrees a second.
    float _changeAngelSpeed = 5;

    bool AnimationFireButtonAvailable() const override { return false; }
    bool AlternativeFireButtonAvailable() const override { return false; }
    void Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) override;
    void Disable() override;

    /// Every weaponry part of the vehicle's root keeper, its child keepers left out.
    std::vector<TransportWeaponryController*> weaponControllers();

    /// The aim angle now, in degrees.
    float LastAngel() const { return _lastAngel; }
    bool IsEnabled() const { return _leftJoystick && _rightJoystick; }

protected:
    void LateUpdate() override;
    /// Switches every weaponry part of the root keeper, allocating nothing.
    void SwitchWeaponry(bool state);

    /// The sticks, while the window drives this vehicle.
    Ref<JoysticViewElement> _leftJoystick;
    Ref<JoysticViewElement> _rightJoystick;
    Ref<ObjectFlipper> _objectFlipper;
    /// Every wheels controller of the vehicle, gathered when the window opens.
    std::vector<Ref<TransportWheelsController>> _transportWheelsControllers;
    float _lastAngel = 0;
};

}  // namespace plonx
