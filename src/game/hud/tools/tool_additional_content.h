#pragma once

#include "game/functions_tools/tools/abstract_tool_data.h"
#include "game/input_ui/widgets/ui_element.h"

namespace plonx {

struct IntersectionsData;
class TeamControls;

/// Holds the controls that only one tool has, in the border of tool mode.
class ToolAdditionalContent final : public UIElement {
public:
    Ref<TeamControls> _teamControls;

    static bool ExistsFor(const AbstractToolData& tool);

    /// Shows the tool's controls afresh, and hides all others.
    void ShowIfExists(const AbstractToolData& tool) const;
    void OnToolChanged(ToolDataPtr tool) { _currentTool = std::move(tool); }
    /// Passes a finger that has landed on to the controls of the current tool.
    void OnPointerDown(const IntersectionsData& intersections) const;

private:
    void Awake() override { HideAll(); }
    void OnComponentDisable() override { HideAll(); }
    void HideAll() const;

    ToolDataPtr _currentTool;
};

}  // namespace plonx
