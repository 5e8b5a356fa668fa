/*
 * Moves local bounds into the world unless they are already there.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/scene/node.h"

namespace engine {

Rect Renderer::Bounds() const {
    return DrawsInWorldSpace() ? LocalBounds() : GetNode().LocalToWorld().Bounds(LocalBounds());
}

}  // namespace engine
