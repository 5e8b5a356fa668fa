#pragma once

#include <string_view>

#include "game/input_ui/menus/window_base.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace plonx {

class UILocationLoaderButtonsController;

/// The window in which a location, a preset or a save is chosen. Whoever opens it then calls one of the setups.
class PickLocationWindow final : public menu::Window<WindowData> {
public:
    Ref<plonx::UILocationLoaderButtonsController> UILocationLoaderButtonsController;
    /// The title.
    Ref<UiText> Text;
    /// The notice that there are no saves.
    Ref<Node> NoSavedText;
    Ref<UiButton> _closeButton;

    void NewSceneSetup();
    void PresetsSetup();
    void SavesSetup();

    /// Also hides the notice.
    void SetText(std::string_view worldText);
    void OnSavedScenesEmpty() { NoSavedText->SetActive(true); }
    void HideWindow() { GetNode().SetActive(false); }

private:
    void Start() override;
    void OnOpened() override;
    void OnCloseClicked();
};

}  // namespace plonx
