#pragma once

#include <string_view>

#include "game/common/prelude.h"

namespace engine {
class Control;
class SignalBus;
}  // namespace engine

namespace plonx {

class ISceneSwitcher;
class SaveService;
class ScreenshotService;

/// Leads from a location to the mod store: once pressed, it saves the scene with a small preview, leaves, and has the
/// main menu open the store. A failed save keeps the player where they are, and the button no longer reacts.
class ToModStoreButton final : public Component {
public:
    static constexpr int ScreenshotWidth = 320;
    static constexpr int ScreenshotHeight = 240;
    static constexpr std::string_view DefaultFileName = "Autosave ";

    Ref<Control> _button;
    /// Tells the player that the save failed.
    TemplatePtr _savePopup;

    /// Waits for the press, then saves and leaves. It runs once.
    Task<> RunClickAwaiter();

private:
    void Construct(Container& container) override;
    void Start() override { _clickAwaiter = RunClickAwaiter(); }

    ISceneSwitcher* _customSceneManager = nullptr;
    ScreenshotService* _screenshotService = nullptr;
    SaveService* _saveService = nullptr;
    SignalBus* _signalBus = nullptr;
    Task<> _clickAwaiter;
};

}  // namespace plonx
