#pragma once

#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

/// The menu reads an object's freeze and gravity switches at its root, where a ragdoll has no body: this answers with
/// the hip's. It changes nothing, since the menu switches every bone itself.
class RagdollPhysicsSwitches final : public BaseObjectComponent,
                                     public IObjectFreezeMovementController,
                                     public IObjectGravityController {
public:
    Ref<ObjectsPhysicsController> Hip;

    bool IsMovementFrozen() const override { return Hip->IsMovementFrozen(); }
    void ChangeObjectFreezeState(bool /*state*/) override {}
    bool IsGravityEnabled() const override { return Hip->IsGravityEnabled(); }
    void ChangeGravityEnabledState(bool /*state*/) override {}
};

}  // namespace plonx
