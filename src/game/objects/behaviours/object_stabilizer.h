#pragma once

#include "game/common/prelude.h"

namespace engine {
class Body;
}

namespace plonx {

/// Turns an object back upright, with a torque that grows with the square of its tilt. It starts when it wakes.
class ObjectStabilizer final : public Component {
public:
    Ref<Body> _rigidbody;
    float _force = 50;
    float _multiplier = 125;

    /// Starting twice doubles the effect, and only the newer one can be stopped.
    void StartStabilize() { _routine = ReturnToUpright(); }
    void StopStabilize() { _routine.Stop(); }

private:
    void Awake() override { StartStabilize(); }
    Routine ReturnToUpright();
    float UprightImpulse(float seconds) const;

    Routine _routine;
};

}  // namespace plonx
