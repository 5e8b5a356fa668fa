#pragma once

namespace plonx {

enum class ParallaxMovementType { None = 0, FollowTarget = 1, Sine = 2, OverTime = 3 };

enum class ParallaxMoveDirection { Negative = -1, None = 0, Positive = 1 };

/// How a layer of the background moves along one axis, on top of travelling with the camera.
struct ParallaxMovement {
    ParallaxMovementType MovementType = ParallaxMovementType::None;
    /// Without one the layer never moves.
    ParallaxMoveDirection Direction = ParallaxMoveDirection::None;
    /// A share of the camera's motion, radians each second or world units each second, by the type.
    float SpeedMult = 0;
    /// The whole swing of a sine.
    float SinAmplitude = 0;
    float PassedTime = 0;
    float CachedSinValue = 0;

    /// This frame's displacement. Call it once a frame.
    float GetMovementDelta(float targetPositionDifferenceDelta, float timeDelta);
    float GetFollowTargetPosition(float delta) const { return SpeedMult * delta; }
    float GetOverTimePosition(float frameTime) const { return SpeedMult * frameTime; }

private:
    float StepSine();
};

}  // namespace plonx
