#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

/// An authored box for an object whose sprites give a poor outline.
class BoundsProvider final : public BaseObjectComponent {
public:
    /// In the node's own units.
    Rect localBounds;

    /// The box at the object's size, never mirrored.
    Rect GetCorrectedLocalBounds() const;
};

}  // namespace plonx
