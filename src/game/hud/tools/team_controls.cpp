/*
 * Lets a tap put a ragdoll into the chosen team. A button stores its team in `_team` through
 * `SelectTeam`, which also updates the tooltip and the marks. `OnPointerDown` later reads `_team`
 * for the ragdoll under the finger, so the choice holds for one tap after another until another
 * button is clicked.
 */
#include "game/hud/tools/team_controls.h"

#include <array>

#include "engine/injection/container.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input_ui/touch/intersection_handler.h"
#include "game/objects/teams/team_member.h"
#include "game/objects/teams/team_service.h"
#include "game/ragdolls/ragdoll_controller.h"

namespace plonx {

namespace {

/// In the order of `Team`.
constexpr std::array TeamNames{"None", "Red", "Yellow", "Green", "Blue"};

}  // namespace

TeamControls::TeamControls() {
    Handles("OnRedButtonClicked", &TeamControls::OnTeamButtonClicked<Team::Red>);
    Handles("OnYellowButtonClicked", &TeamControls::OnTeamButtonClicked<Team::Yellow>);
    Handles("OnGreenButtonClicked", &TeamControls::OnTeamButtonClicked<Team::Green>);
    Handles("OnBlueButtonClicked", &TeamControls::OnTeamButtonClicked<Team::Blue>);
    Handles("OnResetButtonClicked", &TeamControls::OnTeamButtonClicked<Team::None>);
}

void TeamControls::SelectTeam(Team team) {
    _team = team;
    // The enum value is the index of the name, so a new team needs a name at the same place; `at`
    // throws for a value past the end.
    const char* name = TeamNames.at(static_cast<std::size_t>(team));
    _mainToolTip->SetText(team == Team::None ? "Tap on ragdoll to reset team"
                                             : fmt::format("Tap on ragdoll to change team to {0}", name));
    for (const auto& [markedTeam, mark] : Marks) {
        mark->SetActive(markedTeam == team);
    }
}

void TeamControls::OnPointerDown(const IntersectionsData& intersections) const {
    if (intersections.Objects.empty()) {
        return;
    }
    // The first object of the list decides. If it does not belong to a ragdoll, the tap does
    // nothing, even if a ragdoll comes later in the list.
    auto* keeper = intersections.Objects.front()->GetComponentInParent<BaseComponentsKeeper>();
    if (!keeper || !keeper->TryToGetFirstComponentOfTypeInRoot<RagdollController>(false)) {
        return;
    }
    auto* member = keeper->TryToGetFirstComponentOfTypeInRoot<TeamMember>(false);
    // A ragdoll without a member component gets one in no team first, and then joins the chosen
    // team like any other.
    _teamService->PutInTeam(member ? *member : _teamService->BuildTeamMember(*keeper, Team::None), _team);
}

void TeamControls::Construct(Container& container) {
    container.Fill(_teamService);
}

}  // namespace plonx
