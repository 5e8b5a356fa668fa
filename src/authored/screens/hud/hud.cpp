/*
 * Assembles a location's HUD: a GameGUI window, its panels, and the links between their
 * components. BuildHud runs the helpers in a fixed order for two reasons. Later siblings lie over
 * earlier ones, so the order decides what covers what and what takes a press; and some parts need
 * others to exist, as the transport needs the time panel and the tool panel needs the exit button.
 * The controls sit in two nested fade groups, while the logo, the exit button, the diagnostics and
 * the recorder hang directly from the window and so do not fade with them.
 */
#include "authored/screens/hud/hud.h"

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/functions/function_presets.h"
#include "authored/catalogue/functions/functions.h"
#include "authored/catalogue/tools/tool_catalogue.h"
#include "authored/screens/debug/debug_console_screen.h"
#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/hud/object_menu.h"
#include "authored/screens/hud/side_panels.h"
#include "authored/screens/hud/tool_mode.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/rewards/daily_rewards.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "authored/screens/saves/rewind_controls.h"
#include "authored/tutorial/tutorial_hud.h"
#include "engine/platform/platform.h"
#include "game/hud/debug/diagnostic_panels.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/library/list_view_item_drag_preview.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/hud/time/record_button.h"
#include "game/hud/time/start_stop_toggle.h"
#include "game/hud/time/time_scale_panel.h"
#include "game/hud/tools/tool_panel.h"
#include "game/hud/tools/tool_view_item.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/services/recording/recorder_controller.h"
#include "game/services/recording/video_preview.h"

