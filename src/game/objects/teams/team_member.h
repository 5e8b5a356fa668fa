#pragma once

#include "game/objects/components/base_object_component.h"
#include "game/objects/teams/team.h"

namespace plonx {

class TeamMemberFlag;

/// The team of the character on whose root it sits. `TeamService` changes it together with the layers.
class TeamMember final : public BaseObjectComponent {
public:
    plonx::Team Team = plonx::Team::None;
    /// May be empty.
    Ref<TeamMemberFlag> Flag;

    Event<TeamMember&> TeamChanged;

    void ChangeTeam(plonx::Team team);

private:
    void Awake() override;
    void PaintFlag();
};

}  // namespace plonx
