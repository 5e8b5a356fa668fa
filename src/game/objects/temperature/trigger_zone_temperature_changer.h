#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace plonx {

class ObjectTemperatureController;

/// Pulls the temperature of whatever is inside the trigger on its node towards its own.
class TriggerZoneTemperatureChanger final : public Component, public ContactListener {
public:
    float _targetTemperature = 100;
    /// In degrees a second.
    float _temperatureChangeSpeed = 1;
    /// Spares the object that the zone belongs to.
    bool _dontIgniteYourSelf = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void FixedUpdate() override;

    bool IsOwnObject(const Node& node) const;

    std::vector<Ref<ObjectTemperatureController>> _inside;
};

}  // namespace plonx
