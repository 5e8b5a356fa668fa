#pragma once

#include <memory>

#include "game/input_ui/menus/window_base.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace plonx {

class UIModButtonsController;
struct ModsDataLibrary;

/// The scenario picker: one tile for each kind of scenario, built afresh each time it opens.
class PickModWindow final : public menu::Window<WindowData> {
public:
    Ref<UIModButtonsController> _buttonsController;
    Ref<UiText> Text;
    Ref<UiButton> _closeButton;
    std::shared_ptr<ModsDataLibrary> _modsDataLibrary;

    /// Rebuilds the tiles even when it is open already.
    void Open(const WindowDataPtr& data = nullptr) override;
    void SetupMods();

private:
    void Start() override;
    void OnCloseClicked();
};

}  // namespace plonx
