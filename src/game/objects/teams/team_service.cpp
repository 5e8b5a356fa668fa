/*
 * Assigns teams by changing a character's physics layers and its member part together, and
 * announces changes in flag visibility.
 */
#include "game/objects/teams/team_service.h"

#include "game/common/game_object_physics_layer.h"
#include "game/common/utilities/extensions.h"
#include "game/objects/spawning/component_factory.h"
#include "game/objects/teams/team_member.h"

namespace plonx {

void TeamService::PutInTeam(TeamMember& member, Team team) {
    // Layers come first, so listeners to the team change already find them updated.
    SetLayerRecursively(member.GetNode(), GameObjectPhysicsLayer::GetTeamLayer(team));
    member.ChangeTeam(team);
}

TeamMember& TeamService::BuildTeamMember(BaseComponentsKeeper& keeper, Team defaultTeam) {
    auto& member = _componentFactory.InstantiateComponent<TeamMember>(keeper.GetRoot().GetNode());
    // A new member already has no team, so its layers stay untouched.
    if (defaultTeam != Team::None) {
        PutInTeam(member, defaultTeam);
    }
    return member;
}

void TeamService::ToggleFlagsAlwaysVisible(bool isAlwaysVisible) {
    // Stored before firing, because flags read it back in their handlers.
    _isFlagsAlwaysVisible = isAlwaysVisible;
    FlagsVisibleChanged.Fire(isAlwaysVisible);
}

}  // namespace plonx
