#pragma once

#include "game/ragdolls/dragging/drag_and_drop.h"

namespace plonx {

class ObjectController;
struct IntersectionsData;

/// Routes the drag tool's finger to the `IDragAndDrop` that it landed on. Each call answers whether it has taken the
/// event away from the tool's own ways of moving things.
class RagdollDragAndDropManager {
public:
    /// Takes only a ragdoll's bone, though any other target is told too. `controller` becomes that of the touched
    /// object, or null when nothing under the finger is such a target.
    bool TryOnPointerDownRagdoll(const InputData& input, const IntersectionsData& intersections,
                                 ObjectController*& controller);
    bool TryOnPointerMoveRagdoll(const InputData& input);
    bool TryOnPointerUpRagdoll();

private:
    Ref<IDragAndDrop> _cachedObject;
};

}  // namespace plonx
