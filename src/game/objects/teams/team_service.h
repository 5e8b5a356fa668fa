#pragma once

#include "game/objects/components/base_components_keeper.h"
#include "game/objects/teams/team.h"

namespace plonx {

class ComponentFactory;
class TeamMember;

/// Puts characters into teams.
class TeamService {
public:
    Event<bool> FlagsVisibleChanged;
    /// Fired by the tools whenever the active one changes, with whether it is now the team tool.
    Event<bool> ActiveToolChanged;

    explicit TeamService(ComponentFactory& componentFactory) : _componentFactory(componentFactory) {}

    /// Moves the member's node, and all below it, to the team's layer.
    void PutInTeam(TeamMember& member, Team team);
    /// Adds a member to the root of the keeper's object.
    TeamMember& BuildTeamMember(BaseComponentsKeeper& keeper, Team defaultTeam);

    bool IsFlagsAlwaysVisible() const { return _isFlagsAlwaysVisible; }
    void ToggleFlagsAlwaysVisible(bool isAlwaysVisible);

private:
    ComponentFactory& _componentFactory;
    bool _isFlagsAlwaysVisible = false;
};

}  // namespace plonx
