#pragma once

#include <vector>

#include "game/functions_tools/tools/abstract_tool_data.h"
#include "game/functions_tools/tools/tool_action_data.h"

namespace plonx {

class IObjectToolService;
class ObjectToolsLibrariesContainer;
class TimeScaleService;

/// Keeps exactly one of a location's tools active, stops time while that is not the default one, and records what it
/// does for undo. Leaving a tool makes its history final.
class ObjectToolsManager final : public Object {
public:
    Event<const ToolDataPtr&> OnActiveToolChanged;

    /// An action has been recorded. It is not raised when the history is cleared.
    Event<> OnActiveToolPerformedActionsUpdated;

    /// Takes every `IObjectToolService` of the container, and starts with the default tool.
    ObjectToolsManager(Container& container, ObjectToolsLibrariesContainer& objectToolsLibrariesContainer,
                       TimeScaleService& timeScaleService);

    const ToolDataPtr& ActiveTool() const { return _activeTool; }

    /// The oldest first.
    const std::vector<ToolActionPtr>& ActiveToolPerformedActions() const { return _performedActions; }

    /// Go back to the default tool between two others: the time scale to restore is taken at every other choice.
    void SetActiveTool(const ToolDataPtr& toolData);
    void ResetToDefaultTool();

    /// An action that is not in the history is ignored.
    void UndoToolAction(const ToolActionPtr& data);
    void RedoToolAction(const ToolActionPtr& data);
    void UndoAllToolActions();
    void RedoAllToolActions();

    /// Returns whether the undo panel is open now.
    bool SwitchOpenStateUndoPanel();

    /// The same, and folds the panel edge-on, or out again, over 0.3 s.
    bool CollapseAllToolAction(Node& panel);

private:
    void LeaveCurrentTool();
    void UpdateTimeScale();
    void RecordAction(const ToolActionPtr& action);

    ObjectToolsLibrariesContainer& _objectToolsLibrariesContainer;
    TimeScaleService& _timeScaleService;
    std::vector<IObjectToolService*> _objectToolServices;
    IObjectToolService* _currentActiveToolService = nullptr;
    ToolDataPtr _activeTool;
    std::vector<ToolActionPtr> _performedActions;
    float _cachedTimeScale;
    bool _undoItemToolIsOpen = true;
};

}  // namespace plonx
