/*
 * Keeps the current service locator in one slot from `PerRun`. Constructing a locator fills the
 * slot, destroying it empties the slot, and `The` looks the locator up again on each access.
 */
#include "game/common/the.h"

namespace plonx {

namespace {

TheServiceLocator*& CurrentLocator() {
    return PerRun<TheServiceLocator*>();
}

}  // namespace

TheServiceLocator::TheServiceLocator(plonx::CustomSceneManager& sceneManager, ISceneSwitcher& sceneSwitcher,
                                     plonx::InputManager& inputManager, plonx::WindowsManager& windowsManager,
                                     plonx::CoroutineManager& coroutineManager, engine::SignalBus& signalBus,
                                     plonx::InputV1Manager& inputV1Manager, plonx::PlayerHand& playerHand)
    : CustomSceneManager(sceneManager),
      SceneSwitcher(sceneSwitcher),
      InputManager(inputManager),
      WindowsManager(windowsManager),
      CoroutineManager(coroutineManager),
      SignalBus(signalBus),
      InputV1Manager(inputV1Manager),
      PlayerHand(playerHand) {
    CurrentLocator() = this;
}

TheServiceLocator::~TheServiceLocator() {
    // If a second locator was built meanwhile, the slot belongs to that one, and destroying this
    // one must leave it registered.
    if (CurrentLocator() == this) {
        CurrentLocator() = nullptr;
    }
}

TheServiceLocator* TheServiceLocator::Instance() {
    return CurrentLocator();
}

TheServiceLocator& The::Locator() {
    // Turns an empty slot into an exception, since the line below would otherwise dereference a
    // null pointer.
    if (!IsReady()) {
        throw std::logic_error("The application's services have not started");
    }
    return *TheServiceLocator::Instance();
}

}  // namespace plonx
