#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/input_ui/widgets/ui_element.h"

namespace engine {
class FadeGroup;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

/// One entry of a sub-menu.
struct MainMenuToggleData {
    SpritePtr Sprite;
    std::string Text;
};

/// The button that shows such an entry.
class SubMenuButton final : public Component {
public:
    Ref<UiImage> _image;
    Ref<UiText> _text;
    Ref<UiButton> _button;

    void SetView(SpritePtr sprite, std::string_view text);
    /// Adds to the callbacks that a press runs.
    void SetCallback(std::function<void()> action);
};

/// The panel that slides out beside the menu's toggles. They share it, and each fills it with its own entries.
class SubMainMenuButtonsManager final : public UIElement {
public:
    Ref<FadeGroup> CanvasGroup;
    std::vector<Ref<SubMenuButton>> _subMenuButtons;

    /// Carries the index of the entry.
    Event<int> ButtonClicked;

    /// Hides the buttons that are left over, and leaves out the entries for which there is none.
    void SetupInfo(const std::vector<MainMenuToggleData>& buttonsData);

private:
    void Awake() override;
};

}  // namespace plonx
