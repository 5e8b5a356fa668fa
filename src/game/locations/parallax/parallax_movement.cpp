/*
 * Works out how far a layer moves along one axis in a frame, as a share of the camera's motion, a
 * swing or a steady drift, and gives it the sign of the direction.
 */
#include "game/locations/parallax/parallax_movement.h"

#include <cmath>
#include <utility>

namespace plonx {

float ParallaxMovement::GetMovementDelta(float targetPositionDifferenceDelta, float timeDelta) {
    float delta = 0;
    switch (MovementType) {
        case ParallaxMovementType::FollowTarget:
            delta = GetFollowTargetPosition(targetPositionDifferenceDelta);
            break;
        case ParallaxMovementType::Sine:
            delta = StepSine();
            break;
        case ParallaxMovementType::OverTime:
            delta = GetOverTimePosition(timeDelta);
            break;
        case ParallaxMovementType::None:
            break;
    }
    // Advanced after the sine is sampled, so a fresh swing starts at time 0 without a jump.
    PassedTime += timeDelta;
    return delta * static_cast<float>(Direction);
}

float ParallaxMovement::StepSine() {
    const float value = SinAmplitude / 2 * std::sin(PassedTime * SpeedMult);
    // Returns only the change since the last call, because the caller adds it to a position.
    return std::exchange(CachedSinValue, value) - value;
}

}  // namespace plonx
