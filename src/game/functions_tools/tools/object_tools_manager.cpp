/*
 * Switches tools by handing each record to the service that supports its type, and keeps a history
 * of the actions that service reports. A switch first leaves the old service and makes its actions
 * final, then enables the new one, announces it and adjusts the time scale. Undo and redo change
 * the state of recorded actions but take none out of the history.
 */
#include "game/functions_tools/tools/object_tools_manager.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/injection/container.h"
#include "game/common/time/time_scale_service.h"
#include "game/functions_tools/tools/object_tool_service.h"
#include "game/functions_tools/tools/object_tools_libraries_container.h"

namespace plonx {

namespace {

constexpr float CollapseSeconds = 0.3f;

}  // namespace

ObjectToolsManager::ObjectToolsManager(Container& container,
                                       ObjectToolsLibrariesContainer& objectToolsLibrariesContainer,
                                       TimeScaleService& timeScaleService)
    : _objectToolsLibrariesContainer(objectToolsLibrariesContainer),
      _timeScaleService(timeScaleService),
      _objectToolServices(container.ResolveAll<IObjectToolService>()),
      _cachedTimeScale(timeScaleService.CurrentTimeScale()) {
    // `_cachedTimeScale` must already be set here: choosing the default tool writes it back to the
    // service, which leaves time as it was.
    ResetToDefaultTool();
}

void ObjectToolsManager::SetActiveTool(const ToolDataPtr& toolData) {
    LeaveCurrentTool();
    const AbstractToolData& record = *toolData;
    const auto service = std::ranges::find_if(_objectToolServices, [&record](const IObjectToolService* candidate) {
        // The match is on the record's exact dynamic type, so a service for a base class is not
        // found for a record of a derived one.
        return candidate->SupportedToolType() == typeid(record);
    });
    if (service == _objectToolServices.end()) {
        return;
    }
    (*service)->Enable(toolData);
    _currentActiveToolService = *service;
    // Set before the event, so that listeners already read the new tool from `ActiveTool`, and
    // before `UpdateTimeScale`, which compares its name.
    _activeTool = toolData;
    OnActiveToolChanged.Fire(toolData);
    (*service)->OnToolActionPerformed.Resubscribe(this, &ObjectToolsManager::RecordAction);
    UpdateTimeScale();
}

void ObjectToolsManager::ResetToDefaultTool() {
    SetActiveTool(_objectToolsLibrariesContainer.DefaultTool->AbstractToolData());
}

void ObjectToolsManager::UndoToolAction(const ToolActionPtr& data) {
    if (std::ranges::count(_performedActions, data) > 0) {
        data->Undo();
    }
}

void ObjectToolsManager::RedoToolAction(const ToolActionPtr& data) {
    if (std::ranges::count(_performedActions, data) > 0) {
        data->Redo();
    }
}

void ObjectToolsManager::UndoAllToolActions() {
    // Walks a copy, because an undo runs callbacks and listeners, and an action recorded by one of
    // them could reallocate the history under the loop.
    for (const ToolActionPtr& action : std::vector(_performedActions)) {
        action->Undo();
    }
}

void ObjectToolsManager::RedoAllToolActions() {
    for (const ToolActionPtr& action : std::vector(_performedActions)) {
        action->Redo();
    }
}

bool ObjectToolsManager::SwitchOpenStateUndoPanel() {
    _undoItemToolIsOpen = !_undoItemToolIsOpen;
    return _undoItemToolIsOpen;
}

// Seen from the front, a quarter turn about the horizontal axis takes the panel's height to nothing.
bool ObjectToolsManager::CollapseAllToolAction(Node& panel) {
    const bool isOpen = SwitchOpenStateUndoPanel();
    TweenScale(panel, {1, isOpen ? 1 : 0, 1}, CollapseSeconds);
    return isOpen;
}

void ObjectToolsManager::LeaveCurrentTool() {
    if (!_currentActiveToolService) {
        return;
    }
    _currentActiveToolService->Disable();
    // `Disable` has run by now with the subscription still in place, so an action raised by it is
    // made final here too. The history is emptied before the first `Apply`, which receives each
    // action's present state, done or undone.
    for (const ToolActionPtr& action : std::exchange(_performedActions, {})) {
        action->Apply();
    }
    _currentActiveToolService->OnToolActionPerformed.Unsubscribe(this);
}

void ObjectToolsManager::UpdateTimeScale() {
    // Leaving the default tool at a scale of 0.5 stores 0.5 and sets 0; coming back sets 0.5
    // again.
    if (_activeTool->Name == _objectToolsLibrariesContainer.DefaultTool->AbstractToolData()->Name) {
        _timeScaleService.SetTimeScale(_cachedTimeScale);
        return;
    }
    _cachedTimeScale = _timeScaleService.CurrentTimeScale();
    _timeScaleService.SetTimeScale(0);
}

void ObjectToolsManager::RecordAction(const ToolActionPtr& action) {
    _performedActions.push_back(action);
    OnActiveToolPerformedActionsUpdated.Fire();
}

}  // namespace plonx
