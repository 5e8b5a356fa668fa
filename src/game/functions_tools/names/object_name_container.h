#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

class RagdollBalancerController;

/// Where the name of a ragdoll hangs, somewhere below its hip. It turns back whenever the ragdoll turns round.
class ObjectNameContainer final : public BaseObjectComponent {
public:
    Ref<RagdollBalancerController> _ragdoll;

private:
    void Start() override;

    void SetMirrored(bool isMirrored) const;
};

}  // namespace plonx
