#pragma once

#include <span>

#include "game/objects/components/base_object_component.h"
#include "game/objects/teams/team.h"

namespace plonx {

class ObjectCollisionsDetector;
class ObjectController;
class TeamMember;

/// Looks for other characters that have a team part, around its node.
class EnemyTeamDetector final : public BaseObjectComponent {
public:
    Ref<ObjectCollisionsDetector> _collisionsDetector;
    Ref<TeamMember> _teamMember;
    float _searchingRadius = 2;

    /// Once in each search for each character found that is no team-mate.
    Event<ObjectController&, Team> OnEnemyDetected;

    void Validate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSearchPerformed(std::span<const Ref<Node>> found);
    void Examine(BaseComponentsKeeper& root);
};

}  // namespace plonx
