#pragma once

#include <map>

#include "game/input_ui/widgets/ui_element.h"
#include "game/objects/teams/team.h"

namespace engine {
class UiText;
}  // namespace engine

namespace plonx {

struct IntersectionsData;
class TeamService;

/// The row of buttons that choose a team, which a ragdoll then joins when it is touched. It starts with red.
class TeamControls final : public UIElement {
public:
    Ref<UiText> _mainToolTip;
    /// The one of the chosen team is active.
    std::map<Team, Ref<Node>> Marks;

    TeamControls();

    void SelectTeam(Team team);
    void OnPointerDown(const IntersectionsData& intersections) const;

private:
    void Construct(Container& container) override;
    void OnComponentEnable() override { SelectTeam(Team::Red); }

    template <Team Chosen>
    void OnTeamButtonClicked(UIElement& /*sender*/) {
        SelectTeam(Chosen);
    }

    TeamService* _teamService = nullptr;
    Team _team = Team::None;
};

}  // namespace plonx
