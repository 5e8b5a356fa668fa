/*
 * Colours a team flag and decides when it shows. The always-visible setting takes precedence;
 * without it, the flag follows whether the team tool is active.
 */
#include "game/objects/teams/team_member_flag.h"

#include "engine/injection/container.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/teams/team_service.h"

namespace plonx {

Color TeamMemberFlag::GetTeamColor(Team team) {
    switch (team) {
        case Team::Red:
            return colors::Red;
        case Team::Yellow:
            return Color::FromBytes(255, 235, 4);
        case Team::Green:
            return colors::Green;
        case Team::Blue:
            return {0, 1, 1, 1};
        default:
            return colors::Clear;
    }
}

void TeamMemberFlag::Change(Team team) {
    _render->Color = GetTeamColor(team);
}

void TeamMemberFlag::UpdateFlagVisibleStatus() {
    ToggleFlagVisibleStatus(_teamService->IsFlagsAlwaysVisible());
}

void TeamMemberFlag::Validate() {
    FillFromNode(_render);
}

void TeamMemberFlag::Construct(Container& container) {
    container.Fill(_teamService);
}

void TeamMemberFlag::Awake() {
    BaseObjectComponent::Awake();
    // Subscribed once here and not on enabling, because the flag switches off its own node and
    // must still hear when to return. The service has to be injected before this runs.
    _teamService->ActiveToolChanged.Subscribe(this, &TeamMemberFlag::OnActiveToolChanged);
    _teamService->FlagsVisibleChanged.Subscribe(this, &TeamMemberFlag::UpdateFlagVisibleStatus);
    UpdateFlagVisibleStatus();
}

void TeamMemberFlag::OnActiveToolChanged(bool isTeamTool) {
    // While flags are always visible, leaving the team tool must not hide them.
    if (!_teamService->IsFlagsAlwaysVisible()) {
        ToggleFlagVisibleStatus(isTeamTool);
    }
}

}  // namespace plonx
