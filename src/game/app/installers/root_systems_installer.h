#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

class CoroutineManager;
class CustomSceneManager;
class DecalsService;
class InputManager;
struct ModStoreStaticData;
struct PresetDataLibrary;
class WindowsProvider;

/// Binds the services that last for the whole run.
struct RootSystemsInstaller {
    CoroutineManager& _coroutineManager;
    CustomSceneManager& _customSceneManager;
    InputManager& _inputManager;
    WindowsProvider& _windowsProvider;
    DecalsService& _decalsService;
    std::shared_ptr<const PresetDataLibrary> _presetDataLibrary;
    /// The scenario windows.
    std::shared_ptr<ModStoreStaticData> _modStoreUiData;

    void Install(Container& container) const;
};

}  // namespace plonx
