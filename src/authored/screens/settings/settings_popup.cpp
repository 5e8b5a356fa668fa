/*
 * Builds the settings popup: a header, a list of rows on the left and four scrolling pages that
 * share one area to its right. The window comes first, then the header and the body, and at the
 * end the window's SettingPopup component is handed the parts it works with. A page gets its frame
 * here and its options from the function passed to AddPage.
 */
#include "authored/screens/settings/settings_popup.h"

#include "authored/screens/environment_settings.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "authored/screens/settings/option_pages.h"
#include "game/hud/settings/setting_popup.h"
#include "game/input_ui/windows/gui_visible_window.h"
#include "game/tutorial/knowledge/open_buttons.h"

namespace plonx {

namespace {

/// It fits a screen of 4:3 at the full size of the interface.
constexpr Vec2 PopupSize{1376, 896};
constexpr float Inset = 32;
constexpr float HeaderHeight = 136;
constexpr float ListWidth = 352;
// Six rows take 6 * 104 = 624 of the body's height of 896 - 136 - 32 = 728, before any spacing.
// One more row would use up what is left.
constexpr float EntryHeight = 104;
constexpr Color PageColor = theme::CellDisabled;

// The row's name gets "Entry" added, so "Sound" becomes "SoundEntry". The caption flexes to take
// the width that the icon leaves.
void AddEntry(const UiBuilder& list, const std::string& name, std::string_view icon, std::string_view caption) {
    const UiBuilder cell = list.Child(name + "Entry").Height(EntryHeight).Background(theme::Cell);
    cell.Row(theme::Margin, theme::Margin).Icon(icon);
    cell.Label(caption).Aligned(Align::Left).Flex();
    widgets::AsListItem(cell);
}

// Save and SaveAndQuit are rows without a page: BuildSettingsPopup adds pages for the first four
// only.
UiBuilder AddEntries(const UiBuilder& body) {
    const UiBuilder list = widgets::PlainList(body, "MainSettingList").Dock(Align::Left, ListWidth).Column();
    AddEntry(list, "Location", "location", "Location");
    AddEntry(list, "Graphics", "graphics", "Graphics");
    AddEntry(list, "Control", "control", "Controls");
    AddEntry(list, "Sound", "sound", "Sound");
    // Takes up the spare height, which pushes the two save rows to the foot of the list.
    list.Spacer();
    AddEntry(list, "Save", "save", "Save");
    AddEntry(list, "SaveAndQuit", "save_and_quit", "Main menu");
    list.Get<ListView>().KeepsSelectionOnSecondTap = true;
    return list;
}

// Calls `fill` at once with the column inside the scroller, so the options exist before the
// controller is returned. The caller has to store the returned controller in the popup.
SettingPanelController& AddPage(const UiBuilder& pages, std::string name, void (*fill)(const UiBuilder& column)) {
    const UiBuilder page = pages.Child(std::move(name)).Fill().Background(PageColor).Fading();
    const UiBuilder scroller = page.Scroller("Options").Fill(Padding::Sides(Inset, theme::Margin));
    fill(scroller.Content().Column(theme::Margin));

    auto& controller = page.Add<SettingPanelController>();
    controller.CanvasGroup = page;
    controller.ScrollRect = scroller;
    return controller;
}

}  // namespace

void BuildSettingsPopup(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<SettingPopup>(host, "SettingPopup").Fading(0);
    // The window starts faded out, and while it can't be seen it must not catch taps either.
    window.Get<FadeGroup>().SetTakesInput(false);
    auto& visibility = window.Add<GUIVisibleWindow>();
    visibility._currentWindow = GUIVisibleWindow::WindowType::Setting;
    visibility._currentCanvasGroup = window;

    // Lightly, since most options change what lies behind.
    const UiBuilder root = window.Child("PopupSetting").Fill();
    root.Backdrop().Tint(theme::Dim.WithAlpha(0.25f));
    const UiBuilder panel = root.Panel("Panel").Tint(theme::Ink).Size(PopupSize.x, PopupSize.y);
    const UiBuilder header = panel.Child("Header").Dock(Align::Top, HeaderHeight).Row();
    header.Padded({.Left = Inset + 8, .Right = Inset}).Title("Settings").Aligned(Align::Left).Flex();
    const UiBuilder hub = header.IconButton("TutorialHubButton", "play");
    auto& hubButton = hub.Add<DefaultOpenButton>();
    hubButton._button = hub.Get<UiButton>();
    hubButton.windowId = WindowId::GifHub;
    const UiBuilder help = header.IconButton("SettingsHelp", "help");
    auto& helpButton = help.Add<BaseOpenTutorialButton>();
    helpButton._button = help.Get<UiButton>();
    helpButton.tutorialType = TutorialType::Settings;
    widgets::IconButton(header, "CloseButton", "close");

    const UiBuilder body =
        panel.Child("Body").Fill({.Left = Inset, .Right = Inset, .Top = HeaderHeight, .Bottom = Inset});
    // The left inset keeps the pages clear of the list, which is docked to the same body with a
    // width of ListWidth.
    const UiBuilder pages = body.Child("Pages").Fill({.Left = ListWidth + theme::Margin}).Background(PageColor);
    // Goes in before the pages, because each of them fills this same area with its own background
    // and has to lie over the icon.
    pages.Icon("settings", 256, theme::Cell);

    // AddWindow has already put this component on the window, so it is fetched here and not added
    // again.
    auto& popup = window.Get<SettingPopup>();
    popup.TutorialButton = helpButton;
    popup.CanvasGroup = window;
    popup.PopupSetting = root;
    popup.MainSettingList = AddEntries(body);
    popup.EnvironmentsPanel = AddPage(pages, "EnvironmentsPanel", BuildEnvironmentSettings);
    popup.GraphicsPanel = AddPage(pages, "GraphicsPanel", BuildGraphicsOptions);
    popup.ControlPanel = AddPage(pages, "ControlPanel", BuildControlOptions);
    popup.SoundPanel = AddPage(pages, "SoundPanel", BuildSoundOptions);
    popup.ConfirmationPopupPrefab = ConfirmationPopupTemplate();
}

}  // namespace plonx
