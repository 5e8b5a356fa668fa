#pragma once

#include "game/objects/components/savable_part.h"

namespace plonx {

class ObjectsPhysicsController;

/// Forces are in authored units.
class WingInitializationModel final : public Model<WingInitializationModel, ISavableInitializationModel> {
public:
    float glidingVerticalSpeed = 1;
    float glidingHorizontalForce = 200;
    float wingSpan = 325;
    float wingArea = 1950;
    /// A lift that grows by more than this from one step to the next is not applied.
    float maxForceDeltaPerFrame = 10000;

    void Members(Archive& saved) override;
};

class WingRuntimeModel final : public Model<WingRuntimeModel, ISavableRuntimeModel> {};

/// Lifts its object by its speed and angle of attack. Its leading edge is towards its node's positive x.
class Wing final : public SavablePart<WingInitializationModel, WingRuntimeModel> {
public:
    static constexpr float LiftCoefficient = 0.8f;

    Ref<ObjectsPhysicsController> _physicsController;

    void Validate() override;

    // The model's values at the object's size.
    float GlidingHorizontalForce() const;
    float WingSpan() const;
    float WingArea() const;
    float MaxForceDeltaPerFrame() const;

    /// Pushes the object forward while it sinks at a steady speed. Nothing happens without gravity.
    void Gliding();

private:
    void ApplyModels() override;
    void FixedUpdate() override;
    Vec2 LiftAt(Vec2 velocity) const;

    Vec2 _previousForce{0, 0};
};

}  // namespace plonx
