#pragma once

#include <functional>
#include <memory>

#include "game/common/prelude.h"

namespace plonx {

class InteractableObject;

/// One step of a tool that can be undone until the tool is left. The tool says what that means.
class ToolActionData final : public Object {
public:
    using Target = Ref<plonx::InteractableObject>;
    using Callback = std::function<void(const Target&)>;
    using ApplyCallback = std::function<void(const Target&, bool appliedState)>;

    /// What the step concerns. It may have been destroyed since.
    const Target InteractableObject;

    Event<bool> OnAppliedStateChanged;

    /// Any of the callbacks may be empty.
    ToolActionData(Target interactableObject, Callback undoAction, Callback redoAction, ApplyCallback applyAction);

    /// False while the step is undone.
    bool AppliedState() const { return _appliedState; }

    void Undo() { ChangeState(_undoAction, false); }
    void Redo() { ChangeState(_redoAction, true); }

    /// Makes the present state final.
    void Apply() const;

private:
    void ChangeState(const Callback& action, bool appliedState);

    Callback _undoAction;
    Callback _redoAction;
    ApplyCallback _applyAction;
    bool _appliedState = true;
};

using ToolActionPtr = std::shared_ptr<ToolActionData>;

}  // namespace plonx
