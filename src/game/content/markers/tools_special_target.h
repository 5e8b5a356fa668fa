#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

/// Tells the joint tools how to treat the collider on its node.
class ToolsSpecialTarget final : public BaseObjectComponent {
public:
    /// No joint can be fixed here; the tools take what lies behind.
    bool BlockToolSpawn = false;
};

}  // namespace plonx
