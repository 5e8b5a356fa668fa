#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/scenarios/scenario_type.h"

namespace plonx {

/// The player's record of one level.
struct SavableScenarioLevelData {
    std::string LevelId;
    /// Kept as read; nothing changes it.
    int TopScore = 0;
    /// Won since its kind was last opened again.
    bool IsFinished = false;

    SavableScenarioLevelData() = default;
    explicit SavableScenarioLevelData(std::string levelId) : LevelId(std::move(levelId)) {}
};

/// What one progress file holds: a record for every level of its kind that was ever looked up.
struct SavableScenarioData {
    plonx::ScenarioType ScenarioType = plonx::ScenarioType::None;
    /// By level id, in the order the levels were first added.
    std::vector<std::pair<std::string, std::shared_ptr<SavableScenarioLevelData>>> SavedLevelDataDictionary;

    SavableScenarioData() = default;
    explicit SavableScenarioData(plonx::ScenarioType scenarioType) : ScenarioType(scenarioType) {}

    /// Null when the map has no such level.
    std::shared_ptr<SavableScenarioLevelData> Find(std::string_view levelId) const;
};

/// The text of a progress file: one compact JSON object whose records each begin with a "$id", the map being an object
/// with one member per level in map order.
std::string WriteScenarioProgress(const SavableScenarioData& data);
/// Null for a text that holds no record. Throws JsonError for one that is no JSON at all. Unknown members are skipped,
/// missing ones keep their defaults, and "$ref" finds an earlier record of the text.
std::shared_ptr<SavableScenarioData> ReadScenarioProgress(std::string_view text);

}  // namespace plonx
