#pragma once

#include "engine/core/math.h"
#include "engine/render/renderers/material.h"
#include "engine/render/renderers/sorting.h"
#include "engine/scene/node.h"

namespace engine {

/// Something that cameras draw while it is enabled and its node is active.
class Renderer : public Sorted {
public:
    engine::Material Material;

    /// The rectangle around what it draws, in the space of `DrawTransform`.
    virtual Rect LocalBounds() const = 0;
    /// The upright rectangle around what it draws, in the world.
    Rect Bounds() const;

    /// From the space that it draws in to the world, as the player sees it this frame.
    Affine DrawTransform() const {
        return _mayDrawInWorldSpace && DrawsInWorldSpace() ? Affine{} : GetNode().DrawMatrix();
    }
    /// Adds its meshes. `transform` is `DrawTransform()`, and `material` is its own unless a capture replaces it.
    virtual void Draw(DrawList& list, const Affine& transform, const engine::Material& material) = 0;

protected:
    Renderer() = default;
    /// For one whose points may be in the world, so that drawing asks `DrawsInWorldSpace` only of those, rather than
    /// of every sprite in every frame.
    struct MayDrawInWorldSpace {};
    explicit Renderer(MayDrawInWorldSpace /*unused*/) { _mayDrawInWorldSpace = true; }

    /// Whether its points are in the world rather than in its node's space. Only one made with
    /// `MayDrawInWorldSpace` is asked.
    virtual bool DrawsInWorldSpace() const { return false; }
};

}  // namespace engine
