#pragma once

#include <string_view>

#include "game/locations/grid/location_grid.h"

namespace engine {
class UiDropdown;
}  // namespace engine

namespace plonx {

/// The option for the spacing of the location's grid, or for none.
class LocationGridUI final : public Component {
public:
    static constexpr std::string_view DROPDOWN_VALUE_KEY = "LocationGridUIDropdownValue";
    static constexpr std::string_view GRID_VALUE_KEY = LocationGrid::StepPreference;

    Ref<UiDropdown> _gridDropdown;

    /// Ignores an index that names no spacing.
    void OnGridDropdownHandler(int index);
    /// Shows the state of the live grid, if the location has one.
    void UpdateCurrentStatus();
    /// 0 for a spacing that is not offered.
    int ConvertGridStepToDropdownIndex(float step) const;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The grid is bound only when the location has been built, so it is looked up at each use.
    Container* _container = nullptr;
    LocationGridStepsSettings* _settings = nullptr;
};

}  // namespace plonx
