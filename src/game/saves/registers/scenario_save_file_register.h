#pragma once

#include <utility>

#include "game/saves/registers/preset_data.h"
#include "game/saves/registers/save_register.h"

namespace plonx {

class ScenarioLocationData;
class ScenarioRotationManager;

/// The saves of the scenario levels that can be played now, in the packaged folder "ScenariosPresets". The names come
/// from the levels of the current slots, and are listed again whenever a slot becomes current. Nothing is written here.
class ScenarioSaveFileRegister final : public BaseSaveFileRegister<SaveMeta> {
public:
    explicit ScenarioSaveFileRegister(ScenarioRotationManager& scenarioRotationManager);

    std::filesystem::path SaveFolderFullDirectory() const override;

    /// The meta record of the first listed file named by the level's preset; null when the level has none, or its
    /// file could not be read.
    std::shared_ptr<SaveMeta> TryToGetSaveMetaFromScenarioData(const ScenarioLocationData& locationData) const;

private:
    Table LoadSaveFiles() override;
    void UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>& list, const Table& table) override;

    ScenarioRotationManager& _scenarioRotationManager;
    /// The listed table, in order: name and meta record.
    std::vector<std::pair<std::string, std::shared_ptr<SaveMeta>>> _listed;
};

}  // namespace plonx
