/*
 * Holds the one drag target a finger has taken, from pointer down to pointer up, and passes the
 * events on to it. Pointer down picks the target and at once sends it a first move; later moves
 * and the final drop go to `_cachedObject`, and do nothing when that is empty.
 */
#include "game/ragdolls/dragging/ragdoll_drag_and_drop_manager.h"

#include <utility>

#include "game/input_ui/touch/intersection_handler.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/dragging/drag_ragdoll.h"

namespace plonx {
namespace {

// Colliders may sit on child nodes, so the target is looked for on the node of the attached body;
// without a collider or a body, on the touched node itself.
IDragAndDrop* TargetOf(const Node& touched) {
    const auto* collider = touched.GetComponent<Collider>();
    const Body* body = collider ? collider->AttachedBody() : nullptr;
    return (body ? body->GetNode() : touched).GetComponent<IDragAndDrop>();
}

bool IsBone(const IDragAndDrop& target) {
    return dynamic_cast<const DragRagdoll*>(&target) != nullptr;
}

}  // namespace

bool RagdollDragAndDropManager::TryOnPointerDownRagdoll(const InputData& input, const IntersectionsData& intersections,
                                                        ObjectController*& controller) {
    controller = nullptr;
    for (const Ref<Node>& touched : intersections.Objects) {
        if (IDragAndDrop* target = touched ? TargetOf(*touched) : nullptr) {
            _cachedObject = target;
            controller = touched->GetComponentInParent<ObjectController>();
            target->SetupDrag(input.TouchPosition());
            // A mouse can rest perfectly still, and its holder must still be able to aim.
            TryOnPointerMoveRagdoll(input);
            return IsBone(*target);
        }
    }
    return false;
}

bool RagdollDragAndDropManager::TryOnPointerMoveRagdoll(const InputData& input) {
    if (!_cachedObject || !_cachedObject->TakesMoves()) {
        return false;
    }
    _cachedObject->OnDrag(input);
    return true;
}

bool RagdollDragAndDropManager::TryOnPointerUpRagdoll() {
    // Emptied before OnDrop runs, so a second pointer up finds no target and returns false.
    IDragAndDrop* target = std::exchange(_cachedObject, nullptr).Get();
    if (!target) {
        return false;
    }
    target->OnDrop();
    return IsBone(*target);
}

}  // namespace plonx
