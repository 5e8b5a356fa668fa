/*
 * Keeps the progress of each saved kind in memory and writes it to a file of its own on request.
 * The constructor loads every saved kind, which fixes the map's keys for good; a kind outside them
 * is answered with null or ignored. Callers get shared pointers to the live records, change them
 * in place, then call SaveScenarioData to write the kind's whole record. Questions are answered
 * from memory, as the files are read only at construction.
 */
#include "game/scenarios/progress/scenario_save_service.h"

#include "engine/storage/json.h"
#include "game/saves/files/file_io_util.h"

namespace plonx {
namespace {

// A kind gets a file, and records that can be saved, only by being listed here.
constexpr ScenarioType SavedKinds[] = {ScenarioType::Cow, ScenarioType::Slingshot};

/// The kind's record as its file holds it, or a fresh one when there is no file or it cannot be used.
std::shared_ptr<SavableScenarioData> Load(ScenarioType scenarioType) {
    const std::filesystem::path path = ScenarioSaveService::GetScenarioFullPath(scenarioType);
    try {
        const std::optional<std::string> text = FileIoUtil::ReadFromFile(path);
        // No text, or an empty one, leads to the fresh record without a log line; only text that
        // cannot be used is logged.
        if (text && !text->empty()) {
            std::shared_ptr<SavableScenarioData> data = ReadScenarioProgress(*text);
            if (!data) {
                Log::Error("Cannot load {}: it holds no record", path.filename().native());
            } else if (data->ScenarioType != scenarioType) {
                // Filed under another kind, it would take that kind's place and be overwritten by its progress.
                Log::Error("Cannot load {}: it holds the progress of another kind", path.filename().native());
            } else {
                return data;
            }
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot load {}: {}", path.filename().native(), error.what());
    }
    return std::make_shared<SavableScenarioData>(scenarioType);
}

}  // namespace

ScenarioSaveService::ScenarioSaveService() {
    for (const ScenarioType kind : SavedKinds) {
        // Load never returns null, and SaveScenarioData puts in only a non-null record, so every
        // entry can be dereferenced without a check.
        _savableScenarioDataDict.emplace(kind, Load(kind));
    }
}

std::filesystem::path ScenarioSaveService::SaveFolderFullDirectory() {
    return FileIoUtil::CurrentDataPath() / "Scenario Saves";
}

std::filesystem::path ScenarioSaveService::GetScenarioFullPath(ScenarioType scenarioType) {
    // The file is found by the kind's name, so a change to what NameOf returns would leave the old
    // file unread and start that kind afresh.
    return SaveFolderFullDirectory() / (std::string(NameOf(scenarioType)) + std::string(MetaExtension));
}

std::shared_ptr<SavableScenarioData> ScenarioSaveService::GetScenarioData(ScenarioType scenarioType) const {
    const auto found = _savableScenarioDataDict.find(scenarioType);
    return found == _savableScenarioDataDict.end() ? nullptr : found->second;
}

std::shared_ptr<SavableScenarioLevelData> ScenarioSaveService::GetScenarioLevelData(ScenarioType scenarioType,
                                                                                    const std::string& levelId) {
    const std::shared_ptr<SavableScenarioData> data = GetScenarioData(scenarioType);
    if (!data) {
        return nullptr;
    }
    if (std::shared_ptr<SavableScenarioLevelData> level = data->Find(levelId)) {
        return level;
    }
    auto level = std::make_shared<SavableScenarioLevelData>(levelId);
    // The caller and the kind's record share this object, so a flag set on it later needs no
    // further call to be part of what is written.
    data->SavedLevelDataDictionary.emplace_back(levelId, level);
    return level;
}

Task<> ScenarioSaveService::SaveScenarioData(ScenarioType scenarioType, std::shared_ptr<SavableScenarioData> data) {
    const auto found = _savableScenarioDataDict.find(scenarioType);
    if (found == _savableScenarioDataDict.end()) {
        co_return;
    }
    if (data) {
        // Whoever still holds the replaced record keeps it alive, but it is no longer the one that
        // gets written.
        found->second = std::move(data);
    }
    // The text is made now, so that later changes do not reach this write; the queue keeps writes in order.
    const std::filesystem::path path = GetScenarioFullPath(scenarioType);
    std::string text = WriteScenarioProgress(*found->second);
    try {
        co_await FileIoUtil::WriteToFileAsync(path, std::move(text));
    } catch (const std::exception& error) {
        Log::Error("Cannot save {}: {}", path.filename().native(), error.what());
    }
}

Task<> ScenarioSaveService::SaveScenariosData() {
    for (const ScenarioType kind : GetSupportedScenarios()) {
        // The kinds are written one after another. A failed write is caught inside the call, so
        // the next kinds still get their turn.
        co_await SaveScenarioData(kind);
    }
}

std::vector<ScenarioType> ScenarioSaveService::GetSupportedScenarios() const {
    std::vector<ScenarioType> kinds;
    for (const auto& [kind, data] : _savableScenarioDataDict) {
        kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace plonx
