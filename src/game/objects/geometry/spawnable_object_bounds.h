#pragma once

#include <span>
#include <vector>

#include "game/objects/components/base_object_component.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

/// The extent of an object.
struct ObjectBounds {
    /// From the node that it was measured from, along that node's turned axes and in world units.
    /// Infinite, and the wrong way round, when there was nothing to measure.
    Rect Local;
    Vec2 WorldCenter{0, 0};
};

/// Measures an object by its sprites, or by its `BoundsProvider`.
class SpawnableObjectBounds final : public BaseObjectComponent {
public:
    /// Joins the keeper, and notes the active sprites at and below it. Decals are left out.
    void Initialize(BaseComponentsKeeper& keeper);

    /// Measured from the given node, else from this part's own.
    ObjectBounds GetObjectBoundsBySpriteRenderers(const Node* transformationRoot = nullptr);

    /// The measurement itself: the ready box unless it is all zero, else the sprites. Of sprites, the centre is that of
    /// a box which also holds the root's origin.
    static ObjectBounds GetObjectBoundsBySpriteRenderers(const Node& root,
                                                         std::span<const Ref<SpriteRenderer>> renderers,
                                                         const Rect& readyBounds = {});

    /// The box of the sprite on one node, at that node's signed scale, and the node's position. Zero without one.
    ObjectBounds GetTargetObjectBoundsBySpriteRenderer(const Node& target) const;

private:
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

}  // namespace plonx
