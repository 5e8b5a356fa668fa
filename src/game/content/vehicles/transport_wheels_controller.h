#pragma once

#include <vector>

#include "game/objects/components/savable_part.h"
#include "game/objects/geometry/enum_direction.h"

namespace plonx {

class MotorWheel;
class ObjectController;
struct DeathData;

class TransportWheelsControllerInitModel final
    : public Model<TransportWheelsControllerInitModel, ISavableInitializationModel> {
public:
    /// In the wheel motor's units, degrees a second.
    float maxWheelSpeedForward = 500;
    float maxWheelSpeedBackward = 150;
    float speedGainPerSecond = 100;
    float speedLossPerSecond = 1000;
    /// Driving this way turns the motors at positive speeds.
    EnumDirection defaultWheelDirection = EnumDirection::Right;
    /// The forward direction while the vehicle is mirrored.
    EnumDirection forwardDirection = EnumDirection::Left;
    /// The forward direction while it is not.
    EnumDirection backwardDirection = EnumDirection::Right;

    void Members(Archive& saved) override;
};

class TransportWheelsControllerRuntimeModel final
    : public Model<TransportWheelsControllerRuntimeModel, ISavableRuntimeModel> {
public:
    bool isActivated = false;
    float currentWheelSpeed = 0;
    /// None while it halts or rests.
    EnumDirection currentMoveDirection = EnumDirection::None;

    void Members(Archive& saved) override;
};

/// Drives the wheels of a vehicle: ramps their motor speed toward a target ten times a second, and takes the wheels
/// off when the vehicle dies.
class TransportWheelsController final
    : public SavablePart<TransportWheelsControllerInitModel, TransportWheelsControllerRuntimeModel> {
public:
    static constexpr int SpeedGainIterationsPerSec = 10;

    Ref<ObjectController> objectHealthController;
    std::vector<Ref<MotorWheel>> wheels;
    /// A factor on the target speed; the sticks set it to their deflection.
    float JoysticSpeedCoefficient = 1;

    void Move(EnumDirection direction);
    void Stop();

    bool IsActivated() const { return RuntimeModel() && RuntimeModel()->isActivated; }
    EnumDirection CurrentMoveDirection() const {
        return RuntimeModel() ? RuntimeModel()->currentMoveDirection : EnumDirection::None;
    }

private:
    void Awake() override;
    void OnDestroy() override;
    void ApplyModels() override;

    /// Slows down from `previous` first, unless it is None, then speeds up toward `direction`.
    Routine Drive(EnumDirection previous, EnumDirection direction);
    /// One step of a ramp toward the target of the moment. True when it has come to rest, which only slowing down does.
    bool ChangeWheelsSpeed(bool acceleration, EnumDirection direction);
    void StartRamp(EnumDirection previous, EnumDirection direction);
    float MeanWheelSpeed() const;
    void SwitchMotors(bool state);
    void OnObjectDeath(ObjectController& object, const DeathData& death);

    Routine _ramp;
};

}  // namespace plonx
