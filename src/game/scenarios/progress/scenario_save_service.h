#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/prelude.h"
#include "game/scenarios/progress/savable_scenario_data.h"

namespace plonx {

/// Owns the progress files, one for each kind of scenario. They are read when the service is made, so that the first
/// question about progress already has its answer.
class ScenarioSaveService : public Object {
public:
    static constexpr std::string_view MetaExtension = ".ssv";

    ScenarioSaveService();

    static std::filesystem::path SaveFolderFullDirectory();
    static std::filesystem::path GetScenarioFullPath(ScenarioType scenarioType);

    /// Null for a kind that has no file.
    std::shared_ptr<SavableScenarioData> GetScenarioData(ScenarioType scenarioType) const;
    /// Null for a kind that has no file; otherwise the level's record, made unfinished if it is missing. A made record
    /// reaches the disk with the kind's next write.
    std::shared_ptr<SavableScenarioLevelData> GetScenarioLevelData(ScenarioType scenarioType,
                                                                   const std::string& levelId);
    /// Writes the kind's record as it is when called, in place of it the given one if there is one. Does nothing for a
    /// kind that has no file. A failed write is logged, and leaves the records in memory as they are.
    Task<> SaveScenarioData(ScenarioType scenarioType, std::shared_ptr<SavableScenarioData> data = nullptr);
    Task<> SaveScenariosData();
    std::vector<ScenarioType> GetSupportedScenarios() const;

    void Dispose() {}

private:
    std::map<ScenarioType, std::shared_ptr<SavableScenarioData>> _savableScenarioDataDict;
};

}  // namespace plonx
