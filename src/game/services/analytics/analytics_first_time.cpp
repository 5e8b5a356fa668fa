/*
 * Waits for first-time milestones by polling conditions and reports each one under a step number.
 * The constructor arms eight steps: a Create or Awaiter method builds the condition, subscribing
 * to signals where it needs them, and Arm starts a task that polls it. Signal handlers only set
 * flags and cache references, which the conditions read later. A preference marker per step is the
 * shared memory between runs: it is tested before arming and again before sending. The static
 * CreateStepAwaiter overloads let other code arm steps without an instance.
 */
#include "game/services/analytics/analytics_first_time.h"

#include <algorithm>
#include <utility>

#include <fmt/ranges.h>

#include "engine/injection/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/fade_group.h"
#include "game/common/signals.h"
#include "game/hud/game_gui.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/input_ui/buttons/button.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/publishing/publishing_service.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"
#include "game/services/recording/recorder_controller.h"

namespace plonx {
namespace {

constexpr const char* StepKey = "step";
constexpr const char* FirstObjectMenuStep = "015";
constexpr std::size_t ThirdMod = 3;

// Step "015" gives "ANALYTICS_step015". The id lists add "Array" to the same pattern, so the list
// for step 120 does not collide with its marker.
std::string MarkerOf(const std::string& step) {
    return fmt::format("{}_{}{}", AnalyticsFirstTime::KeyHeader, StepKey, step);
}

// Only the presence of the key counts, not the number stored under it.
bool IsReported(const std::string& step) {
    return Preferences::HasKey(MarkerOf(step));
}

// The condition and the step are taken by value because the coroutine outlives the call that
// starts it; references could dangle while it waits.
Task<> AwaitForEventTrigger(Owner, std::function<bool()> conditionCheck, std::string step) {
    co_await Until(std::move(conditionCheck));
    // The step may have been armed more than once.
    if (IsReported(step)) {
        co_return;
    }
    // Nothing suspends between the check above and this write, so a second waiter for the same
    // step finds the marker when it resumes.
    Preferences::SetFloat(MarkerOf(step), 1);
    AnalyticsManager::LogCustom(StepKey, {{StepKey, step}});
    if (step == FirstObjectMenuStep) {
        VMREventsHelper::SendFirstMenuUse();
    }
}

// Stands in for the condition of a step already reported. Arm makes the same check and drops it,
// so its only purpose is to let the builders return before they subscribe to anything.
std::function<bool()> Never() {
    return [] { return false; };
}

/// Adds the ids not yet in the remembered list, writes it back, and holds once it has three. A list written again
/// unchanged is not written at all.
bool CountsThird(const char* key, const std::vector<std::string>& ids) {
    // Ids from earlier calls stay counted even when they are absent from the new ones. With "a|b"
    // remembered and b and c passed in, the list becomes a, b, c and the third is reached.
    std::vector<std::string> seen = AnalyticsFirstTime::SplitIds(Preferences::ViewString(key));
    for (const std::string& id : ids) {
        if (!id.empty() && std::ranges::find(seen, id) == seen.end()) {
            seen.push_back(id);
        }
    }
    Preferences::SetString(key, fmt::format("{}", fmt::join(seen, "|")));
    if (seen.size() < ThirdMod) {
        return false;
    }
    // The step's own marker takes over from here. Asking again after this would start a new list
    // from the current ids.
    Preferences::DeleteKey(key);
    return true;
}

}  // namespace

// The wait belongs to the run and not to an AnalyticsFirstTime, so whatever checkFunc captures
// must stay valid until the condition holds or the run ends.
void AnalyticsFirstTime::CreateStepAwaiter(std::function<bool()> checkFunc, const std::string& prefix) {
    if (!IsReported(prefix)) {
        AwaitForEventTrigger(RunOwner(), std::move(checkFunc), prefix);
    }
}

void AnalyticsFirstTime::CreateStepAwaiter(const std::string& prefix) {
    CreateStepAwaiter([] { return true; }, prefix);
}

AnalyticsFirstTime::AnalyticsFirstTime(SignalBus& signalBus, BundleManager& bundleManager,
                                       PublishingService& publishingService)
    : _signalBus(signalBus), _bundleManager(bundleManager), _publishingService(publishingService) {
    LaunchTriggers();
}

std::vector<std::string> AnalyticsFirstTime::SplitIds(std::string_view joined) {
    std::vector<std::string> ids;
    // Without a further bar the whole rest is the last id and the loop ends. "a||b|" gives a and
    // b.
    while (!joined.empty()) {
        const std::size_t bar = joined.find('|');
        const std::string_view id = joined.substr(0, bar);
        if (!id.empty()) {
            ids.emplace_back(id);
        }
        joined = bar == std::string_view::npos ? std::string_view{} : joined.substr(bar + 1);
    }
    return ids;
}

void AnalyticsFirstTime::LaunchTriggers() {
    // The argument is evaluated before Arm runs, so any signal subscription is in place before the
    // wait begins.
    Arm("015", CreateObjectMenuAwaiter());
    Arm("020", CreateToolAwaiter());
    Arm("030", CreateVideoRecordAwaiter());
    Arm("035", CreateVideoShareAwaiter());
    Arm("115", DownloadFirstModAwaiter());
    Arm("120", DownloadThirdModAwaiter());
    Arm("125", PublishedFirstModAwaiter());
    Arm("130", PublishedThirdModAwaiter());
}

void AnalyticsFirstTime::Arm(std::string step, std::function<bool()> condition) {
    if (!IsReported(step)) {
        // The conditions read this object, so they end with it.
        AwaitForEventTrigger(Owner(this), std::move(condition), std::move(step));
    }
}

std::function<bool()> AnalyticsFirstTime::CreateObjectMenuAwaiter() {
    if (IsReported("015")) {
        return Never();
    }
    _signalBus.Subscribe<ObjectSelectedSignal>(this, &AnalyticsFirstTime::OnObjectSelected);
    return [this] {
        if (!IsObjectMenuShown()) {
            return false;
        }
        // Until stops asking once the condition holds, so this clean-up belongs in the same call
        // that returns true.
        _signalBus.Unsubscribe<ObjectSelectedSignal>(Owner(this));
        return true;
    };
}

void AnalyticsFirstTime::OnObjectSelected(const ObjectSelectedSignal& signal) {
    // The flag latches: a later signal without an object does not clear it. The panel is looked up
    // at a selection and not at each poll, and hidden panels are included.
    _objectSelected = _objectSelected || static_cast<bool>(signal.InteractableObject);
    if (!_objectMenuPanel) {
        _objectMenuPanel = Scenes::FindComponent<ObjectMenuPanel>(Inactive::Include);
    }
}

bool AnalyticsFirstTime::IsObjectMenuShown() {
    if (!_objectSelected || !_objectMenuPanel) {
        return false;
    }
    const Ref<FadeGroup>& items = _objectMenuPanel->CanvasGroupForItems;
    // The alpha must be exactly 1, so a menu that is still fading in does not count yet.
    return items && items->GetNode().IsActiveInHierarchy() && items->Alpha == 1;
}

std::function<bool()> AnalyticsFirstTime::CreateToolAwaiter() {
    if (IsReported("020")) {
        return Never();
    }
    return [this] { return IsInToolMode(); };
}

bool AnalyticsFirstTime::IsInToolMode() {
    if (!_gameGui) {
        // A scene is searched again only when it is another one or has gained roots, so that a menu without a HUD
        // costs a comparison a frame.
        Scene& scene = Scenes::Active();
        if (_searchedScene.Get() == &scene && _searchedRoots == scene.Roots().size()) {
            return false;
        }
        // Scene and root count are stored before the search, so that a miss is remembered too.
        // After a miss with four roots, polls return false until a fifth appears or the scene
        // changes.
        _searchedScene = &scene;
        _searchedRoots = scene.Roots().size();
        // The HUD is under one of the scene's screens.
        for (const Node* root : scene.Roots()) {
            if (root->GetComponent<Canvas>()) {
                _gameGui = root->GetComponentInChildren<GameGUI>(Inactive::Include);
                if (_gameGui) {
                    break;
                }
            }
        }
        if (!_gameGui) {
            return false;
        }
    }
    return _gameGui->ToolMode();
}

std::function<bool()> AnalyticsFirstTime::CreateVideoRecordAwaiter() {
    if (IsReported("030")) {
        return Never();
    }
    _signalBus.Subscribe<UiSignals::OnRecordButtonClick>(this, &AnalyticsFirstTime::OnRecordPressed);
    return [this] {
        if (!_recordPressed) {
            return false;
        }
        // The handler is named because this object also listens to the same signal for step 035,
        // which may still be waiting.
        _signalBus.Unsubscribe<UiSignals::OnRecordButtonClick>(Owner(this), &AnalyticsFirstTime::OnRecordPressed);
        return true;
    };
}

void AnalyticsFirstTime::OnRecordPressed() {
    _recordPressed = true;
}

std::function<bool()> AnalyticsFirstTime::CreateVideoShareAwaiter() {
    if (IsReported("035")) {
        return Never();
    }
    _signalBus.Subscribe<UiSignals::OnRecordButtonClick>(this, &AnalyticsFirstTime::OnRecordPressedBeforeShare);
    return [this] {
        if (!_shared) {
            return false;
        }
        _signalBus.Unsubscribe<UiSignals::OnRecordButtonClick>(Owner(this),
                                                               &AnalyticsFirstTime::OnRecordPressedBeforeShare);
        return true;
    };
}

// The share button is looked up only at a record press, so a share without a press before it is
// not noticed. Once a recorder is held, further presses return early and do not subscribe to the
// button twice.
void AnalyticsFirstTime::OnRecordPressedBeforeShare() {
    if (_recorder) {
        return;
    }
    _recorder = Scenes::FindComponent<RecorderController>(Inactive::Include);
    Button* share = _recorder ? _recorder->ShareButton() : nullptr;
    if (share == nullptr) {
        return;
    }
    share->Clicked.Subscribe(Owner(this), [this, button = Ref<Button>(share)] {
        // The click only sets the flag; the step is reported when the waiting condition next reads
        // it.
        _shared = true;
        if (button) {
            button->Clicked.Unsubscribe(Owner(this));
        }
    });
}

std::function<bool()> AnalyticsFirstTime::DownloadFirstModAwaiter() {
    if (IsReported("115")) {
        return Never();
    }
    return [this] { return !_bundleManager.GetDownloaded().empty(); };
}

std::function<bool()> AnalyticsFirstTime::DownloadThirdModAwaiter() {
    if (IsReported("120")) {
        return Never();
    }
    // This condition has a side effect: each poll merges the current ids into the remembered list,
    // so a mod removed later still counts towards the three.
    return [this] {
        std::vector<std::string> ids;
        for (const BundleRegisterEntry& entry : _bundleManager.GetDownloaded()) {
            ids.push_back(entry.Id);
        }
        return CountsThird(Step120ArrayKey, ids);
    };
}

std::function<bool()> AnalyticsFirstTime::PublishedFirstModAwaiter() {
    if (IsReported("125")) {
        return Never();
    }
    return [this] { return !_publishingService.MetaRegister().empty(); };
}

std::function<bool()> AnalyticsFirstTime::PublishedThirdModAwaiter() {
    if (IsReported("130")) {
        return Never();
    }
    // Works like the downloaded list but under a key of its own, so the two counts do not mix.
    return [this] {
        std::vector<std::string> ids;
        for (const PublishingMeta& meta : _publishingService.MetaRegister()) {
            ids.push_back(meta.ID);
        }
        return CountsThird(Step130ArrayKey, ids);
    };
}

}  // namespace plonx
