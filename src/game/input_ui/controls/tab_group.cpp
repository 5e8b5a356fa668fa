/*
 * A click runs from a tab's button through its callback to the group, which switches the old tab
 * off before the new one on. Initialize has to come first, because it sets the callbacks and
 * starts all listed tabs from off.
 */
#include "game/input_ui/controls/tab_group.h"

namespace plonx {

void Tab::Initialize(std::function<void()> callback) {
    TabButton->OnClick.Resubscribe(this, &Tab::OnButtonClick);
    _callback = std::move(callback);
}

void Tab::ChangeEnabledState(bool state) {
    OnActiveStateChanging.Fire(state);
    if (TabWindow) {
        TabWindow->SetActive(state);
    }
}

void Tab::OnButtonClick() {
    if (_callback) {
        _callback();
    }
}

void TabGroup::Initialize() {
    for (const auto& tab : Tabs) {
        tab->Initialize([group = Ref(this), tab] { group->OnTabButtonClick(*tab); });
        tab->ChangeEnabledState(false);
    }
    _activeTab = nullptr;
    if (DefaultTab) {
        SetActiveTab(*DefaultTab);
    }
}

void TabGroup::SetActiveTab(Tab& tab) {
    // Also runs when the tab is already active, which then goes off and on again.
    DisableActiveTab();
    _activeTab = tab;
    tab.ChangeEnabledState(true);
}

void TabGroup::DisableActiveTab() {
    // The field is cleared first, so a listener told of the change finds no active tab.
    if (const Ref<Tab> tab = std::exchange(_activeTab, nullptr)) {
        tab->ChangeEnabledState(false);
    }
}

void TabGroup::OnTabButtonClick(Tab& tab) {
    if (_activeTab != &tab) {
        SetActiveTab(tab);
    } else if (UseDoubleTapToCloseTab) {
        DisableActiveTab();
    }
}

void TabWindow::ChangeEnabledState(bool state) {
    OnEnabledStateChanging.Fire(state);
    GetNode().SetActive(state);
}

}  // namespace plonx
