#pragma once

#include "engine/injection/signal_bus.h"
#include "game/common/prelude.h"
#include "game/common/scene_switcher.h"

namespace plonx {

class CoroutineManager;
class CustomSceneManager;
class InputManager;
class InputV1Manager;
class PlayerHand;
class WindowsManager;

/// Holds the application-wide services that `The` hands out. The application's container makes the only one.
class TheServiceLocator {
public:
    TheServiceLocator(plonx::CustomSceneManager& sceneManager, ISceneSwitcher& sceneSwitcher,
                      plonx::InputManager& inputManager, plonx::WindowsManager& windowsManager,
                      plonx::CoroutineManager& coroutineManager, engine::SignalBus& signalBus,
                      plonx::InputV1Manager& inputV1Manager, plonx::PlayerHand& playerHand);
    ~TheServiceLocator();
    TheServiceLocator(const TheServiceLocator&) = delete;
    TheServiceLocator& operator=(const TheServiceLocator&) = delete;

    /// Null until the application's container has started.
    static TheServiceLocator* Instance();

    plonx::CustomSceneManager& CustomSceneManager;
    /// The same service, as the folders below the application see it.
    ISceneSwitcher& SceneSwitcher;
    plonx::InputManager& InputManager;
    plonx::WindowsManager& WindowsManager;
    plonx::CoroutineManager& CoroutineManager;
    engine::SignalBus& SignalBus;
    plonx::InputV1Manager& InputV1Manager;
    plonx::PlayerHand& PlayerHand;
};

/// The application-wide services, for code that takes none from a container. Each throws while `IsReady` is false.
class The {
public:
    static bool IsReady() { return TheServiceLocator::Instance() != nullptr; }

    static PlayerHand& Hand() { return Locator().PlayerHand; }
    static plonx::InputV1Manager& InputV1Manager() { return Locator().InputV1Manager; }
    static plonx::CustomSceneManager& CustomSceneManager() { return Locator().CustomSceneManager; }
    static ISceneSwitcher& SceneSwitcher() { return Locator().SceneSwitcher; }
    static plonx::InputManager& InputManager() { return Locator().InputManager; }
    static plonx::WindowsManager& WindowsManager() { return Locator().WindowsManager; }
    static plonx::CoroutineManager& CoroutineManager() { return Locator().CoroutineManager; }
    static engine::SignalBus& SignalBus() { return Locator().SignalBus; }

private:
    static TheServiceLocator& Locator();
};

}  // namespace plonx
