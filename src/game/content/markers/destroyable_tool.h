#pragma once

#include "game/objects/components/base_object_component.h"
#include "game/objects/health/damagable.h"

namespace plonx {

/// Makes the object of a joint mortal, though it leaves no pieces and no effect.
class DestroyableTool final : public BaseObjectComponent, public IDestroyable {};

}  // namespace plonx
