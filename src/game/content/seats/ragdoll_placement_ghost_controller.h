#pragma once

#include "game/objects/components/base_object_component.h"

namespace engine {
class Body;
}

namespace plonx {

class RagdollController;
class RagdollPlacementController;

/// What a ragdoll's drag tells, so that letting it go on a vehicle seats it there.
class RagdollPlacementGhostController final : public BaseObjectComponent {
public:
    Ref<RagdollPlacementController> _placementController;
    Ref<RagdollController> _ragdollController;
    /// The bone that the seat fixes to the vehicle.
    Ref<Body> Rigidbody;
    /// The farthest that the seat may be from this node, squared, for the ragdoll to be seated.
    float _exitDistance = 35;

    void Validate() override;

    void OnDrag() const;
    void OnDrop();
};

}  // namespace plonx
