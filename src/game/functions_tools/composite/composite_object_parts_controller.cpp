/*
 * Keeps the pieces of an extended object attached to its node and in step with its life. The saved
 * list in the runtime model is the record of what belongs, and Parts() resolves it to the pieces
 * that exist. New pieces come in through AddObject and saved ones through OnInitializationEnded,
 * and both pass through Hold, which hangs them below this node and listens for their end. Death
 * passes down from the object to its pieces, and the loss of the last piece destroys the object.
 */
#include "game/functions_tools/composite/composite_object_parts_controller.h"

#include "engine/injection/container.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/lifecycle/object_destruction_service.h"

namespace plonx {

namespace {

const SavedType<CompositeObjectInitModel> CompositeObjectInitType(
    "Core.Environment.Interactive.CompositeObjectInitModel");
const SavedType<CompositeObjectRuntimeModel> CompositeObjectRuntimeType(
    "Core.Environment.Interactive.CompositeObjectRuntimeModel");

}  // namespace

void CompositeObjectRuntimeModel::RestoreReference(const ReferenceTargets& targets) {
    for (auto& part : Parts) {
        part.RestoreReference(targets);
    }
}

void CompositeObjectRuntimeModel::Members(Archive& saved) {
    saved("Parts", Parts);
}

void CompositeObjectPartsController::Construct(Container& container) {
    container.Fill(_objectDestructionService);
}

void CompositeObjectPartsController::Start() {
    if (auto* health = FindSibling<ObjectHealthController>()) {
        health->OnHealthEnded.Subscribe(this, &CompositeObjectPartsController::OnHealthEnded);
    }
}

// The pieces go with the node in any case; this takes them out of the tracker too.
void CompositeObjectPartsController::OnDestroy() {
    for (const Ref<ObjectController>& piece : Parts()) {
        // False when this part alone is removed and its node stays; the pieces are then left
        // alone.
        if (piece->IsBeingDestroyed()) {
            _objectDestructionService->DestroyByController(*piece);
        }
    }
    SavablePart::OnDestroy();
}

// Hangs the restored pieces below this node again. One that is there already is skipped, and so is
// one at or above this node, since taking it as a child would close a loop in the tree.
void CompositeObjectPartsController::OnInitializationEnded() {
    for (const Ref<ObjectController>& piece : Parts()) {
        Node& node = piece->GetNode();
        // A file may name anything as a piece, even the object itself.
        if (node.Parent() != &GetNode() && !GetNode().IsAtOrBelow(node)) {
            // What was saved is the scale that it had below this node.
            const Vec3 localScale = node.LocalScale();
            Hold(*piece);
            node.SetLocalScale(localScale);
        }
    }
}

// The result is a new list, so a caller may destroy pieces while it walks through them, although
// OnPieceDestroyed edits the saved list meanwhile. Before there is a runtime model it is empty.
std::vector<Ref<ObjectController>> CompositeObjectPartsController::Parts() const {
    std::vector<Ref<ObjectController>> parts;
    if (!RuntimeModel()) {
        return parts;
    }
    for (const auto& part : RuntimeModel()->Parts) {
        if (ObjectController* piece = part.Reference()) {
            parts.emplace_back(piece);
        }
    }
    return parts;
}

void CompositeObjectPartsController::AddObject(const Node& invokerTransform, ObjectController& targetChild,
                                               EnumDirection direction) {
    // This has to come first, because the position and rotation set below are relative to the new
    // parent.
    Hold(targetChild);
    // Pieces hang directly below this node, so a piece's local position is already in the right
    // space. From a piece at (1, 0), a step of (0, 1) leads to (1, 1); from the node itself it
    // leads to (0, 1).
    const Vec2 from = &invokerTransform == &GetNode() ? Vec2() : invokerTransform.LocalPosition();
    targetChild.GetNode().SetLocalPosition(from + CastToVector2(direction));
    targetChild.GetNode().SetLocalRotation(0);
    EditState().Parts.emplace_back(&targetChild, false);
}

void CompositeObjectPartsController::Hold(ObjectController& piece) {
    piece.ChangeSelfEnabledState(false, true);
    piece.GetNode().SetParent(&GetNode());
    piece.OnDestroyed.Resubscribe(this, &CompositeObjectPartsController::OnPieceDestroyed);
}

ObjectController* CompositeObjectPartsController::GetChildPartControllerByItsChildTransform(const Node& transform) {
    for (const Ref<ObjectController>& piece : Parts()) {
        if (transform.IsAtOrBelow(piece->GetNode())) {
            return piece.Get();
        }
    }
    return FindSibling<ObjectController>();
}

ObjectController* CompositeObjectPartsController::GetPenultimateChild() const {
    const std::vector<Ref<ObjectController>> parts = Parts();
    return parts.size() < 2 ? nullptr : parts[parts.size() - 2].Get();
}

void CompositeObjectPartsController::OnPieceDestroyed(ObjectController& piece) {
    // When the whole object goes, its pieces report their end too, and must not edit the list or
    // ask for the object's destruction again.
    if (IsBeingDestroyed()) {
        return;
    }
    // A rewind to before the piece was attached destroys one that is no longer listed.
    const bool wasListed =
        std::erase_if(EditState().Parts, [&piece](const auto& part) { return part.Reference() == &piece; }) > 0;
    // Parts() passes over entries that no longer lead to a piece, so those do not keep an
    // otherwise empty object alive.
    if (wasListed && Parts().empty()) {
        _objectDestructionService->DestroyByController(*FindAtRoot<ObjectController>());
    }
}

void CompositeObjectPartsController::OnHealthEnded(const DeathData& deathData) const {
    for (const Ref<ObjectController>& piece : Parts()) {
        // Pieces without health of their own are passed over, and one that has died already does
        // not die a second time.
        if (piece->ObjectHealthController && !piece->ObjectHealthController->IsDead()) {
            piece->ObjectHealthController->ForceDestroy(deathData);
        }
    }
}

}  // namespace plonx
