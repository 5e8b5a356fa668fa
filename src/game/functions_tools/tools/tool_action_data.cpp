/*
 * Holds one tool step as three callbacks and a flag: undo and redo run their callback and flip the
 * flag, and `Apply` passes the flag on without changing it.
 */
#include "game/functions_tools/tools/tool_action_data.h"

namespace plonx {

ToolActionData::ToolActionData(Target interactableObject, Callback undoAction, Callback redoAction,
                               ApplyCallback applyAction)
    : InteractableObject(interactableObject),
      _undoAction(std::move(undoAction)),
      _redoAction(std::move(redoAction)),
      _applyAction(std::move(applyAction)) {}

void ToolActionData::Apply() const {
    if (_applyAction) {
        _applyAction(InteractableObject, _appliedState);
    }
}

void ToolActionData::ChangeState(const Callback& action, bool appliedState) {
    if (action) {
        action(InteractableObject);
    }
    // Set before the event, so listeners find `AppliedState` equal to their argument.
    _appliedState = appliedState;
    OnAppliedStateChanged.Fire(appliedState);
}

}  // namespace plonx
