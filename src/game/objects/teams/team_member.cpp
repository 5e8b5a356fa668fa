/*
 * Keeps the flag's colour matched to the team, on waking and on each change, always before
 * `TeamChanged` listeners run.
 */
#include "game/objects/teams/team_member.h"

#include "game/objects/teams/team_member_flag.h"

namespace plonx {

void TeamMember::ChangeTeam(plonx::Team team) {
    Team = team;
    PaintFlag();
    TeamChanged.Fire(*this);
}

void TeamMember::Awake() {
    BaseObjectComponent::Awake();
    PaintFlag();
}

void TeamMember::PaintFlag() {
    if (Flag) {
        Flag->Change(Team);
    }
}

}  // namespace plonx
