#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "game/common/prelude.h"

namespace engine {
class Scene;
class SignalBus;
}  // namespace engine

namespace plonx {

class BundleManager;
class GameGUI;
class InteractableObject;
class ObjectMenuPanel;
class PublishingService;
class RecorderController;
struct ObjectSelectedSignal;

/// The first-time funnel: numbered milestones that are each reported once on an installation.
///
/// One instance, made with the application's services, arms the milestones that no single game event reaches: the
/// first object menu, the first tool mode, the first record press, the first share after one, and the first and third
/// downloaded and published mods.
class AnalyticsFirstTime final : public Object {
public:
    static constexpr const char* KeyHeader = "ANALYTICS";
    /// The downloaded and published mod ids seen so far, joined by "|".
    static constexpr const char* Step120ArrayKey = "ANALYTICS_step120Array";
    static constexpr const char* Step130ArrayKey = "ANALYTICS_step130Array";

    /// Reports the step numbered `prefix` ("010") at the first update at which `checkFunc` holds, unless it has been
    /// reported before. Arming a reported step costs one preference look-up.
    static void CreateStepAwaiter(std::function<bool()> checkFunc, const std::string& prefix);
    /// Arms a step whose milestone has just been reached.
    static void CreateStepAwaiter(const std::string& prefix);

    AnalyticsFirstTime(SignalBus& signalBus, BundleManager& bundleManager, PublishingService& publishingService);

    /// The ids of a remembered list; empty pieces are no ids.
    static std::vector<std::string> SplitIds(std::string_view joined);

private:
    void LaunchTriggers();
    void Arm(std::string step, std::function<bool()> condition);

    std::function<bool()> CreateObjectMenuAwaiter();
    std::function<bool()> CreateToolAwaiter();
    std::function<bool()> CreateVideoRecordAwaiter();
    std::function<bool()> CreateVideoShareAwaiter();
    std::function<bool()> DownloadFirstModAwaiter();
    std::function<bool()> DownloadThirdModAwaiter();
    std::function<bool()> PublishedFirstModAwaiter();
    std::function<bool()> PublishedThirdModAwaiter();

    void OnObjectSelected(const ObjectSelectedSignal& signal);
    bool IsObjectMenuShown();
    bool IsInToolMode();
    void OnRecordPressed();
    void OnRecordPressedBeforeShare();

    SignalBus& _signalBus;
    BundleManager& _bundleManager;
    PublishingService& _publishingService;

    bool _objectSelected = false;
    Ref<ObjectMenuPanel> _objectMenuPanel;

    /// The search for the HUD: the scene last searched, and how many roots it had then.
    Ref<Scene> _searchedScene;
    std::size_t _searchedRoots = 0;
    Ref<GameGUI> _gameGui;

    bool _recordPressed = false;
    bool _shared = false;
    /// The recorder whose share button is watched.
    Ref<RecorderController> _recorder;
};

}  // namespace plonx
