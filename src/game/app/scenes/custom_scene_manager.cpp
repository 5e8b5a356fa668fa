#include "game/app/scenes/custom_scene_manager.h"

#include <vector>

#include "engine/injection/container.h"
#include "engine/render/textures/sprite_atlas.h"
#include "game/ads/service/ads_service.h"
#include "game/app/deeplinks/deeplink_command_dispatcher.h"
#include "game/common/menu_window_link.h"
#include "game/common/signals.h"
#include "game/common/the.h"
#include "game/input_ui/input/input_manager.h"
#include "game/locations/data/location_data.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {

namespace {

/// Only the root nodes are searched.
template <class T>
T* TryToFindComponentOnScene(const Scene& scene) {
    for (const Node* root : scene.Roots()) {
        if (T* component = root->GetComponent<T>()) {
            return component;
        }
    }
    return nullptr;
}

/// Models and other assets go with their last holder, but rasterised art would pile up from scene to scene, until the
/// atlas had to start afresh in the middle of play. What is still in use is rasterised again behind the loading screen.
void FreeUnusedResources() {
    SpriteAtlas::Get().Clear();
}

}  // namespace

void CustomSceneManager::Construct(Container& container) {
    container.Fill(_deeplinkDispatcher);
    _container = &container;
    _mainScene = Scenes::Active();
    auto& bus = container.Resolve<SignalBus>();
    bus.Subscribe<DeeplinkCommand>(this, &CustomSceneManager::OnDeeplinkAdded);
    bus.Subscribe<MenuWindowLinkSignal>(
        this, [&bus](const MenuWindowLinkSignal& link) { bus.Fire(DeeplinkCommand(link.Window)); });
}

Task<> CustomSceneManager::ShowMainMenu(WindowType targetWindowType) {
    co_await LoadSceneInternal(MainMenuName);
    auto* windowsFacade = TryToFindComponentOnScene<IWindowsFacade>(*_mainScene);
    if (windowsFacade && targetWindowType != WindowType::None) {
        windowsFacade->ChangeWindow(targetWindowType, nullptr);
    }
}

Task<> CustomSceneManager::ShowGdpr() {
    return LoadSceneInternal(GdprName);
}

Task<> CustomSceneManager::LoadLocationScene(LocationLoadParams locationLoadParams) {
    const std::shared_ptr<LocationData> location = locationLoadParams.LocationData;
    if (!location) {
        throw std::invalid_argument("There is no location to load");
    }
    The::InputManager().SetEnabled(false);
    const double startTime = Time::Now();
    co_await LoadSceneInternal(location->SceneName, DeferredTask<>([this, locationLoadParams] {
                                   return BuildLocationScene(locationLoadParams);
                               }));
    AnalyticsManager::LogStartNewScene(location->LocationId, static_cast<float>(Time::Now() - startTime));
}

Task<> CustomSceneManager::LoadLocationScene(std::shared_ptr<LocationData> locationData,
                                             std::shared_ptr<SaveData> mod) {
    Time::SetScale(0);
    co_await LoadLocationScene({.LocationData = locationData});
    LocationBuilder().ApplyMod(mod);
}

Task<> CustomSceneManager::ExitToMainMenu(WindowType targetWindowType) {
    // The time scale outlives the location, and the menu has no control for it.
    Time::SetScale(1);
    _exitInterstitial = CallInterstitialIntoTheSwap();
    co_await ShowMainMenu(targetWindowType);
    AnalyticsManager::LogExit();
}

Task<> CustomSceneManager::RestartFromBootScene() {
    if (_isLoading) {
        Log::Warning("The game is changing scenes, and starts over only after it");
        co_return;
    }
    // As at the start of the run, until the boot scene's swap has opened the menu.
    _isLoading = true;
    _isMainMenu = false;
    The::InputManager().SetEnabled(false);
    // The time scale outlives the location, and the menu has no control for it.
    Time::SetScale(1);
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : Scenes::All()) {
        if (scene.get() != &Scenes::Persistent()) {
            loaded.emplace_back(*scene);
        }
    }
    for (const Ref<Scene>& scene : loaded) {
        co_await Scenes::Unload(scene);
    }
    FreeUnusedResources();
    _mainScene = Scenes::LoadNow(BootName);
    Scenes::SetActive(*_mainScene);
}

Task<> CustomSceneManager::CallInterstitialIntoTheSwap() {
    // Two frames in, the loading screen covers the location, whose autosave still has all it needs.
    co_await Frames(2);
    // The advertisement service is bound after the scene manager, and a test may bind none.
    if (auto* adsService = _container->TryResolve<AdsService>()) {
        adsService->CallInterstitial();
    }
}

Task<> CustomSceneManager::AwaitMainMenu() {
    _isLoading = true;
    co_await Until([this] { return _isMainMenu; });
    ProcessDeeplinking();
    _isLoading = false;
}

Task<> CustomSceneManager::LoadSceneInternal(std::string sceneName, DeferredTask<> beforeSceneActivation) {
    _isLoading = true;
    The::InputManager().SetEnabled(false);
    co_await ShowLoadingScreen();
    // The location stays until the interstitial on the way out has been asked for, so that its autosave has it.
    co_await std::exchange(_exitInterstitial, {});
    co_await Scenes::Unload(_mainScene);
    FreeUnusedResources();
    _mainScene = co_await Scenes::Load(sceneName);
    co_await beforeSceneActivation;
    Scenes::SetActive(*_mainScene);
    co_await HideLoadingScreen();
    The::InputManager().SetEnabled(true);
    ProcessDeeplinking();
    _isLoading = false;
    _isMainMenu = sceneName == MainMenuName;
}

Task<> CustomSceneManager::ShowLoadingScreen() {
    if (!_loadingScreenScene) {
        _loadingScreenScene = co_await Scenes::Load(LoadingScreenName);
    }
    Scenes::SetActive(*_loadingScreenScene);
}

Task<> CustomSceneManager::HideLoadingScreen() {
    return Scenes::Unload(_loadingScreenScene);
}

Task<> CustomSceneManager::BuildLocationScene(LocationLoadParams request) {
    co_await LocationBuilder().BuildFromLocationDataRoutine(request.LocationData, {});
    co_await LocationBuilder().ApplySave(request.SaveMeta, request.SaveDataProvider, request.ApplySaveMeta);
}

ILocationBuilder& CustomSceneManager::LocationBuilder() const {
    auto* builder = TryToFindComponentOnScene<ILocationBuilder>(*_mainScene);
    if (!builder) {
        throw std::logic_error(fmt::format("No root node of the scene '{}' builds locations", _mainScene->Name()));
    }
    return *builder;
}

void CustomSceneManager::ProcessDeeplinking() {
    if (!_deeplinkExecutionFactory) {
        return;
    }
    for (const DeeplinkType type :
         {DeeplinkType::Bundle, DeeplinkType::Preset, DeeplinkType::Authorization, DeeplinkType::Screen}) {
        if (const auto command = _deeplinkDispatcher->TryExecuteAny(type)) {
            _deeplinkExecutionFactory->Create(*command);
            if (type == DeeplinkType::Bundle) {
                _deeplinkDispatcher->ClearCommandBuffer(DeeplinkType::Preset);
            }
            return;
        }
    }
}

}  // namespace plonx
