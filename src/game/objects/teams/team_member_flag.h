#pragma once

#include "game/objects/components/base_object_component.h"
#include "game/objects/teams/team.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class TeamService;

/// Shows a character's team colour while the team tool is active, or always. It switches its own node off and on.
class TeamMemberFlag final : public BaseObjectComponent {
public:
    Ref<SpriteRenderer> _render;

    /// Transparent for no team.
    static Color GetTeamColor(Team team);
    void Change(Team team);

    void Show() { ToggleFlagVisibleStatus(true); }
    void Hide() { ToggleFlagVisibleStatus(false); }
    void ToggleFlagVisibleStatus(bool isEnabled) { GetNode().SetActive(isEnabled); }
    /// Shown exactly if flags are always visible.
    void UpdateFlagVisibleStatus();

    void Validate() override;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnActiveToolChanged(bool isTeamTool);

    TeamService* _teamService = nullptr;
};

}  // namespace plonx
