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
    /// Whether anybody hears of what its search finds: of the enemies, or of everything that it finds.
    bool IsSearchHeard() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSearchPerformed(std::span<const Ref<Node>> found);
    void Examine(BaseComponentsKeeper& root);

    /// Whether it hears its own search, as it does while it is switched on.
    bool _hearsSearch = false;
};

}  // namespace plonx
