#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace engine {
class AreaEffector;
}

namespace plonx {

/// The range of a location's wind.
struct WindData {
    /// The force on each body at a relative force of 0 and of 1.
    int MinForce = 0;
    int MaxForce = 0;
    /// The directions that the player is offered, in degrees.
    float MinDirection = 0;
    float MaxDirection = 360;
};

/// Pushes every body in the location. A value out of range throws `std::invalid_argument` and changes nothing.
class Wind {
public:
    Event<bool> StatusChanged;
    Event<float> ForceChanged;
    Event<float> AngleChanged;

    Wind(Ref<AreaEffector> effector, std::shared_ptr<const WindData> data);

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    /// From 0 to 1.
    void ChangeForce(float clampedValue);
    /// From 0 to 360 degrees.
    void ChangeDirection(float angle);

    bool IsEnabled() const;
    float Force() const;
    /// From 0 to 1.
    float RelativeForce() const;
    float Angle() const;
    const WindData& Data() const { return *_data; }

private:
    void SetEnabled(bool isEnabled);

    Ref<AreaEffector> _effector;
    std::shared_ptr<const WindData> _data;
};

}  // namespace plonx
