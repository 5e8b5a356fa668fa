#pragma once

#include "game/functions_tools/tools/object_tool_service.h"
#include "game/functions_tools/tools/tool_data.h"
#include "game/objects/teams/team_service.h"

namespace plonx {

/// Shows the flags of the teams while it is active. The HUD does the assigning.
class TeamMemberToolHandler final : public AbstractObjectFunctionToolHandler<TeamMemberToolData> {
public:
    TeamMemberToolHandler(SignalBus& signalBus, Camera& sceneCamera, TeamService& teamService)
        : AbstractObjectFunctionToolHandler(signalBus, sceneCamera), _teamService(teamService) {}

    void Disable() override {
        AbstractObjectFunctionToolHandler::Disable();
        _teamService.ActiveToolChanged.Fire(false);
    }

private:
    void OnToolActivated() override { _teamService.ActiveToolChanged.Fire(true); }

    TeamService& _teamService;
};

}  // namespace plonx
