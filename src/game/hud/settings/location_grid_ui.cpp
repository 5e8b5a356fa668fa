/*
 * Offers the spacings from the settings in a dropdown, applies the chosen one to the location's
 * grid and stores both the spacing and its index. On enabling, the dropdown takes the state of the
 * live grid, then the stored index if there is one, and only then is the handler subscribed.
 * Showing the choice therefore neither changes the grid nor writes the preferences.
 */
#include "game/hud/settings/location_grid_ui.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/ui_dropdown.h"

namespace plonx {

void LocationGridUI::OnGridDropdownHandler(int index) {
    if (index < 0 || index >= std::ssize(_settings->Steps)) {
        return;
    }
    const float step = _settings->Steps[index].Value;
    Preferences::SetFloat(GRID_VALUE_KEY, step);
    auto& grid = _container->Resolve<LocationGrid>();
    // An entry with a value of 0 or less means no grid: it is disabled and its step is not
    // changed.
    if (step > 0) {
        grid.Enable();
        grid.ChangeStep(step);
    } else {
        grid.Disable();
    }
    Preferences::SetInt(DROPDOWN_VALUE_KEY, index);
}

void LocationGridUI::UpdateCurrentStatus() {
    if (const auto* grid = _container->TryResolve<LocationGrid>()) {
        // A disabled grid is shown as index 0, so the first entry of the settings has to be the
        // one without a spacing.
        _gridDropdown->SetValue(grid->IsEnabled() ? ConvertGridStepToDropdownIndex(grid->Step()) : 0);
    }
}

int LocationGridUI::ConvertGridStepToDropdownIndex(float step) const {
    const auto& steps = _settings->Steps;
    const auto match =
        std::ranges::find_if(steps, [step](const auto& entry) { return Approximately(entry.Value, step); });
    // With values 0, 0.5 and 1, a step of 1 gives index 2, while 0.7 matches nothing and gives 0.
    return step == 0 || match == steps.end() ? 0 : static_cast<int>(match - steps.begin());
}

void LocationGridUI::Construct(Container& container) {
    container.Fill(_container, _settings);
    std::vector<std::string> names;
    for (const GridSteps& step : _settings->Steps) {
        names.push_back(step.Name);
    }
    _gridDropdown->SetOptions(std::move(names));
}

void LocationGridUI::OnEnable() {
    UpdateCurrentStatus();
    if (Preferences::HasKey(DROPDOWN_VALUE_KEY)) {
        _gridDropdown->SetValue(Preferences::GetInt(DROPDOWN_VALUE_KEY));
    }
    _gridDropdown->OnValueChanged.Subscribe(this, &LocationGridUI::OnGridDropdownHandler);
}

void LocationGridUI::OnDisable() {
    _gridDropdown->OnValueChanged.Unsubscribe(this);
}

}  // namespace plonx
