#pragma once

#include "game/input_ui/windows/screen_window.h"

namespace engine {
class UiButton;
}

namespace plonx {

class LoadPanel;
class SavePanel;

/// For developers: two buttons that open the save panel and the load panel. Without the debug switch it removes itself.
class SaveLoadPanel final : public Component, public IScreenWindow {
public:
    Ref<UiButton> saveButton;
    Ref<UiButton> loadButton;
    Ref<SavePanel> savePanel;
    Ref<LoadPanel> loadPanel;

    WindowTypeEnum WindowType() const override { return WindowTypeEnum::SaveLoadPanel; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

private:
    void Construct(Container& container) override;
    void Awake() override;
};

}  // namespace plonx
