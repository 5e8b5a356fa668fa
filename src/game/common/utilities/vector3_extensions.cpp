/*
 * Grows a box over the objects' positions, not their extents.
 */
#include "game/common/utilities/vector3_extensions.h"

namespace plonx {

Rect Vector3Extensions::GetBounds(std::span<const Ref<Node>> objects) {
    if (objects.empty()) {
        return {};
    }
    // Starting from the first position keeps the world's origin from being drawn into the box.
    Rect bounds = Rect::FromCenter(objects.front()->Position(), {});
    for (const Ref<Node>& object : objects) {
        if (!object->GetComponent<IToolObject>()) {
            bounds.Encapsulate(object->Position());
        }
    }
    return bounds;
}

}  // namespace plonx
