#pragma once

#include "engine/physics/contact_listener.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

/// Tells other parts what enters and leaves the triggers of its node.
class ObjectCollisionTriggerController final : public BaseObjectComponent, public ContactListener {
public:
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerExited;

    void OnTriggerEnter(Collider& other) override { TriggerEntered.Fire(other); }
    void OnTriggerExit(Collider& other) override { TriggerExited.Fire(other); }
};

}  // namespace plonx
