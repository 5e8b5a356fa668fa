/*
 * Shows the team controls when the tool is a `TeamMemberToolData`, and passes touches on to them
 * while such a tool is the current one.
 */
#include "game/hud/tools/tool_additional_content.h"

#include "game/functions_tools/tools/tool_data.h"
#include "game/hud/tools/team_controls.h"

namespace plonx {

bool ToolAdditionalContent::ExistsFor(const AbstractToolData& tool) {
    return dynamic_cast<const TeamMemberToolData*>(&tool) != nullptr;
}

void ToolAdditionalContent::ShowIfExists(const AbstractToolData& tool) const {
    // Hiding first makes the controls go from hidden to visible, even if they were already showing
    // for the previous tool.
    HideAll();
    _teamControls->SetVisible(ExistsFor(tool));
}

void ToolAdditionalContent::OnPointerDown(const IntersectionsData& intersections) const {
    if (_currentTool && ExistsFor(*_currentTool)) {
        _teamControls->OnPointerDown(intersections);
    }
}

void ToolAdditionalContent::HideAll() const {
    _teamControls->SetVisible(false);
}

}  // namespace plonx
