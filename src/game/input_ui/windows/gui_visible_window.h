#pragma once

#include "game/common/prelude.h"

namespace engine {
class FadeGroup;
}

namespace plonx {

/// Registers the fade group of one area of the HUD when it wakes, so that others can tell whether the area is visible.
class GUIVisibleWindow final : public Component {
public:
    enum class WindowType { Setting = 0, GameGUI = 1, Equipment = 2, ToolMenu = 3, HideAll = 4 };

    WindowType _currentWindow = WindowType::Setting;
    Ref<FadeGroup> _currentCanvasGroup;

    /// The group that was registered last for the area; null when there is none any more.
    static FadeGroup* GetCanvasGroup(WindowType type);

private:
    void Awake() override;
};

}  // namespace plonx
