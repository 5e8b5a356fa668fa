#pragma once

#include <string>

#include "game/input_ui/menus/window_base.h"

namespace engine {
class Animator;
class UiButton;
}  // namespace engine

namespace plonx {

/// A menu window with a logo button and two panels, of which one at most is shown. No menu opens it.
class GameUI final : public menu::Window<WindowData> {
public:
    Ref<UiButton> plonx;
    Ref<UiButton> timeScale;
    Ref<UiButton> tools;
    Ref<Node> timeScaleUI;
    Ref<Node> toolsMenu;
    Ref<Animator> animator;
    /// The animator's parameter that the logo button flips.
    std::string booleanName;

    Event<> OnClickTimeScale;

    void ToolsCall() { ChangePanel(*toolsMenu); }
    void TimeScaleCall();
    void PLONXCall();
    /// Shows the panel in place of the current one, or flips it if it is the current one.
    void ChangePanel(Node& newPanel);

private:
    void Awake() override;

    Ref<Node> _currentPanel;
};

}  // namespace plonx
