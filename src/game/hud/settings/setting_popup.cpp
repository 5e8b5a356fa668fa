/*
 * Runs the popup from opening to leaving. A signal opens it, a pick in the list shows a page or
 * starts saving or quitting, and closing fades it out and fires the signal that switches the main
 * panel. Saving goes through the save panel, whose events lead back here. `_waitForExit` tells a
 * save before leaving from an ordinary one, and the subscriptions made for one of these paths are
 * dropped when it ends.
 */
#include "game/hud/settings/setting_popup.h"

#include <array>
#include <utility>

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/common/consts.h"
#include "game/common/signals.h"
#include "game/common/the.h"
#include "game/input_ui/menus/window_type.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/panels/save_panel.h"
#include "game/tutorial/knowledge/open_buttons.h"

namespace plonx {

SettingPopup::SettingPopup() {
    Handles("OnSelectionChanged", &SettingPopup::OnSelectionChanged);
    Handles("OnCloseButtonClicked", &SettingPopup::OnCloseButtonClicked);
}

void SettingPopup::Init() {
    The::SignalBus().Subscribe<UiSignals::ShowSettingMenuSignal>(this, &SettingPopup::EnableSetting);
    DictionaryPanels = {{SettingType::location, EnvironmentsPanel},
                        {SettingType::graphics, GraphicsPanel},
                        {SettingType::control, ControlPanel},
                        {SettingType::sound, SoundPanel}};
    ShowOnly(FirstOpenShowPanel);
    // The two save entries have no page, so starting on one of them selects nothing in the list
    // and sets no help page.
    if (DictionaryPanels.contains(FirstOpenShowPanel)) {
        SetHelpPath(FirstOpenShowPanel);
        MainSettingList->SetSelectedIndex(static_cast<int>(FirstOpenShowPanel));
    }
    // Starts the popup transparent, and switches its node off once this tween of no length
    // completes.
    TweenAlpha(*CanvasGroup, 0, 0).OnComplete(PopupSetting, [popup = PopupSetting] { popup->SetActive(false); });

    _savePanel->OnSaveSucceeded.Subscribe(this, &SettingPopup::SaveSucceeded);
    _savePanel->OnSaveFailed.Subscribe(this, &SettingPopup::SaveFailed);
}

void SettingPopup::EnableSetting() {
    // Needed for the first opening, after Init has switched the node off. DisableSetting only
    // fades the popup and leaves the node active.
    PopupSetting->SetActive(true);
    TweenAlpha(*CanvasGroup, 1, AnimationDuration);
    CanvasGroup->SetTakesInput(true);
}

void SettingPopup::DisableSetting() {
    // The signal is a switch and is fired on every call, so each way of closing must come here
    // just once.
    The::SignalBus().Fire<UiSignals::SwitchStateMainPanel>();
    TweenAlpha(*CanvasGroup, 0, AnimationDuration);
    // Input stops at once, not after the half second of the fade, so a popup that is closing takes
    // no more clicks.
    CanvasGroup->SetTakesInput(false);
}

void SettingPopup::ExitToMainMenu() {
    The::SceneSwitcher().ExitToMainMenu(WindowType::None);
}

void SettingPopup::SaveAndExitToMainMenu() {
    _waitForExit = true;
    _savePanel->ChangeIsEnabledState(true);
    // A failed save leaves this subscription in place, so a second try may find it still there.
    // Resubscribing keeps it from being held twice.
    _savePanel->OnSaveDiscarded.Resubscribe(this, &SettingPopup::SaveDiscarded);
}

void SettingPopup::Construct(Container& container) {
    _savePanel = container.Resolve<SavePanel>();
}

void SettingPopup::OnSelectionChanged(UIElement& /*sender*/, SelectionChangedEventArgs& args) {
    // Other selectors inside the window can raise the same event, and their index would be
    // mistaken for an entry.
    if (args.Source != MainSettingList) {
        return;
    }
    const auto entry = static_cast<SettingType>(MainSettingList->SelectedIndex());
    ShowOnly(entry);
    SetHelpPath(entry);
    if (entry == SettingType::save) {
        OpenSavePanel();
    } else if (entry == SettingType::save_and_quit) {
        AskBeforeLeaving();
    } else {
        return;
    }
    // So that the same entry can be picked again.
    MainSettingList->SetSelectedIndex(-1);
}

// The signal bus does not belong to this window, so the subscription has to be ended before the
// window goes.
void SettingPopup::OnDisposing(bool disposing) {
    The::SignalBus().Unsubscribe<UiSignals::ShowSettingMenuSignal>(this);
    Window::OnDisposing(disposing);
}

// Switches every page off, the chosen one too, which FadeIn then brings back from transparent. An
// entry without a page, such as `save`, leaves them all off.
void SettingPopup::ShowOnly(SettingType entry) {
    for (const auto& [type, panel] : DictionaryPanels) {
        panel->GetNode().SetActive(false);
        if (type == entry) {
            panel->FadeIn(AnimationDuration);
            panel->NormalizeScrollRect();
        }
    }
}

void SettingPopup::SetHelpPath(SettingType entry) const {
    static constexpr std::array Pages{"location", "graphics", "control", "sound", "save", "save_and_quit"};
    // The cleared selection, -1, becomes the largest size_t and fails the range check below, so
    // the button keeps its page. Entry 3 gives "sound".
    const auto index = static_cast<size_t>(entry);
    if (TutorialButton && index < Pages.size()) {
        TutorialButton->SetPath(Pages[index]);
    }
}

void SettingPopup::OpenSavePanel() {
    _savePanel->ChangeIsEnabledState(true);
    // Subscribed after the panel has been opened, to wait for its closing.
    _savePanel->OnEnabledStateChanged.Resubscribe(this, &SettingPopup::OnSavePanelStateChanged);
}

void SettingPopup::OnSavePanelStateChanged(bool isOpen) {
    if (!isOpen) {
        // Dropped before closing, so that a later opening of the panel, such as the one before
        // leaving, does not close the popup through this handler.
        _savePanel->OnEnabledStateChanged.Unsubscribe(this);
        DisableSetting();
    }
}

// Offers three answers: confirming leaves without saving, reverting closes this popup and stays in
// the location, and the third opens the save panel and leaves once the save has succeeded.
void SettingPopup::AskBeforeLeaving() {
    using Buttons = Consts::ConfirmationPopupButton;
    const auto stay = [self = Ref(this)] { self->DisableSetting(); };
    const auto saveFirst = [self = Ref(this)] { self->SaveAndExitToMainMenu(); };
    ConfirmationPopup::Open(ConfirmationPopupPrefab, GetNode())
        .Initialize(QuitToMainMenuTitleText, "",
                    ConfirmationPopupButtonData(Buttons::ConfirmText, ExitToMainMenu, Buttons::ConfirmColor),
                    ConfirmationPopupButtonData(Buttons::RevertText, stay, Buttons::RevertColor),
                    ConfirmationPopupButtonData(QuitToMainMenuSaveAndExitText, saveFirst, Buttons::OkColor));
}

void SettingPopup::SaveSucceeded() {
    // After a refused name the player may save and stay. A later discard must then not toggle the HUD once more.
    _savePanel->OnSaveDiscarded.Unsubscribe(this);
    // Reads and clears the flag in one step. An ordinary save finds it false and stays in the
    // location.
    if (std::exchange(_waitForExit, false)) {
        ExitToMainMenu();
    }
}

void SettingPopup::SaveDiscarded() {
    _savePanel->OnSaveDiscarded.Unsubscribe(this);
    _waitForExit = false;
    DisableSetting();
}

}  // namespace plonx
