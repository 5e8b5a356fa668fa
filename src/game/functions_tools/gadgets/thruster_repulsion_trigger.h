#pragma once

#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "game/common/prelude.h"

namespace plonx {

/// The blast behind a thruster, which blows away what stays in the collider on its node.
class ThrusterRepulsionTrigger final : public Component, public ContactStayListener {
public:
    /// Leaves it switched off. Throws `std::out_of_range` unless the force is positive.
    void Construct(float repulsionForce, ForceMode repulsionForceMode, Node& thrusterCenter);

    bool IsActive() const { return _isActive; }
    void Enable() { _isActive = true; }
    void Disable() { _isActive = false; }

    void OnTriggerStay(Collider& other) override;

private:
    using Component::Construct;

    Ref<Node> _thrusterCenter;
    float _repulsionForce = 3;
    ForceMode _repulsionForceMode = ForceMode::Force;
    bool _isActive = false;
};

}  // namespace plonx
