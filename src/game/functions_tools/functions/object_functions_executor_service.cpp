/*
 * Runs the functions of the object menu for one target at a time. A call first moves to its
 * target, which switches off toggles at the old one, then finds the handler by the class of the
 * data, closes the other panels, switches off conflicting toggles and lets the handler act. A
 * history of handlers and their data remembers which toggles were run, but whether one is on is
 * asked of its handler each time. The gestures to block are worked out from the same history.
 */
#include "game/functions_tools/functions/object_functions_executor_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/input/input.h"
#include "game/common/signals.h"
#include "game/common/utilities/extensions.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/objects/object_controller.h"

namespace plonx {

ObjectFunctionsExecutorService::ObjectFunctionsExecutorService(Container& container,
                                                               InteractionMergeManager& mergeManager,
                                                               SignalBus& signalBus)
    : _mergeManager(mergeManager), _functionHandlers(container.ResolveAll<IFunctionHandler>()) {
    for (IFunctionHandler* handler : _functionHandlers) {
        // The two casts are independent: a handler may be a toggle, a panel, both or neither.
        if (auto* toggle = dynamic_cast<IToggleFunctionHandler*>(handler)) {
            toggle->OnFunctionStateUpdated.Subscribe(this, &ObjectFunctionsExecutorService::OnToggleStateUpdated);
        }
        if (auto* panel = dynamic_cast<IPanelHandler*>(handler)) {
            _panelHandlers.push_back(panel);
        }
    }
    signalBus.Subscribe<ObjectMenuSignals::OnEmptyClickSignal>(this, &ObjectFunctionsExecutorService::OnEmptyClick);
}

// The switch outlives the scene.
void ObjectFunctionsExecutorService::Dispose() {
    Input::SetMultiTouchEnabled(true);
}

bool ObjectFunctionsExecutorService::TryToExecuteFunction(const FunctionDataPtr& functionData,
                                                          InteractableObject* interactableObject) {
    // A null target, as used for a whole selection, skips the test of the vital state.
    if (interactableObject &&
        !FunctionsUtils::ValidateFunctionAvailability(*functionData, interactableObject->GetIsDeadStatus())) {
        Log::Error("TRYING TO EXECUTE INVALID FUNCTION {0} with {1}", functionData->Name,
                   interactableObject->GetNode().Name());
        return false;
    }
    // The target changes even if no handler is found and the call returns false.
    SetTarget(interactableObject);
    IFunctionHandler* handler = FindHandler(*functionData);
    if (handler) {
        // A copy, since the function may rebuild the menu that holds the caller's pointer.
        Activate(*handler, FunctionDataPtr(functionData), interactableObject);
    }
    return handler != nullptr;
}

bool ObjectFunctionsExecutorService::TryToGetFunctionActivatedState(const FunctionDataPtr& functionData,
                                                                    InteractableObject* interactableObject) const {
    // Null data, and data whose handler is no toggle, count as off.
    auto* toggle = functionData ? dynamic_cast<IToggleFunctionHandler*>(FindHandler(*functionData)) : nullptr;
    return toggle && toggle->GetCurrentActivatedState(functionData, interactableObject);
}

void ObjectFunctionsExecutorService::HandlePanels(InteractableObject* validatedPossibleTarget) {
    for (IPanelHandler* panel : _panelHandlers) {
        panel->HandlePanel(validatedPossibleTarget);
    }
    UpdateBlockers();
}

void ObjectFunctionsExecutorService::TryToDeactivateActiveFunctions() {
    // `All` shares a bit with each named flag but not with `None`, so toggles without disable
    // flags stay on.
    DeactivateActiveFunctions(ToolDisableFlags::All);
}

IFunctionHandler* ObjectFunctionsExecutorService::FindHandler(const AbstractFunctionData& functionData) const {
    const auto found = std::ranges::find_if(_functionHandlers, [&functionData](const IFunctionHandler* handler) {
        // Matches the exact class of the data; a class derived from the supported one is not
        // found.
        return handler->SupportedFunctionType() == typeid(functionData);
    });
    return found == _functionHandlers.end() ? nullptr : *found;
}

void ObjectFunctionsExecutorService::Activate(IFunctionHandler& handler, const FunctionDataPtr& functionData,
                                              InteractableObject* target) {
    using enum ToolDisableFlags;
    // The handler's own panel is spared here, and its toggle below. Otherwise a call meant to
    // switch it off would find it already off and switch it on again.
    ClosePanels(&handler);
    const bool showsGui = dynamic_cast<IGuiFunctionHandler*>(&handler) != nullptr;
    // For a GUI handler the flags are 2 | 4 = 6, so a toggle with flag 4 goes off. For another
    // handler they are 2, and 2 & 4 = 0 leaves that toggle on.
    DeactivateActiveFunctions(showsGui ? ActivateOtherTool | ActivateOtherGUITool : ActivateOtherTool, &handler);
    handler.HandleFunction(functionData, target);
    Remember(handler, functionData);
    UpdateBlockers();
    OnFunctionExecuted.Fire(functionData);
}

void ObjectFunctionsExecutorService::Remember(IFunctionHandler& handler, const FunctionDataPtr& functionData) {
    const HistoryEntry entry{dynamic_cast<IToggleFunctionHandler*>(&handler),
                             std::dynamic_pointer_cast<AbstractToggleFunctionData>(functionData)};
    // Entries are not removed when a toggle goes off, so running the same pair again adds nothing.
    if (entry.Handler && entry.Data && !Contains(_functionHandlersHistoryList, entry)) {
        _functionHandlersHistoryList.push_back(entry);
    }
}

void ObjectFunctionsExecutorService::SetTarget(InteractableObject* target) {
    if (_cachedInteractableObject == target) {
        return;
    }
    if (_targetController) {
        _targetController->OnDestroyed.Unsubscribe(this);
        _targetController->OnDeath.Unsubscribe(this);
    }
    // Must come before the new target is stored, since the toggles are switched off at the cached
    // object.
    TryToDeactivateActiveFunctions();
    _cachedInteractableObject = target;
    _targetController = FirstAtRoot<ObjectController>(target);
    if (_targetController) {
        _targetController->OnDestroyed.Subscribe(this, &ObjectFunctionsExecutorService::TryToDeactivateActiveFunctions);
        _targetController->OnDeath.Subscribe(this, &ObjectFunctionsExecutorService::OnTargetDeath);
    }
}

void ObjectFunctionsExecutorService::DeactivateActiveFunctions(ToolDisableFlags targetFlag,
                                                               const IFunctionHandler* ignoredFunction) {
    // A handler may run another function through a signal.
    for (const auto& [handler, data] : std::vector(_functionHandlersHistoryList)) {
        // The state has to be tested first, because handling a toggle flips it: one that is
        // already off would be switched on.
        if (handler != ignoredFunction && Intersects(targetFlag, data->DisableFlags) &&
            handler->GetCurrentActivatedState(data, _cachedInteractableObject.Get())) {
            handler->HandleFunction(data, _cachedInteractableObject.Get());
        }
    }
}

void ObjectFunctionsExecutorService::ClosePanels(const IFunctionHandler* except) {
    // With no exception given this is null, and no panel is spared.
    const auto* spared = dynamic_cast<const IPanelHandler*>(except);
    for (IPanelHandler* panel : _panelHandlers) {
        if (panel != spared) {
            panel->ForceDisablePanel();
        }
    }
    UpdateBlockers();
}

FunctionBlockersFlags ObjectFunctionsExecutorService::ActiveBlockers() const {
    auto blockers = FunctionBlockersFlags::None;
    // Joins the blockers of the remembered toggles that are on at the current target; those that
    // are off add nothing.
    for (const auto& [handler, data] : _functionHandlersHistoryList) {
        if (handler->GetCurrentActivatedState(data, _cachedInteractableObject.Get())) {
            blockers = blockers | data->OnActivatedBlockers;
        }
    }
    return blockers;
}

void ObjectFunctionsExecutorService::UpdateBlockers() {
    // The manager is written to only when the set changes, whereas the multi-touch switch is set
    // on each call.
    if (const FunctionBlockersFlags blockers = ActiveBlockers(); blockers != _writtenBlockers) {
        _writtenBlockers = blockers;
        _mergeManager.SetFunctionBlock(blockers);
    }
    Input::SetMultiTouchEnabled(!_mergeManager.HasBlock(FunctionBlockersFlags::BlockMultiTouch));
}

void ObjectFunctionsExecutorService::OnEmptyClick() {
    // With a panel open, the tap only closes panels, and the target stays selected. It takes
    // another tap to deselect it.
    if (std::ranges::any_of(_panelHandlers, &IPanelHandler::IsActive)) {
        ClosePanels();
        return;
    }
    // Needed for toggles run without a target, since `SetTarget` returns early when the target is
    // already null.
    DeactivateActiveFunctions(ToolDisableFlags::EmptySpaceTap);
    SetTarget(nullptr);
    UpdateBlockers();
}

// The object's other listeners must still hear of its death.
void ObjectFunctionsExecutorService::OnTargetDeath() {
    try {
        // Only toggles that carry this flag go off; the dead object remains the target.
        DeactivateActiveFunctions(ToolDisableFlags::TargetDeath);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ObjectFunctionsExecutorService::OnToggleStateUpdated(IToggleFunctionHandler& handler,
                                                          const std::shared_ptr<AbstractToggleFunctionData>& data) {
    OnFunctionHandlerStateUpdated.Fire(handler, data);
    // A toggle may change outside `Activate`, for example when its panel closes, and the blocked
    // gestures have to follow.
    UpdateBlockers();
}

}  // namespace plonx
