#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "game/app/deeplinks/deeplink_command_executor.h"
#include "game/common/scene_switcher.h"
#include "game/input_ui/menus/window_type.h"
#include "game/locations/building/location_builder.h"

namespace plonx {

class AdsService;
class DeeplinkCommandDispatcher;

/// The only thing that changes scenes. There is always one content scene, and it is swapped for another behind the
/// loading screen, with input switched off. A swap that fails stays where it stopped.
class CustomSceneManager final : public Component, public ISceneSwitcher {
public:
    /// The scene the game starts in, which opens the main menu or the consent scene.
    static constexpr const char* BootName = "BootScene";
    static constexpr const char* LoadingScreenName = "LoadingScreenScene";
    static constexpr const char* GdprName = "GdprScene";
    static constexpr const char* MainMenuName = "MainMenuScene";

    bool IsMainMenu() const override { return _isMainMenu; }
    bool IsLoading() const override { return _isLoading; }

    Task<> ShowMainMenu(WindowType targetWindowType = WindowType::None);
    Task<> ShowGdpr();
    Task<> LoadLocationScene(LocationLoadParams locationLoadParams) override;
    /// Previews a construction: opens the location paused, and places the construction's objects in it.
    Task<> LoadLocationScene(std::shared_ptr<LocationData> locationData, std::shared_ptr<SaveData> mod) override;
    Task<> ExitToMainMenu(WindowType targetWindowType = WindowType::None) override;
    /// Starts over from the boot scene, as at the start of the run: every other scene but the persistent one goes,
    /// and the boot scene becomes the content scene that its own first swap replaces. Nothing while a swap runs.
    Task<> RestartFromBootScene() override;

    /// Waits for the main menu, then runs one buffered link.
    Task<> AwaitMainMenu();
    /// Links run only while the factory, and so its main menu, exists.
    void SetFactory(DeeplinkCommandExecutor::Factory& factory) { _deeplinkExecutionFactory = factory; }

private:
    void Construct(Container& container) override;

    Task<> LoadSceneInternal(std::string sceneName, DeferredTask<> beforeSceneActivation = {});
    Task<> ShowLoadingScreen();
    Task<> HideLoadingScreen();
    Task<> BuildLocationScene(LocationLoadParams request);
    ILocationBuilder& LocationBuilder() const;
    void OnDeeplinkAdded() { AwaitMainMenu(); }
    Task<> CallInterstitialIntoTheSwap();
    void ProcessDeeplinking();

    DeeplinkCommandDispatcher* _deeplinkDispatcher = nullptr;
    Container* _container = nullptr;
    Task<> _exitInterstitial;
    Ref<DeeplinkCommandExecutor::Factory> _deeplinkExecutionFactory;
    Ref<Scene> _loadingScreenScene;
    Ref<Scene> _mainScene;
    bool _isMainMenu = false;
    bool _isLoading = true;
};

}  // namespace plonx
