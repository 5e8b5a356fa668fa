#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scenarios/scenario_type.h"

namespace plonx {

class SaveMeta;
class ScenarioLocationData;
class ScenarioRotationManager;
class ScenarioSaveFileRegister;
struct ScenarioTimeSlot;

/// One level that can be played now, and the meta record of its save when it has one.
struct ScenarioData {
    std::shared_ptr<plonx::ScenarioLocationData> ScenarioLocationData;
    std::shared_ptr<plonx::SaveMeta> SaveMeta;
};

/// Answers what the current slots of the rotation offer. It keeps nothing, so every answer is as the rotation is at
/// the call. Lookups by kind use the first current slot of that kind.
class ScenariosDataProvider {
public:
    ScenariosDataProvider(ScenarioSaveFileRegister& scenarioSaveFileRegister,
                          ScenarioRotationManager& scenarioRotationManager);

    /// In level order; empty when no current slot has the kind.
    std::vector<ScenarioData> GetAllScenarioLocationsOfType(ScenarioType scenarioType) const;
    /// Those of every current slot's kind, slot by slot.
    std::vector<ScenarioData> GetAllScenarioLocations() const;
    std::optional<ScenarioData> GetFirstScenarioDataOfType(ScenarioType scenarioType) const;
    /// Searches every current slot for the kind None.
    std::optional<ScenarioData> GetConcreteScenarioData(const std::string& levelId, ScenarioType scenarioType) const;
    /// The kind of the first current slot that holds the level; None when none does.
    ScenarioType GetScenarioType(const std::string& levelId) const;
    /// The tickets that finishing the kind's current slot earns; 0 when it has none.
    int GetScenarioReward(ScenarioType scenarioType) const;

private:
    const ScenarioTimeSlot* FirstSlotOf(ScenarioType scenarioType) const;

    ScenarioSaveFileRegister& _scenarioSaveFileRegister;
    ScenarioRotationManager& _scenarioRotationManager;
};

}  // namespace plonx
