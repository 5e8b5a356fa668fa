/*
 * Keeps a list of the temperature parts inside the trigger and moves each one's temperature at
 * every fixed step. Entering and leaving colliders edit the list, and FixedUpdate only walks it.
 */
#include "game/objects/temperature/trigger_zone_temperature_changer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/colliders/collider.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

void TriggerZoneTemperatureChanger::OnTriggerEnter(Collider& other) {
    if (_dontIgniteYourSelf && IsOwnObject(other.GetNode())) {
        return;
    }
    auto* part = other.GetNode().GetComponent<ObjectTemperatureController>();
    // A node with several colliders can enter more than once; a second entry would change its
    // temperature twice a step.
    if (part && std::find(_inside.begin(), _inside.end(), part) == _inside.end()) {
        _inside.emplace_back(part);
    }
}

void TriggerZoneTemperatureChanger::OnTriggerExit(Collider& other) {
    std::erase(_inside, other.GetNode().GetComponent<ObjectTemperatureController>());
}

void TriggerZoneTemperatureChanger::FixedUpdate() {
    // At a speed of 1 and a step of 0.02 seconds this is 0.02 degrees.
    const float change = _temperatureChangeSpeed * Time::FixedStep();
    for (const auto& part : _inside) {
        if (part) {
            part->SetTemperature(MoveTowards(part->Temperature(), _targetTemperature, change));
        }
    }
}

bool TriggerZoneTemperatureChanger::IsOwnObject(const Node& node) const {
    const auto* keeper = GetNode().GetComponentInParent<BaseComponentsKeeper>();
    return keeper && &keeper->GetNode() == &node;
}

}  // namespace plonx