namespace plonx {

namespace {

// From the top left corner, y runs negative downwards.
constexpr Vec2 Corner{hud::Edge, -hud::Edge};

UiBuilder BuildMainList(UiBuilder parent) {
    const UiBuilder list = widgets::PlainList(parent, "MainList").Width(hud::RailWidth);
    list.At(Align::TopLeft, {hud::Edge, -hud::RailTop}).Background(theme::Panel, hud::Radius);
    list.Column(hud::Seam, hud::Inset).FitHeight();
    // The order has to match MainListViewItem, because BuildTimePanel uses that enum's Time as the
    // number of a row here.
    constexpr std::pair<const char*, const char*> Entries[] = {
        {"Library", "library"}, {"Tools", "tools"}, {"Time", "time"}, {"Settings", "settings"}, {"Exit", "exit"},
    };
    for (const auto& [name, icon] : Entries) {
        const UiBuilder cell = list.Child(name).Height(hud::RailCell).Background(theme::Cell);
        // The record button closes the time panel, and the list lets go of its entry.
        widgets::AsListItem(hud::Captioned(cell, icon, name)).Get<ListViewItem>().IsSlowMoButton =
            std::string_view(name) == "Time";
        tutorial::AddDotAnchor(cell, name);
        // `name` is a const char*, so the comparison goes through string_view; a bare == would
        // compare addresses. Only these two entries get a gesture hint.
        if (std::string_view(name) == "Library" || std::string_view(name) == "Tools") {
            tutorial::AddGestureHint(
                cell, name == std::string_view("Library") ? MainListViewItem::Library : MainListViewItem::Tools);
        }
    }
    return list;
}

/// Beside the main list's entry for time.
TimeScalePanel& BuildTimePanel(UiBuilder parent) {
    // Each row above adds one cell and one seam. Two entries come before Time, so its cell starts
    // 2 * (RailCell + Seam) below the first. The value is negated when the tray is placed, since y
    // grows upwards.
    const float top = hud::RailTop + (static_cast<float>(MainListViewItem::Time) * (hud::RailCell + hud::Seam));
    const UiBuilder tray = hud::Tray(parent, "TimeScalePanel").Height(hud::RailWidth);
    tray.At(Align::TopLeft, {hud::BesideRail, -top}).Row(theme::Gap, 20).FitWidth();

    auto& panel = tray.Add<TimeScalePanel>();
    widgets::IconButton(tray, "Pause", "pause");
    // Starts at 1, the top of its range, which is what the label shows at first.
    panel.ScaleSlider = tray.Slider("ScaleSlider", 0, 1, 1).Width(440);
    widgets::IconButton(tray, "Play", "play");
    panel.ScaleValue = tray.Label("1.00", 40, theme::Accent).Named("ScaleValue").Width(104);
    // BuildHud looks this node up by the name "Record" to give its button to the recorder, so the
    // two names have to change together.
    const UiBuilder record = widgets::IconButton(tray, "Record", "record", theme::Danger);
    auto& recordButton = record.Add<RecordButton>();
    recordButton._button = record.Get<Button>();
    recordButton._panel = panel;
    return panel;
}

/// The recorded video over the whole screen, in a frame of 16:9 that fits every screen's proportions.
VideoPreview& BuildVideoPreview(UiBuilder host) {
    constexpr Vec2 PictureSize{1280, 720};
    constexpr int PreviewOrder = 150;
    const UiBuilder root = host.Backdrop("VideoPreview").OnTop(PreviewOrder);
    auto& preview = root.Add<VideoPreview>();
    // The panel is 1344 wide: the picture's 1280 and the padding of 32 on both sides.
    const UiBuilder panel = root.Panel("PreviewPanel").Width(PictureSize.x + 64).At(Align::Center);
    panel.Column(theme::Gap * 3, 32).FitHeight();
    const UiBuilder frame = panel.Child("Frame").Size(PictureSize.x, PictureSize.y).Background(colors::Black, 0);
    preview._picture = frame.Picture("PreviewPicture").Fill().Get<UiImage>();
    const UiBuilder controls = panel.Child("Controls").Row(theme::Gap * 3).FitWidth().FitHeight();
    preview._playBtn = widgets::IconButton(controls, "PreviewPlay", "play", theme::Accent).Get<Button>();
    preview._pauseBtn = widgets::IconButton(controls, "PreviewPause", "pause", theme::Accent).Get<Button>();
    preview._timeText = controls.Label("0:00 / 0:00", theme::BodyText).Named("PreviewTime").Width(240).Get<UiText>();
    preview._closeBtn = widgets::TextButton(controls, "PreviewClose", "Close").Get<Button>();
    return preview;
}

/// Stays active with the HUD's host, so that recording goes on while the HUD's panels hide.
RecorderController& BuildRecorder(UiBuilder host) {
    const UiBuilder root = host.Child("Recorder").Fill();
    auto& recorder = root.Add<RecorderController>();

    const UiBuilder stop = widgets::IconButton(root, "StopRecording", "stop", theme::Danger);
    stop.At(Align::Bottom, {0, hud::Edge});
    recorder._stopRecordingBtn = stop.Get<Button>();

    const UiBuilder result = root.Panel("AfterVideoCompletePanel").Width(1000).At(Align::Bottom, {0, hud::Edge});
    result.Column(theme::Gap, 32).FitHeight();
    // 1000 less two paddings of 32 leaves 936 for the text, the same sum as 800 - 64 = 736 in the
    // alert below.
    recorder._savedPathText = result.Paragraph("", theme::BodyText).Named("SavedPath").Width(936);
    const UiBuilder buttons = result.Child("Buttons").Row(theme::Gap).FitWidth().FitHeight();
    recorder._previewBtn = widgets::TextButton(buttons, "Preview", "Preview", theme::Accent).Get<Button>();
    recorder._shareBtn = widgets::TextButton(buttons, "Share", "Share", theme::Accent).Get<Button>();
    recorder._closeBtn = widgets::TextButton(buttons, "Close", "Close").Get<Button>();
    recorder._afterVideoCompletePanel = result;

    const UiBuilder toast = root.Panel("ShareToast").Width(760).Height(88).At(Align::Top, {0, -(hud::Edge + 96)});
    recorder._toastText = toast.Label("", theme::BodyText).Fill(theme::Gap);
    recorder._toast = toast;

    const UiBuilder alert = root.Panel("AlertPanel").Width(800).At(Align::Center);
    alert.Column(theme::Gap, 32).FitHeight();
    auto& alertPanel = alert.Add<AlertPanel>();
    alertPanel.messageText = alert.Label("").Named("Message").Width(736);
    alertPanel._closeBtn = widgets::TextButton(alert, "Close", "Close").Get<Button>();
    recorder.alertPanel = alertPanel;
    // Built last under the same root, and with a sorting order of its own, so it covers the stop
    // button and the panels above.
    recorder._preview = BuildVideoPreview(root);
    return recorder;
}

/// Rewinding and pausing are always at hand, in the top right corner.
void BuildTransport(UiBuilder parent, TimeScalePanel& panel) {
    // Anchored by its right corner and fitted to its contents, the tray grows to the left as
    // buttons are added.
    const UiBuilder tray = hud::Tray(parent, "Transport").At(Align::TopRight, {-hud::Edge, -hud::Edge});
    tray.Row(hud::Seam, hud::Inset).FitWidth().FitHeight();
    BuildDailyRewardButton(tray);
    BuildRewindButton(tray);

    const UiBuilder cell = tray.Child("StartStopToggle").Size(theme::TouchSize, theme::TouchSize).TakesHits();
    auto& toggle = cell.Add<StartStopToggle>();
    // The faces show what a press will do: pause while the game runs, play while it stands. The
    // toggle starts on with the Running face visible, so the two agree from the start; a change to
    // one needs a change to the other.
    toggle._start = cell.IconCell("Running", "pause").Fill();
    toggle._stop = cell.IconCell("Stopped", "play", theme::Accent).Fill().Hidden();
    toggle._toggle = cell.Add<UiToggle>();
    toggle._toggle->SetOnSilently(true);
    toggle._panel = panel;
    panel._toggle = toggle;
}

void BuildLogoButton(UiBuilder window, GameGUI& gui) {
    // GameGUI gets the holder and the button inside it separately: the outer node keeps the place
    // in the corner, and the inner one carries the press.
    const UiBuilder holder = window.Child("LogoModeButton").Size(hud::RailWidth, hud::RailWidth);
    const UiBuilder button = hud::Tray(holder.At(Align::TopLeft, Corner), "LogoButton").Fill();
    button.Picture("Logo", Sprite::Load("brand/app_icon")).Fill(hud::Inset);
    gui.LogoModeButton = holder;
    gui.LogoButton = widgets::AsButton(button);
}

/// Takes the logo's place during tool mode.
UiBuilder BuildExitToolModeButton(UiBuilder window) {
    const UiBuilder button = window.Child("ExitToolModeButton").Size(hud::RailWidth, hud::RailWidth).Hidden();
    button.At(Align::TopLeft, Corner).Background(theme::Accent, hud::Radius).Outline(theme::Ink, hud::Radius);
    auto& view = widgets::AddContent<ToolModeButton>(widgets::AsButton(button));
    // Icon and Label are the names that Captioned gives its parts, which are looked up here to
    // tint them against the accent behind.
    const UiBuilder content = hud::Captioned(UiBuilder(view.GetNode()).Fill(hud::Inset), "check", "Done");
    view.Image = content.Find("Icon").Tint(theme::Ink);
    content.Find("Label").Tint(theme::Ink);
    tutorial::AddDotAnchor(button, "ToolModeExit");
    return button;
}

}  // namespace

namespace {

// Clears the debug console's button, which is 128 wide, with a gap on either side of it.
constexpr float DiagnosticsLeft = theme::Gap + DebugButtonWidth + theme::Gap;
constexpr float DiagnosticsBottom = DebugButtonBottom;

/// The frame rate, the tracker's counts and the advertisement timer, for developers.
void BuildDiagnostics(const UiBuilder& window) {
    // They stand in a row above the object menu, right of the debug console's button, so that none of them takes the
    // presses of the menu.
    const UiBuilder fps = window.Panel("FpsPanel")
                              .Size(240, 136)
                              .At(Align::BottomLeft, {DiagnosticsLeft, DiagnosticsBottom})
                              .Fading(0.3f);
    // The three lines take 48 + 32 + 32 = 112 of the 120 units that the inset of 8 leaves in a
    // panel 136 high.
    const UiBuilder lines = fps.Child("Lines").Fill(8).Column(0);
    auto& panel = fps.Add<FpsPanel>();
    panel.CurrentFpsText = lines.Label("", theme::BodyText).Height(48).Named("CurrentFpsText").Get<UiText>();
    panel.DateText = lines.Label("", theme::SmallText, theme::Muted).Height(32).Named("DateText").Get<UiText>();
    panel.VersionText = lines.Label("", theme::SmallText, theme::Muted).Height(32).Named("VersionText").Get<UiText>();
    // The whole panel is the reset button, rather than a small control within it.
    panel.ResetButton = fps.Clickable().Named("FpsPanel").Get<UiButton>();
    panel._canvasGroup = fps.Get<FadeGroup>();
    // The date on which this source was compiled, so a build that recompiles only other sources
    // keeps an older one.
    panel._dateInfo.Date = __DATE__;
    panel.Version = engine::Platform::VersionText();

    constexpr Vec2 TrackerSize(320, 136);
    // The 240 is the width of the frame-rate panel; a change there has to be made here too.
    const UiBuilder tracker = window.Child("UiDebugTracker")
                                  .Size(TrackerSize.x, TrackerSize.y)
                                  .At(Align::BottomLeft, {DiagnosticsLeft + 240 + theme::Gap, DiagnosticsBottom});
    // The text keeps to its box, beside the frame-rate panel rather than over it.
    tracker.Add<UiDebugTracker>()._text = tracker.Paragraph("", theme::SmallText)
                                              .Named("TrackerText")
                                              .Width(TrackerSize.x)
                                              .At(Align::TopLeft, {0, 0})
                                              .Aligned(Align::TopLeft)
                                              .Get<UiText>();

    const UiBuilder timer = window.Button("AdsTimerButton", "").Size(320, 64).At(Align::Top, {0, -112});
    auto& button = timer.Add<AdsTimerButton>();
    button._timerButton = timer.Get<UiButton>();
    button._timerText = timer.Find("Label").Get<UiText>();
}

}  // namespace

GameGUI& BuildHud(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<GameGUI>(host, "GameGUI");
    auto& gui = window.Get<GameGUI>();
    // Fills the window and comes first, so the later parts lie over it and take a press before it.
    const UiBuilder dropArea = window.Child("DropArea").Fill().TakesHits();
    dropArea.Add<GameDropArea>().SetAllowDrop(true);
    // Under the panels, so that an open list takes the presses where it covers them.
    BuildDiagnostics(window);
    // `panels` holds `controls`, so fading the outer group takes the inner one along, while the
    // inner can fade alone.
    const UiBuilder panels = window.Child("Panels").Fill().Fading();
    const UiBuilder controls = panels.Child("Controls").Fill().Fading();
    const UiBuilder exitToolMode = BuildExitToolModeButton(window);
    BuildLogoButton(window, gui);
    BuildLayerMenu(window);

    gui.DropArea = dropArea;
    gui.Panels = panels;
    gui.CanvasGroup = controls;
    gui._toolModeExitObject = exitToolMode;
    gui.ObjectMenuPanel = BuildObjectMenu(controls);
    gui.TimeScalePanel = BuildTimePanel(controls);
    BuildTransport(controls, *gui.TimeScalePanel);
    gui.LibraryPanel = BuildLibraryPanel(controls);
    gui.ToolPanel = BuildToolPanel(controls, exitToolMode.Get<Button>());
    // Last, so that the side panels slide out from under it.
    gui.MainListView = BuildMainList(controls);
    hud::AnnounceAs(panels, GUIVisibleWindow::WindowType::GameGUI);

    // Only the addresses are kept, so both catalogues have to live at least as long as the HUD.
    gui.ObjectsDataLibrariesContainer = &Catalogue();
    gui.ObjectToolsLibrariesContainer = &ToolCatalogue();
    gui.ConfirmationPopupPrefab = ConfirmationPopupTemplate();
    gui.MultiselectFunctionsData = MultiselectFunctions();
    gui.MultiselectFunctionsWithoutActivationData = MultiselectFunctionsWithoutActivation();
    gui.TargetFunctionData = functions::Activate();

    // Goes on the host rather than in the window, so it does not depend on the window being shown.
    BuildToolBorder(host);
    RecorderController& recorder = BuildRecorder(window);
    // The recorder and the time panel are tied in two ways: its start button is the panel's Record
    // node, and RecorderUI on the panel points back to it. Both need the panel built above.
    recorder.StartRerordingBtn = UiBuilder(gui.TimeScalePanel->GetNode()).Find("Record").Get<Button>();
    UiBuilder(gui.TimeScalePanel->GetNode()).Add<RecorderUI>()._controller = recorder;
    tutorial::BuildObjectHint(window);
    tutorial::BuildDescriptionPanel(window);
    return gui;
}

}  // namespace plonx
