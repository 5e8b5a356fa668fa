/*
 * Shows arrows round one piece of an object and hands their clicks to the handler. Pieces are told
 * apart by the composite at the object's root, if there is one: it gives the piece to step back to
 * after a removal, and tells whose collider stands in the way.
 */
#include "game/functions_tools/panels/extend_function_panel.h"

#include "game/functions_tools/composite/composite_object_parts_controller.h"
#include "game/functions_tools/handlers/extend_function_handler.h"

namespace plonx {

void ExtendFunctionPanel::Construct(Container& container) {
    ObjectCopyExtendAbstractPanel::Construct(container);
    container.Fill(_extendFunctionHandler);
}

void ExtendFunctionPanel::EnablePanel(std::shared_ptr<AbstractExpandObjectFunctionData> extendFunctionData,
                                      InteractableObject& invoker) {
    // With `OnRoot` off, the bounds and the object controller are taken from beside the piece, and
    // not from the root of the whole object.
    ObjectCopyExtendAbstractPanel::EnablePanel(invoker, std::move(extendFunctionData), {.OnRoot = false});
}

void ExtendFunctionPanel::ExtendButtonOnClickEvent(EnumDirection direction) {
    _extendFunctionHandler->ExtendObject(*this, *CashedInteractiveObject, direction);
}

void ExtendFunctionPanel::OnRemoveObject() {
    const auto* composite = FirstAtRoot<CompositeObjectPartsController>(CashedObjectController.Get());
    ObjectController* piece = composite ? composite->GetPenultimateChild() : nullptr;
    auto* previous = piece && !piece->IsBeingDestroyed() ? piece->FindSibling<InteractableObject>() : nullptr;
    if (previous) {
        // The function data stays the same and only the piece changes. Without a composite, or
        // with a piece that is itself being destroyed, the panel closes.
        EnablePanel(CashedFunctionData, *previous);
    } else {
        DisablePanel();
    }
}

bool ExtendFunctionPanel::IsOwn(const Node& collider) const {
    auto* composite = FirstAtRoot<CompositeObjectPartsController>(CashedObjectController.Get());
    // Being below the piece's node is not enough in a composite: the collider must also belong to
    // the same part. With the arrows on the first piece, a second one hanging below it therefore
    // blocks its arrow.
    return ObjectCopyExtendAbstractPanel::IsOwn(collider) &&
           (!composite || composite->GetChildPartControllerByItsChildTransform(collider) ==
                              composite->GetChildPartControllerByItsChildTransform(CashedInteractiveObject->GetNode()));
}

}  // namespace plonx
