#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "game/functions_tools/functions/function_handler.h"

namespace engine {
class Container;
class SignalBus;
}  // namespace engine

namespace plonx {

class ObjectController;

/// The one way to run an object function. It finds the handler, switches toggles off when they no longer apply, closes
/// the panels of other functions, and blocks the gestures that the active toggles ask for.
class ObjectFunctionsExecutorService final : public Object {
public:
    /// Takes everything that is bound as an `IFunctionHandler`.
    ObjectFunctionsExecutorService(Container& container, InteractionMergeManager& mergeManager, SignalBus& signalBus);

    /// A toggle has reported its state.
    Event<IFunctionHandler&, const FunctionDataPtr&> OnFunctionHandlerStateUpdated;
    Event<const FunctionDataPtr&> OnFunctionExecuted;

    /// Whether a handler ran it. The functions of a whole selection run without a target.
    bool TryToExecuteFunction(const FunctionDataPtr& functionData, InteractableObject* interactableObject);

    /// False for a function that is no toggle.
    bool TryToGetFunctionActivatedState(const FunctionDataPtr& functionData,
                                        InteractableObject* interactableObject) const;

    /// Closes the panels that do not belong to a newly pressed object.
    void HandlePanels(InteractableObject* validatedPossibleTarget);

    /// Switches off the toggles of the current target that have any disable flag.
    void TryToDeactivateActiveFunctions();

    void Dispose();

private:
    /// A toggle that has been run.
    struct HistoryEntry {
        IToggleFunctionHandler* Handler = nullptr;
        std::shared_ptr<AbstractToggleFunctionData> Data;

        bool operator==(const HistoryEntry&) const = default;
    };

    IFunctionHandler* FindHandler(const AbstractFunctionData& functionData) const;
    void Activate(IFunctionHandler& handler, const FunctionDataPtr& functionData, InteractableObject* target);
    void Remember(IFunctionHandler& handler, const FunctionDataPtr& functionData);
    void SetTarget(InteractableObject* target);
    void DeactivateActiveFunctions(ToolDisableFlags targetFlag, const IFunctionHandler* ignoredFunction = nullptr);
    void ClosePanels(const IFunctionHandler* except = nullptr);
    FunctionBlockersFlags ActiveBlockers() const;
    /// Writes the blockers of the active functions when they have changed. Left alone otherwise, so that a tap does
    /// not lift what the scene itself blocks.
    void UpdateBlockers();
    void OnEmptyClick();
    void OnTargetDeath();
    void OnToggleStateUpdated(IToggleFunctionHandler& handler, const std::shared_ptr<AbstractToggleFunctionData>& data);

    InteractionMergeManager& _mergeManager;
    FunctionBlockersFlags _writtenBlockers = FunctionBlockersFlags::None;
    std::vector<IFunctionHandler*> _functionHandlers;
    std::vector<IPanelHandler*> _panelHandlers;
    /// Each once, in the order of their first run.
    std::vector<HistoryEntry> _functionHandlersHistoryList;
    Ref<InteractableObject> _cachedInteractableObject;
    Ref<ObjectController> _targetController;
};

}  // namespace plonx
