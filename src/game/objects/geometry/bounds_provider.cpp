/*
 * Scales the authored box by the node's absolute world scale, so that mirroring cannot swap Min
 * and Max.
 */
#include "game/objects/geometry/bounds_provider.h"

namespace plonx {

Rect BoundsProvider::GetCorrectedLocalBounds() const {
    const Vec2 scale = glm::abs(Vec2(GetNode().LossyScale()));
    return {localBounds.Min * scale, localBounds.Max * scale};
}

}  // namespace plonx
