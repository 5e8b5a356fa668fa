/*
 * Keeps the wind's state in the area effector itself, and the getters read it back from there.
 * Each change writes to the effector first and fires its event last, because a listener may query
 * the wind from its handler and must find the new value.
 */
#include "game/locations/weather/wind.h"

#include "engine/physics/effectors/area_effector.h"
#include "game/locations/weather/value_range.h"

namespace plonx {

Wind::Wind(Ref<AreaEffector> effector, std::shared_ptr<const WindData> data)
    : _effector(effector), _data(std::move(data)) {}

void Wind::SetEnabled(bool isEnabled) {
    _effector->GetNode().SetActive(isEnabled);
    StatusChanged.Fire(isEnabled);
}

void Wind::ChangeForce(float clampedValue) {
    if (!IsWithin(clampedValue, 0, 1)) {
        throw std::invalid_argument("Value must be in 0-1 range");
    }
    // With forces from 20 to 120, a value of 0.25 gives 45. Listeners receive that 45, and
    // `RelativeForce` turns it back into 0.25.
    _effector->ForceMagnitude =
        Lerp(static_cast<float>(_data->MinForce), static_cast<float>(_data->MaxForce), clampedValue);
    ForceChanged.Fire(Force());
}

void Wind::ChangeDirection(float angle) {
    if (!IsWithin(angle, 0, 360)) {
        throw std::invalid_argument("Value must be in 0-360 range");
    }
    _effector->ForceAngle = angle;
    AngleChanged.Fire(angle);
}

bool Wind::IsEnabled() const {
    return _effector->GetNode().IsActiveSelf();
}

float Wind::Force() const {
    return _effector->ForceMagnitude;
}

float Wind::RelativeForce() const {
    return InverseLerp(static_cast<float>(_data->MinForce), static_cast<float>(_data->MaxForce), Force());
}

float Wind::Angle() const {
    return _effector->ForceAngle;
}

}  // namespace plonx
