/*
 * Opens the copy arrows on the first interactable part of the object, whichever part invoked them,
 * and passes a click to the handler with the same step that the base class uses to look for room.
 */
#include "game/functions_tools/panels/copy_paste_function_panel.h"

#include "game/functions_tools/handlers/copy_paste_function_handler.h"

namespace plonx {

void CopyPasteFunctionPanel::Construct(Container& container) {
    ObjectCopyExtendAbstractPanel::Construct(container);
    container.Fill(_copyPasteFunctionHandler);
}

void CopyPasteFunctionPanel::EnablePanel(std::shared_ptr<AbstractExpandObjectFunctionData> copyPasteFunctionData,
                                         InteractableObject& invoker) {
    ObjectCopyExtendAbstractPanel::EnablePanel(*FirstInObject<InteractableObject>(&invoker),
                                               std::move(copyPasteFunctionData), {});
}

void CopyPasteFunctionPanel::ExtendButtonOnClickEvent(EnumDirection direction) {
    _copyPasteFunctionHandler->CopyPasteObject(*CashedInteractiveObject, direction, StepSize());
}

Vec2 CopyPasteFunctionPanel::StepSize() const {
    // The canvas stores this size before it fires `OnFitted`, so the check for room made in that
    // event works with the new measure.
    return InteractableObjectCanvas->CachedObjectWorldBoundsSize();
}

}  // namespace plonx
