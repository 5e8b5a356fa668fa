#pragma once

#include <map>

#include "game/hud/settings/setting_panel_controller.h"
#include "game/input_ui/lists/list_view.h"
#include "game/input_ui/windows/window.h"

namespace plonx {

class BaseOpenTutorialButton;

class SavePanel;

/// The popup over a location with the options, saving and leaving. The HUD opens it by a signal, and is told by
/// another when it has closed.
class SettingPopup final : public Window, public IInit {
public:
    /// The entries of the list, in order.
    enum class SettingType { location = 0, graphics = 1, control = 2, sound = 3, save = 4, save_and_quit = 5 };

    static constexpr const char* QuitToMainMenuTitleText = "Quit to Main Menu ?";
    static constexpr const char* QuitToMainMenuSaveAndExitText = "Save & Exit";
    static constexpr float AnimationDuration = 0.5f;

    SettingType FirstOpenShowPanel = SettingType::location;
    Ref<FadeGroup> CanvasGroup;
    /// Author the pages active: their widgets put the stored options into effect when they wake.
    Ref<SettingPanelController> EnvironmentsPanel;
    Ref<SettingPanelController> GraphicsPanel;
    Ref<SettingPanelController> ControlPanel;
    Ref<SettingPanelController> SoundPanel;
    Ref<ListView> MainSettingList;
    Ref<Node> PopupSetting;
    /// Optional: opens the knowledge base on the page of what is shown.
    Ref<BaseOpenTutorialButton> TutorialButton;
    TemplatePtr ConfirmationPopupPrefab;

    SettingPopup();

    void Init() override;
    void EnableSetting();
    void DisableSetting();
    static void ExitToMainMenu();
    /// Leaves once the save has been written. Discarding it only closes the popup.
    void SaveAndExitToMainMenu();

private:
    void Construct(Container& container) override;
    void OnSelectionChanged(UIElement& sender, SelectionChangedEventArgs& args);
    void OnCloseButtonClicked(UIElement& /*sender*/) { DisableSetting(); }
    void OnDisposing(bool disposing) override;

    void ShowOnly(SettingType entry);
    /// Points the knowledge-base button at the entry's page.
    void SetHelpPath(SettingType entry) const;
    void OpenSavePanel();
    void OnSavePanelStateChanged(bool isOpen);
    void AskBeforeLeaving();
    void SaveSucceeded();
    void SaveFailed() { _waitForExit = false; }
    void SaveDiscarded();

    Ref<SavePanel> _savePanel;
    std::map<SettingType, Ref<SettingPanelController>> DictionaryPanels;
    /// Whether the save under way is the one before leaving.
    bool _waitForExit = false;
};

}  // namespace plonx
