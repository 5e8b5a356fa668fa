/*
 * Shows a toggle's entries on a fixed set of buttons, and reports a press as the index of its
 * entry.
 */
#include "game/hud/menu/toggles/sub_main_menu_buttons_manager.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace plonx {

void SubMenuButton::SetView(SpritePtr sprite, std::string_view text) {
    _image->Sprite = std::move(sprite);
    _text->SetText(text);
}

void SubMenuButton::SetCallback(std::function<void()> action) {
    _button->OnClick.Subscribe(this, std::move(action));
}

void SubMainMenuButtonsManager::SetupInfo(const std::vector<MainMenuToggleData>& buttonsData) {
    for (std::size_t i = 0; i < _subMenuButtons.size(); ++i) {
        // With 5 buttons and 3 entries, buttons 3 and 4 are hidden. With 3 buttons, a fourth entry
        // is not shown.
        const bool hasEntry = i < buttonsData.size();
        if (hasEntry) {
            _subMenuButtons[i]->SetView(buttonsData[i].Sprite, buttonsData[i].Text);
        }
        _subMenuButtons[i]->GetNode().SetActive(hasEntry);
    }
}

void SubMainMenuButtonsManager::Awake() {
    for (int index = 0; const auto& button : _subMenuButtons) {
        // Each callback keeps its own copy of the index. It is added here and not in SetupInfo,
        // which runs at every opening and would pile callbacks up.
        button->SetCallback([panel = Ref(this), entry = index++] { panel->ButtonClicked.Fire(entry); });
    }
}

}  // namespace plonx
