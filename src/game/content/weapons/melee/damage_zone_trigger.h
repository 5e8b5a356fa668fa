#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace plonx {

/// Tells other parts what enters and leaves the trigger colliders of its node: a blade's cutting zone, a needle, a
/// flask, a carrier or a finish line.
class DamageZoneTrigger final : public Component, public ContactListener {
public:
    Event<Collider&> OnTriggerEntered;
    Event<Collider&> OnTriggerExited;

    void OnTriggerEnter(Collider& other) override { OnTriggerEntered.Fire(other); }
    void OnTriggerExit(Collider& other) override { OnTriggerExited.Fire(other); }
};

}  // namespace plonx
