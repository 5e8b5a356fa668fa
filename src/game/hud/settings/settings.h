#pragma once

#include <string_view>

#include "game/input_ui/widgets/ui_element.h"

namespace engine {
class UiSlider;
class UiText;
}  // namespace engine

namespace plonx {

class SupremeWindowsController;

/// The option for the size of the whole interface. It puts the stored size into effect when it wakes.
class Settings final : public UIElement {
public:
    /// From -1 for the smallest interface to 0 for the full size.
    static constexpr std::string_view ScaleFactorKey = "ScaleFactor";

    /// Its minimum must be 0, or the size creeps up with every load.
    Ref<UiSlider> Scale;
    Ref<UiText> ScaleValue;

    Settings();

    /// For a scene that has no such option and may come before any that has.
    static void ApplyStoredScale(SupremeWindowsController& windowsController);

    /// Applied once the slider is let go, when a finger drags it.
    void UpdateScale(float value);
    /// On the first start it stores a factor that suits the screen's shape.
    float LoadScaleFactor();
    void SaveScaleFactor() const;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnSettingsBgClicked(UIElement& /*sender*/) { SetVisible(false); }

    SupremeWindowsController* _windowsController = nullptr;
};

}  // namespace plonx
