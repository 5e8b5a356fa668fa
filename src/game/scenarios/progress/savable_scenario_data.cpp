/*
 * Turns one kind's progress into JSON text and back. Writing numbers the records in sequence, and
 * reading collects level records under those numbers so that a later reference yields the same
 * shared object. Levels live in a list of pairs instead of a hash map, which keeps their order
 * through a write and a read at the cost of linear searches.
 */
#include "game/scenarios/progress/savable_scenario_data.h"

#include <map>

#include "engine/storage/json.h"

namespace plonx {
namespace {

using engine::Json;
using engine::JsonError;

/// The records of a text by their "$id", so that a "$ref" finds the one it names.
using Identified = std::map<std::string, std::shared_ptr<SavableScenarioLevelData>, std::less<>>;

std::shared_ptr<SavableScenarioLevelData> ReadLevel(const Json& value, Identified& identified) {
    // A value that is no object, such as the null written for a missing record, reads back as a
    // null record.
    if (!value.IsObject()) {
        return nullptr;
    }
    // A reference stands for the whole record, so it is resolved before any other member is read.
    // Both keys then share one object, and a change through one shows through the other.
    if (const Json* ref = value.Find("$ref")) {
        const auto found = ref->IsString() ? identified.find(ref->AsString()) : identified.end();
        if (found == identified.end()) {
            throw JsonError("A level refers to no earlier record");
        }
        return found->second;
    }
    auto level = std::make_shared<SavableScenarioLevelData>();
    if (const Json* id = value.Find("$id"); id && id->IsString()) {
        identified[id->AsString()] = level;
    }
    if (const Json* levelId = value.Find("LevelId"); levelId && !levelId->IsNull()) {
        level->LevelId = levelId->AsString();
    }
    if (const Json* topScore = value.Find("TopScore"); topScore && !topScore->IsNull()) {
        const std::int64_t score = topScore->AsInteger();
        // The value is read with 64 bits and checked before it is narrowed: 2147483648 throws
        // instead of wrapping to a negative score.
        if (score < INT32_MIN || score > INT32_MAX) {
            throw JsonError("TopScore is out of range");
        }
        level->TopScore = static_cast<int>(score);
    }
    if (const Json* finished = value.Find("IsFinished"); finished && !finished->IsNull()) {
        level->IsFinished = finished->AsBool();
    }
    return level;
}

}  // namespace

// Null also comes back for a key that is present with a null record, so a caller cannot tell the
// two cases apart.
std::shared_ptr<SavableScenarioLevelData> SavableScenarioData::Find(std::string_view levelId) const {
    for (const auto& [id, level] : SavedLevelDataDictionary) {
        if (id == levelId) {
            return level;
        }
    }
    return nullptr;
}

std::string WriteScenarioProgress(const SavableScenarioData& data) {
    int nextId = 1;
    // Each call takes the next number, so the order of the calls fixes the ids: the root gets 1,
    // the map 2 and the levels 3, 4 and so on. A null record takes no number.
    const auto id = [&nextId] { return Json::Member{"$id", std::to_string(nextId++)}; };
    Json::Object root{id(), {"ScenarioType", static_cast<int>(data.ScenarioType)}};
    Json::Object map{id()};
    for (const auto& [levelId, level] : data.SavedLevelDataDictionary) {
        if (!level) {
            map.push_back({levelId, Json()});
            continue;
        }
        map.push_back(
            {levelId,
             Json::Object{
                 id(), {"LevelId", level->LevelId}, {"TopScore", level->TopScore}, {"IsFinished", level->IsFinished}}});
    }
    root.push_back({"SavedLevelDataDictionary", std::move(map)});
    return Json(std::move(root)).Text();
}

std::shared_ptr<SavableScenarioData> ReadScenarioProgress(std::string_view text) {
    const Json root = Json::Parse(text);
    if (!root.IsObject()) {
        return nullptr;
    }
    auto data = std::make_shared<SavableScenarioData>();
    if (const Json* type = root.Find("ScenarioType"); type && !type->IsNull()) {
        data->ScenarioType = static_cast<ScenarioType>(type->AsInteger());
    }
    const Json* map = root.Find("SavedLevelDataDictionary");
    // Without a map the result is still a valid record of its kind, only with no levels.
    if (!map || map->IsNull()) {
        return data;
    }
    // Only level records are collected here. A reference to the id of the root or of the map finds
    // nothing and throws.
    Identified identified;
    for (const Json::Member& member : map->AsObject()) {
        // These members describe the map itself and are not levels, so neither name can serve as a
        // level id.
        if (member.Key == "$id" || member.Key == "$ref") {
            continue;
        }
        std::shared_ptr<SavableScenarioLevelData> level = ReadLevel(member.Value, identified);
        // A key met again replaces the earlier record in its place.
        bool replaced = false;
        for (auto& [id, existing] : data->SavedLevelDataDictionary) {
            if (id == member.Key) {
                existing = level;
                replaced = true;
            }
        }
        if (!replaced) {
            data->SavedLevelDataDictionary.emplace_back(member.Key, std::move(level));
        }
    }
    return data;
}

}  // namespace plonx
