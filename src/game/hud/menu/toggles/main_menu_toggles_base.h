#pragma once

#include <initializer_list>
#include <vector>

#include "game/hud/menu/toggles/sub_main_menu_buttons_manager.h"
#include "game/hud/panels/animation_ui_service.h"

namespace engine {
class UiToggle;
}  // namespace engine

namespace plonx {

class WindowsFacade;

/// A toggle of the main menu, which shows its entries in the sub-menu while it is on.
class MainMenuTogglesBase : public Component {
public:
    Ref<WindowsFacade> _windowsFacade;
    std::vector<MainMenuToggleData> _list;
    Ref<UiToggle> _toggle;
    Ref<SubMainMenuButtonsManager> _buttonsManager;
    /// How many halves of the toggle's height the sub-menu's pivot lies above the toggle's.
    int buttonsOffsetMult = 1;

    /// Carries the toggle's new state.
    Event<bool> ButtonsOpened;

    /// Opens or closes the sub-menu. One that is fully open is first given the time to leave.
    Task<> ChangeActive(bool isActive);
    virtual void OnToggleClicked(bool isActive) { ButtonsOpened.Fire(isActive); }
    /// Closes the sub-menu and switches the toggle off. An override calls this, and then runs the entry.
    virtual void OnButtonClicked(int index);

    void SetupButtons();
    static void CloseAnimation(Node& panel, FadeGroup& canvasGroup);
    void Close() { DesubscribeFromSubButton(); }
    void SubscribeFromSubButton();
    void DesubscribeFromSubButton();

protected:
    /// Calls the toggle's handler at this index, if it has that many.
    template <class Toggle>
    static void RunEntry(int index, Toggle& toggle, std::initializer_list<void (Toggle::*)()> handlers) {
        if (index >= 0 && index < std::ssize(handlers)) {
            (toggle.*handlers.begin()[index])();
        }
    }

private:
    void Awake() override;
    void ChangeActiveLogic(bool isActive) { ChangeActive(isActive); }

    FirstLevelPanelAnimation _animation;
    /// Whether the sub-menu is open for this toggle.
    bool _hasSubscribed = false;
};

/// Remembers one toggle, so that it can be cut off from the sub-menu.
class MainMenuV2 final : public Component {
public:
    void SetActiveToggle(MainMenuTogglesBase& toggle) { _activeToggle = toggle; }
    void SwitchActiveToggleOff();

private:
    Ref<MainMenuTogglesBase> _activeToggle;
};

}  // namespace plonx
