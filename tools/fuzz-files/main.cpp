// Starts the real game on a damaged data folder. Usage: plonx-fuzz-files CORPUS_FOLDER [libFuzzer's options]
// An input is a JSON object from the name of each file in the folder to its text. An empty corpus folder is first
// filled with the folder that a short game leaves behind, with a reminder waiting.

#include <cstdlib>
#include <map>

#include "engine/injection/container.h"
#include "engine/platform/local_notifications.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/online/mods/bundle_manager.h"
#include "game/scenarios/progress/savable_scenario_data.h"
#include "game/scenarios/progress/scenario_save_service.h"
#include "game/services/analytics/analytics_manager.h"
#include "support/damaged_values.h"
#include "support/game_shortcuts.h"
#include "support/player.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace plonx {
namespace {

constexpr std::string_view SaveName = "Fuzzed";

/// A scenario's progress file, by its name in the data folder.
std::string ProgressFile(ScenarioType scenarioType) {
    return ScenarioSaveService::GetScenarioFullPath(scenarioType)
        .lexically_relative(engine::Storage::DataFolder())
        .string();
}

/// The files of the data folder that the game reads, and nothing that the game only writes.
std::vector<std::string> ReadFiles() {
    return {std::string(Preferences::FileName),
            std::string(SettingsFile::FileName),
            std::string(SettingsFile::CipherKeyFileName),
            AnalyticsManager::REGISTER_NAME,
            "af.logs",
            fmt::format("SaveData/{}.sm", SaveName),
            fmt::format("SaveData/{}.sd", SaveName),
            std::string(DailyRewardService::FileName),
            std::string(BundleManager::RegisterFileName),
            ProgressFile(ScenarioType::Cow),
            ProgressFile(ScenarioType::Slingshot),
            std::string(LocalNotifications::ScheduleFileName),
            std::string(LocalNotifications::IntentFileName)};
}

/// The progress of a kind of scenario with one level won and one begun.
std::string ScenarioProgress(ScenarioType scenarioType) {
    SavableScenarioData data;
    data.ScenarioType = scenarioType;
    auto won = std::make_shared<SavableScenarioLevelData>("won");
    won->IsFinished = true;
    data.SavedLevelDataDictionary.push_back({won->LevelId, won});
    auto begun = std::make_shared<SavableScenarioLevelData>("begun");
    data.SavedLevelDataDictionary.push_back({begun->LevelId, begun});
    return WriteScenarioProgress(data);
}

/// Each file's text by its name in the folder.
using Files = std::map<std::string, std::string>;

std::string TextOf(const Files& files) {
    Json::Object members;
    for (const auto& [name, text] : files) {
        members.push_back({name, text});
    }
    return Json(std::move(members)).Text();
}

std::optional<Files> Parsed(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) {
            return std::nullopt;
        }
        Files files;
        for (const Json::Member& member : json.AsObject()) {
            if (member.Value.IsString()) {
                files[member.Key] = member.Value.AsString();
            }
        }
        return files;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Player* player = nullptr;
/// The player's own folder, which the game goes back to between inputs.
std::filesystem::path ownFolder;

/// The folder as a short game leaves it: a save, the preferences, the cipher key, the queues of events and the
/// reminders.
std::string PlayedFolder() {
    GameShortcuts shortcuts(*player);
    shortcuts.FinishStarting();
    shortcuts.Spawn("crate", {0, 1});
    shortcuts.Save(std::string(SaveName));
    player->Wait(1);
    WriteFile(player->DataFolder() / SettingsFile::FileName, R"({"GeolocationAddress":"","UpdateAvailability":0})");
    SettingsFile::CipherKey();
    // What the calendar and the scenarios keep, as a player who has collected a day and won a level leaves it.
    WriteFile(player->DataFolder() / DailyRewardService::FileName,
              RewardRegister({RewardEntry(0, "saucer", RewardType::Object)}, 1767225660).ToJson());
    for (const ScenarioType scenarioType : {ScenarioType::Cow, ScenarioType::Slingshot}) {
        std::filesystem::create_directories(ScenarioSaveService::GetScenarioFullPath(scenarioType).parent_path());
        WriteFile(ScenarioSaveService::GetScenarioFullPath(scenarioType), ScenarioProgress(scenarioType));
    }
    // A reminder waiting, and one that opened the game.
    const LocalNotification reminder{.Id = 3,
                                     .Title = "Reminder",
                                     .Body = "Come back",
                                     .SmallIcon = "defaultsmallicon",
                                     .Group = "game_channel0",
                                     .Data = "3",
                                     .DeliveryTime = DateTime::Now().AddTicks(DateTime::TicksPerDay)};
    LocalNotifications::Schedule(reminder);
    LocalNotifications::SetLastIntent(reminder);
    Files files;
    for (const std::string& name : ReadFiles()) {
        files[name] = ReadFile(player->DataFolder() / name).value_or("");
    }
    return TextOf(files);
}

}  // namespace
}  // namespace plonx

using namespace plonx;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Log::SetThreshold(LogLevel::Error);
    player = new Player();
    // The graphics driver is loaded before the exit handler is set, so that the driver's own handlers run after the
    // game has closed: closing may still draw an autosave's preview.
    engine::GraphicsDevice::Current();
    std::atexit([] { delete player; });
    ownFolder = player->DataFolder();
    const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
    if (std::filesystem::is_directory(corpus) && std::filesystem::is_empty(corpus)) {
        WriteFile(corpus / "played", PlayedFolder());
    }
    return 0;
}

// Damages one file of the folder at a time, mostly by whole values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    RandomSource random(seed);
    std::optional<Files> files = Parsed({reinterpret_cast<const char*>(data), size});
    if (!files || random.Value() < 0.02f) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const std::vector<std::string> names = ReadFiles();
    const std::string& name = names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
    std::string text = (*files)[name];
    if (random.Value() < 0.7f && text.find("\":") != std::string::npos) {
        ReplaceValue(text, random);
    } else {
        const std::size_t room = text.size() + 64;
        text.resize(room);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), room - 64, room));
    }
    (*files)[name] = std::move(text);
    const std::string bundle = TextOf(*files);
    return bundle.size() <= maxSize ? bundle.copy(reinterpret_cast<char*>(data), bundle.size()) : size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Files> files = Parsed({reinterpret_cast<const char*>(data), size});
    if (!files) {
        return 0;
    }
    const TemporaryFolder folder;
    for (const std::string& name : ReadFiles()) {
        if (const auto found = files->find(name); found != files->end()) {
            std::filesystem::create_directories((folder / name).parent_path());
            WriteFile(folder / name, found->second);
        }
    }
    const LogCapture log;
    player->Options().DataFolder = folder.Path();
    player->Restart();
    GameShortcuts shortcuts(*player);
    shortcuts.FinishStarting();
    try {
        shortcuts.Load(std::string(SaveName));
        player->Wait(0.2f);
    } catch (const std::runtime_error&) {
        // A save that is not listed, or that does not load, is told to the player; the game goes on.
    }
    shortcuts.Spawn("crate", {0, 1});
    player->Wait(0.2f);
    if (Errors::Count() > 0) {
        for (const LogCapture::Line& line : log.Lines) {
            fmt::print(stderr, "{}\n", line.Text);
        }
        std::abort();
    }
    // The damaged folder goes, and the game with it.
    player->Options().DataFolder = ownFolder;
    player->Restart();
    return 0;
}
