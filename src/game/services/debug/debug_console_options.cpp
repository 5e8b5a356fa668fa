/*
 * Builds the table of debug console lines and holds the logic that prints, changes and finds them.
 * BuildOptions fills the table once; its callbacks then work on DebugOptions, game services or the
 * platform at the moment they are called. Callers get a line from DebugConsoleOptions or
 * FindDebugConsoleOption, print it with ValueText and edit it with Change, which brings the value
 * into range before Set sees it. A service that cannot be found is logged and the callback does
 * nothing more. Tasks started by a button go to LogFailure, because Press returns nothing that
 * could be awaited.
 */
#include "game/services/debug/debug_console_options.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/ads/service/ads_service.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/services/analytics/sdks/analytics_sdks.h"
#include "game/services/debug/debug_options.h"
#include "game/services/debug/forced_update_popup.h"

namespace plonx {
namespace {

/// The service from the application's container, or none, logged, when the game has not bound it.
template <class T>
T* ApplicationService(std::string_view option) {
    // Looked up at each press and not when the table is built, so a service bound after that is
    // still found.
    T* service = engine::Scenes::Persistent().Services().TryResolve<T>();
    if (service == nullptr) {
        Log::Error("{}: the game has no such service here", option);
    }
    return service;
}

/// The service from the first loaded scene that has one, or none, logged.
template <class T>
T* SceneService(std::string_view option) {
    // The persistent scene is skipped because ApplicationService covers it. With several scenes
    // loaded, the order of All() decides whose service wins.
    for (const auto& scene : engine::Scenes::All()) {
        if (scene.get() != &engine::Scenes::Persistent()) {
            if (T* service = scene->Services().TryResolve<T>()) {
                return service;
            }
        }
    }
    Log::Error("{}: this scene has no such service", option);
    return nullptr;
}

void LoadScenarioLevel(std::string_view option, ScenarioType type, int number) {
    // Both services are looked up before either is checked, so one press logs both when both are
    // absent.
    auto* provider = ApplicationService<ScenariosDataProvider>(option);
    auto* loader = ApplicationService<ScenarioLoader>(option);
    if (provider == nullptr || loader == nullptr) {
        return;
    }
    // A number outside the list was already logged by PickScenarioLevel, so nothing more is
    // reported here.
    if (std::optional<ScenarioData> level = PickScenarioLevel(provider->GetAllScenarioLocationsOfType(type), number)) {
        LogFailure(RunOwner(), loader->LoadScenarioLevel(*level));
    }
}

// Ties a switch to a bool field. The lambdas capture the member pointer and call Current() each
// time, because the table is static and must not hold on to the options of one run. Any value
// other than 0 counts as on.
DebugConsoleOption Switch(std::string category, std::string name, bool DebugOptions::* field) {
    return {.Category = std::move(category),
            .Name = std::move(name),
            .Kind = DebugOptionKind::Switch,
            .Max = 1,
            .Get = [field] { return DebugOptions::Current().*field ? 1.0f : 0.0f; },
            .Set = [field](float value) { DebugOptions::Current().*field = value != 0; }};
}

// Rounds to the nearest whole number before storing, so 3.6 becomes 4 and not 3 as a plain cast
// would give.
DebugConsoleOption Integer(std::string category, std::string name, int DebugOptions::* field, int min, int max) {
    return {.Category = std::move(category),
            .Name = std::move(name),
            .Kind = DebugOptionKind::Integer,
            .Min = static_cast<float>(min),
            .Max = static_cast<float>(max),
            .Get = [field] { return static_cast<float>(DebugOptions::Current().*field); },
            .Set = [field](float value) { DebugOptions::Current().*field = static_cast<int>(std::lround(value)); }};
}

// The step is only carried along as data: neither Change nor Set snaps a value to it.
DebugConsoleOption Number(std::string category, std::string name, float DebugOptions::* field, float min, float max,
                          float step) {
    return {.Category = std::move(category),
            .Name = std::move(name),
            .Kind = DebugOptionKind::Number,
            .Min = min,
            .Max = max,
            .Step = step,
            .Get = [field] { return DebugOptions::Current().*field; },
            .Set = [field](float value) { DebugOptions::Current().*field = value; }};
}

// Kind is left out because Button is its default. With no Get and no Set, ValueText gives an empty
// string and Change returns at once.
DebugConsoleOption Button(std::string category, std::string name, std::function<void()> press) {
    return {.Category = std::move(category), .Name = std::move(name), .Press = std::move(press)};
}

std::vector<DebugConsoleOption> BuildOptions() {
    std::vector<DebugConsoleOption> options;
    options.push_back({.Category = "Ads",
                       .Name = "UnlockADItems",
                       .Kind = DebugOptionKind::Switch,
                       .Max = 1,
                       .Get = [] { return DebugOptions::Current().UnlockItems ? 1.0f : 0.0f; },
                       .Set =
                           [](float value) {
                               auto* locks = ApplicationService<ObjectLockService>("UnlockADItems");
                               // Leaves before the flag is written, so the switch does not read as
                               // on while no lock was touched.
                               if (locks == nullptr) {
                                   return;
                               }
                               DebugOptions::Current().UnlockItems = value != 0;
                               if (value != 0) {
                                   locks->UnlockAll();
                               } else {
                                   locks->RestoreLock();
                               }
                           }});
    options.push_back(Switch("Ads", "DisableTimer", &DebugOptions::EnableTimerButton));
    options.push_back(Button("Ads", "OpenAllDaylis", [] {
        if (auto* rewards = SceneService<DailyRewardService>("OpenAllDaylis")) {
            // The task may outlive the scene that owns the service, so the lambdas hold a Ref that
            // can be tested. Once the service is gone, the first lambda reports that all is
            // collected and the loop ends. The last lambda needs no test of its own, since
            // UnlockAllRewards calls it right after the first one returned false.
            Ref<DailyRewardService> service = *rewards;
            LogFailure(
                RunOwner(),
                UnlockAllRewards(
                    service, [service] { return !service || service->CollectedAll(); },
                    [service] { return service ? static_cast<int>(service->Register().RewardEntries.size()) : 0; },
                    [service] { return service->UnlockNext(); }));
        }
    }));
    options.push_back(Button("Ads", "OpenNextDayly", [] {
        // When everything is collected the press does nothing and logs nothing.
        if (auto* rewards = SceneService<DailyRewardService>("OpenNextDayly"); rewards && !rewards->CollectedAll()) {
            LogFailure(RunOwner(), rewards->UnlockNext());
        }
    }));
    options.push_back(Button("Ads", "AdsRevard", [] {
        if (auto* ads = ApplicationService<AdsService>("AdsRevard")) {
            // The callback only writes a log line, which shows that the reward callback was
            // reached.
            ads->ShowRewardAdCallback([] { Log::Info("DebugRewardCallback"); }, "RewardPlacement");
        }
    }));
    options.push_back(Button("Ads", "AdsInter", [] { InterstitialAdView::ShowInterstitial("RewardPlacement"); }));
    options.push_back(Button("Ads", "ShowMediationDebugger", [] { engine::Platform::Ads().ShowMediationDebugger(); }));
    options.push_back(Integer("TouchRadius", "TouchRadius", &DebugOptions::TouchRadiusS, 0, 10));
    options.push_back(Switch("Panels", "FPSPanelState", &DebugOptions::EnableFPSPanel));
    // Written out by hand because the state is private to DebugOptions, and SetDrawing must also
    // create, show or hide the outlines.
    options.push_back({.Category = "Colliders",
                       .Name = "Drawing",
                       .Kind = DebugOptionKind::Switch,
                       .Max = 1,
                       .Get = [] { return DebugOptions::Current().Drawing() ? 1.0f : 0.0f; },
                       .Set = [](float value) { DebugOptions::Current().SetDrawing(value != 0); }});
    // Uses SetColliderWidth and not the Integer helper: writing the field alone would leave
    // existing outlines at their old width. The values are hundredths of a unit, so 1 to 6 means
    // 0.01 to 0.06.
    options.push_back(
        {.Category = "Colliders",
         .Name = "ColliderWidth",
         .Kind = DebugOptionKind::Integer,
         .Min = 1,
         .Max = 6,
         .Get = [] { return static_cast<float>(DebugOptions::Current().ColliderWidth()); },
         .Set = [](float value) { DebugOptions::Current().SetColliderWidth(static_cast<int>(std::lround(value))); }});
    options.push_back(Number("Ui", "ShortTapTimeInSecond", &DebugOptions::ShortTapTimeInSecondVar, 0.0175f, 1, 0.025f));
    options.push_back(Number("Ui", "StartDragInPercent", &DebugOptions::StartDragPercent, 0, 100, 1));
    options.push_back(Number("Camera", "EquipmentMenuCameraScaleSize", &DebugOptions::CameraScaleSize, 1, 10, 0.5f));
    // The index is cast straight to the enum, so the names must stay in the order of the enum's
    // values, and Max must be the last index, here 2 for three names.
    options.push_back({.Category = "OnSpawnOverlapSolving",
                       .Name = "OnSpawnOverlapSolving",
                       .Kind = DebugOptionKind::Choice,
                       .Max = 2,
                       .Choices = {"None", "BlockSpawn", "PhysicsParamsMod"},
                       .Get = [] { return static_cast<float>(DebugOptions::Current().OnSpawnOverlapSolvingType); },
                       .Set =
                           [](float value) {
                               DebugOptions::Current().OnSpawnOverlapSolvingType =
                                   static_cast<OnSpawnOverlapSolvingType>(std::lround(value));
                           }});
    options.push_back(Number("OnSpawnOverlapSolving", "OverlapMinDistanceFromBorder",
                             &DebugOptions::OnSpawnOverlapMinDistanceFromBorder, 0, 10, 0.05f));
    options.push_back(
        Switch("Scenarios", "ShowSandboxDebugPanelInScenarios", &DebugOptions::ShowSandboxPanelInScenarios));
    options.push_back(Switch("Scenarios", "ShowSavePanelDebugInScenarios", &DebugOptions::ShowSavePanelInScenarios));
    // These two only store a number; the buttons below read it when pressed. The range starts at
    // 0, but levels count from 1, so loading with 0 ends in a log line.
    options.push_back(Integer("Scenarios", "CowScenarioLevel", &DebugOptions::CowLevel, 0, 15));
    options.push_back(Integer("Scenarios", "SlingshotScenarioLevel", &DebugOptions::SlingshotLevel, 0, 15));
    options.push_back(Button("Scenarios", "LoadCowScenarioLevel", [] {
        LoadScenarioLevel("LoadCowScenarioLevel", ScenarioType::Cow, DebugOptions::Current().CowLevel);
    }));
    options.push_back(Button("Scenarios", "LoadSlingshotScenarioLevel", [] {
        LoadScenarioLevel("LoadSlingshotScenarioLevel", ScenarioType::Slingshot,
                          DebugOptions::Current().SlingshotLevel);
    }));
    options.push_back(Button("Analytic", "CopyVMRAnalyticsID", [] {
        const auto& vmr = AnalyticsSdks::Current().Vmr;
        // Without a Vmr object the id is empty, and the empty text still replaces what the
        // clipboard held.
        const std::string id = vmr ? vmr->UserId() : std::string();
        engine::Platform::SetClipboard(id);
        Log::Info("CopyVMRAnalyticsID {}", id);
    }));
    options.push_back(Button("ForceUpdate", "CallForceUpdate", [] {
        if (auto* popup = SceneService<IForcedUpdatePopup>("CallForceUpdate")) {
            popup->Simulate();
        }
    }));
    options.push_back(Button("ForceUpdate", "RemoveForceUpdateBanner", [] {
        if (auto* popup = SceneService<IForcedUpdatePopup>("RemoveForceUpdateBanner")) {
            popup->DestroyPopup();
        }
    }));
    options.push_back(Button("Utilities", "ClearPlayerPrefs", [] {
        Log::Info("Clearing PlayerPrefs");
        // Preferences also hold NotificationService's mark that its reminders are scheduled, so
        // the next start no longer finds it. Values in DebugOptions live in memory and keep their
        // state.
        engine::Preferences::DeleteAll();
    }));
    options.push_back(Button("Utilities", "LoadFirstTesningScene", [] {
        if (auto* scenes = ApplicationService<ISceneSwitcher>("LoadFirstTesningScene")) {
            LogFailure(RunOwner(), scenes->RestartFromBootScene());
        }
    }));
    // Read-only, as it has no Set. It shows the status stored when the options were created and
    // does not ask again.
    options.push_back({.Name = "NotificationPermission", .Kind = DebugOptionKind::Text, .Text = [] {
                           return std::string(NameOf(DebugOptions::Current().request));
                       }});
    return options;
}

}  // namespace

std::string DebugConsoleOption::ValueText() const {
    // Text and Button lines have no Get; 0 stands in, and their cases below do not use it.
    const float value = Get ? Get() : 0;
    switch (Kind) {
        case DebugOptionKind::Switch:
            return value != 0 ? "On" : "Off";
        case DebugOptionKind::Integer:
            return std::to_string(std::lround(value));
        case DebugOptionKind::Number:
            // Four significant digits are enough to show the smallest bound, 0.0175, in full,
            // while 1 prints without trailing zeros.
            return fmt::format("{:.4g}", value);
        case DebugOptionKind::Choice: {
            const auto index = static_cast<std::size_t>(std::lround(value));
            // An index without a name prints as a number, so an unexpected value stays visible and
            // does not read past the list.
            return index < Choices.size() ? Choices[index] : std::to_string(index);
        }
        case DebugOptionKind::Text:
            return Text ? Text() : std::string();
        case DebugOptionKind::Button:
            break;
    }
    return {};
}

void DebugConsoleOption::Change(float value) const {
    if (!Set) {
        return;
    }
    if (Kind == DebugOptionKind::Choice) {
        const float count = Max + 1;
        // The inner fmod keeps the sign of its input, so count is added and fmod taken again. With
        // three choices, 3 gives 0, while -1 gives -1, then 2, then 2. This lets a caller step
        // past either end.
        Set(std::fmod(std::fmod(std::round(value), count) + count, count));
    } else {
        Set(std::clamp(value, Min, Max));
    }
}

const std::vector<DebugConsoleOption>& DebugConsoleOptions() {
    // Built on the first call and never changed afterwards, so references and the pointers from
    // FindDebugConsoleOption stay valid.
    static const std::vector<DebugConsoleOption> options = BuildOptions();
    return options;
}

// Compares the exact name and ignores the category, so names must be unique across the whole
// table: the first match wins. Returns null when nothing matches.
const DebugConsoleOption* FindDebugConsoleOption(std::string_view name) {
    for (const DebugConsoleOption& option : DebugConsoleOptions()) {
        if (option.Name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::optional<ScenarioData> PickScenarioLevel(const std::vector<ScenarioData>& levels, int number) {
    // The test for less than 1 comes first, so a negative number never reaches the cast, where it
    // would turn into a huge one. With 5 levels, 1 to 5 pass and give indexes 0 to 4; an empty
    // list refuses every number.
    if (number < 1 || static_cast<std::size_t>(number) > levels.size()) {
        Log::Error("There is no scenario level {}: the kind has {}", number, levels.size());
        return std::nullopt;
    }
    return levels[static_cast<std::size_t>(number - 1)];
}

// The functions are taken by value so that they live in the coroutine's own frame; references to
// the caller's lambdas would dangle after the first suspension.
Task<> UnlockAllRewards(Owner, std::function<bool()> collectedAll, std::function<int()> collectedCount,
                        std::function<Task<>()> unlockNext) {
    while (!collectedAll()) {
        const int before = collectedCount();
        co_await unlockNext();
        // Guards against an endless loop when unlocking has no effect. Going from 3 to 4
        // continues, while 3 again stops with a warning. If the service vanishes meanwhile, the
        // count falls to 0, and either this test or collectedAll ends the loop.
        if (collectedCount() == before) {
            Log::Warning("No further daily reward can be collected");
            co_return;
        }
    }
}

}  // namespace plonx
