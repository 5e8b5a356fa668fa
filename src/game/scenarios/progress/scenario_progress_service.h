#pragma once

#include <optional>
#include <string>

#include "game/common/prelude.h"
#include "game/scenarios/scenario_type.h"

namespace plonx {

class ScenarioRotationManager;
class ScenarioSaveService;
class ScenariosDataProvider;
struct SavableScenarioLevelData;

/// The only writer of the finished flags: marks a won level, tells what to play next, and opens a kind's levels again
/// whenever a new slot of that kind becomes current.
class ScenarioProgressService : public Object {
public:
    ScenarioProgressService(ScenariosDataProvider& scenariosDataProvider, ScenarioSaveService& scenarioSaveService,
                            ScenarioRotationManager& scenarioRotationManager);

    /// Sets the flag at once, then writes the kind's file.
    Task<> RegisterLevelFinish(ScenarioType scenarioType, std::string levelId);
    /// True also when the kind has no current level.
    bool IsScenarioFinished(ScenarioType scenarioType);
    /// The first current level of the kind that is not finished, else its first; nothing when it has none.
    std::optional<std::string> GetFirstUnfinishedLevel(ScenarioType scenarioType);
    std::shared_ptr<SavableScenarioLevelData> GetSavedLevelData(ScenarioType scenarioType, const std::string& levelId);
    /// Marks every current level of the kind finished.
    void DebugFinishScenario(ScenarioType scenarioType);

private:
    void OnPackActivated(const std::string& slotId);
    void SetFinished(ScenarioType scenarioType, bool isFinished);

    ScenariosDataProvider& _scenariosDataProvider;
    ScenarioSaveService& _scenarioSaveService;
    ScenarioRotationManager& _scenarioRotationManager;
};

}  // namespace plonx
