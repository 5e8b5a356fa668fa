#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

/// Marks the root of an object whose bones are drawn in layers.
class BoneSpritesController final : public BaseObjectComponent {};

}  // namespace plonx
