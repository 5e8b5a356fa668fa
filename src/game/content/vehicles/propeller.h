#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class AddRandomForceToPiecesOnDestroy;
class ObjectCollisionsController;
class ObjectHealthController;
class ObjectsPhysicsController;

class PropellerInitializationModel final : public Model<PropellerInitializationModel, ISavableInitializationModel> {
public:
    // Thrust
    /// At full thrust, before it grows with the object.
    float thrustForce = 0;
    /// A share of full thrust a second; at least 0.
    float thrustPercentPerSecond = 0;
    // Return to vertical position
    float calibrationForce = 0;
    // Collision
    /// The cut at full thrust; at least 0.
    float damageOnCollision = 0;
    /// The impulse on both bodies at full thrust.
    float pushForceOnCollision = 0;
    /// The share of the dealt damage that the propeller takes itself, 0 to 1.
    float selfDamageMult = 0;

    void Members(Archive& saved) override;
};

class PropellerRuntimeModel final : public Model<PropellerRuntimeModel, ISavableRuntimeModel> {
public:
    bool isActivated = false;

    void Members(Archive& saved) override;
};

/// Drives the propeller's spinning animation.
class PropellerAnimation final : public Component {
public:
    static constexpr const char* SpeedParameter = "Speed";

    Ref<engine::Animator> Animator;

    void UpdateSpeed(float speed);
};

/// While on, pushes its body along its own up with a thrust that spins up and down gradually, keeps itself upright,
/// and cuts and knocks back what it strikes, taking a share of the damage itself.
class Propeller final : public SavablePart<PropellerInitializationModel, PropellerRuntimeModel>, public IActivatable {
public:
    Ref<ObjectHealthController> HealthController;
    Ref<ObjectsPhysicsController> PhysicsController;
    Ref<ObjectCollisionsController> CollisionsController;
    Ref<plonx::PropellerAnimation> PropellerAnimation;
    Ref<AddRandomForceToPiecesOnDestroy> AddRandomForceComponent;

    void Validate() override;

    bool IsActivated() const override { return RuntimeModel() && RuntimeModel()->isActivated; }
    void ChangeActivatedState(bool state) override;

    /// The thrust now, 0 to 1.
    float CurrentThrust() const { return _currentThrust; }
    float Force() const;
    float CalibrationForce() const;
    float Damage() const;
    float PushForce() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void ApplyModels() override { ChangeActivatedState(IsActivated()); }

    Routine ReturnToTop();
    void OnCollision(const Collision& collision);

    Vec2 _upVector{0, 1};
    float _targetRotationAngle = 0;
    Routine _returnToTopCoroutine;
    float _currentThrust = 0;
};

}  // namespace plonx
