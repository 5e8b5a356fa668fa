#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/locations/data/location_data_library.h"
#include "game/scenarios/scenario_type.h"

namespace plonx {

class ScenarioPresetDataContainer;

/// One level of a scenario.
class ScenarioLocationData final : public LocationData {
public:
    std::string ScenarioName;
    /// Whether the level's save is applied in full, with its camera and weather.
    bool UseFullPresetData = false;
    std::shared_ptr<plonx::ScenarioPresetDataContainer> ScenarioPresetDataContainer;
};

/// Holds one scenario level.
class ScenarioLocationDataContainer final : public AbstractLocationDataContainer {
public:
    std::shared_ptr<ScenarioLocationData> ScenarioData;

    std::shared_ptr<plonx::LocationData> LocationData() const override { return ScenarioData; }
};

/// The levels of one scenario, in playing order.
class ScenarioDataLibrary final : public AbstractLocationDataLibrary {
public:
    plonx::ScenarioType ScenarioType = plonx::ScenarioType::None;
    /// The tickets that completing the scenario earns.
    int SkipItPrizeForComplete = 15;
    std::vector<std::shared_ptr<ScenarioLocationDataContainer>> DataContainers;

    Containers LocationDataList() const override { return {DataContainers.begin(), DataContainers.end()}; }
    /// The place of the first level with this location id, or -1.
    int IndexOf(std::string_view scenarioId) const;
};

/// Every scenario. Of several libraries with one type, only the first is found by that type.
class ScenarioDataLibraries {
public:
    std::vector<std::shared_ptr<ScenarioDataLibrary>> ScenarioDataLibs;

    /// Null when there is no such level.
    std::shared_ptr<ScenarioLocationData> GetScenarioData(ScenarioType scenarioType, std::string_view scenarioId) const;
    std::shared_ptr<ScenarioLocationData> GetFirstScenarioData(ScenarioType scenarioType) const;
    /// -1 when there is no such library.
    int GetScenarioLibrarySize(ScenarioType scenarioType) const;
    /// (`None`, -1) for an unknown id.
    std::pair<ScenarioType, int> GetScenarioIndexInLibrary(std::string_view scenarioId) const;

private:
    const ScenarioDataLibrary* FindLibrary(ScenarioType scenarioType) const;
};

/// One tile of the menu of scenarios.
struct ModDataContainer {
    SpritePtr ModIcon;
    std::string ModName;
    std::string ModDescription;
    bool IsComingSoon = false;
    plonx::ScenarioType ScenarioType = plonx::ScenarioType::None;
};

/// The menu of scenarios.
struct ModsDataLibrary {
    std::string WindowText;
    std::vector<std::shared_ptr<ModDataContainer>> ModData;
};

}  // namespace plonx
