#pragma once

#include "game/objects/components/base_object_component.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

/// Says whether blades stick in its object, in place of what its physics data says.
class PierceableTool final : public BaseObjectComponent, public IPierceableObject {
public:
    bool _canBePierced = true;

    bool CanBePierced() const override { return _canBePierced; }
    void SetCanBePierced(bool canBePierced) { _canBePierced = canBePierced; }
};

}  // namespace plonx
