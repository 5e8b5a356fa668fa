/*
 * Builds the developers' tools for saves: a panel that lists and loads them, a pair of buttons
 * that open the save and load panels, and a readout with controls for the rewind. The order
 * matters in one place: the load panel has to exist before the pair of buttons, which keeps a
 * reference to it. The save panel is built elsewhere and passed in.
 */
#include "authored/screens/saves/developer_panels.h"

#include "authored/screens/saves/confirmation_dialog.h"
#include "game/saves/panels/load_panel.h"
#include "game/saves/panels/save_load_panel.h"
#include "game/saves/panels/save_panel.h"
#include "game/saves/rewind/rewind_debug_panel.h"
#include "game/services/debug/app_global_settings.h"

namespace plonx {
namespace {

constexpr float SideWidth = 304;
/// Below the time controls.
constexpr float SideTop = 168;
// One button of touch height, with a gap above and below it.
constexpr float SaveLoadHeight = theme::TouchSize + (2 * theme::Gap);

void BuildSaveItem(Node& root) {
    const UiBuilder cell = UiBuilder(root).Height(theme::TouchSize).Background(theme::Cell).Clickable();
    const UiBuilder name = cell.Label("").Fill(Padding::Sides(theme::Margin, 0)).Aligned(Align::Left);
    // A selected row changes its background to theme::Accent, so its text has to change from Paper
    // to Ink with it to stay readable.
    cell.Get<UiButton>().SelectionTints.push_back({name.Get<UiText>(), theme::Paper, theme::Ink});

    auto& item = cell.Add<LoadPanelItem>();
    item.saveName = name;
    item.selectionButton = cell;
    item.bgImage = cell;
    item.selectedBgColor = theme::Accent;
}

LoadPanel& BuildLoadPanel(const UiBuilder& screen) {
    const UiBuilder root = screen.Child("LoadPanel").Fill();
    root.Backdrop();
    const UiBuilder card = root.Panel("Card").Tint(theme::Ink).Width(1280).Column(theme::Margin, 40).FitHeight();
    card.Title("Load scene").Aligned(Align::Left);
    // Of the card's 1280, the padding takes 80, the spacing 32 and the preview frame 632, which
    // leaves 536 for the list. The list flexes, so it absorbs any change to the others.
    const UiBuilder body = card.Child("Body").Height(480).Row(32).StretchChildren();
    const UiBuilder buttons = card.Child("Buttons").Height(theme::TouchSize).Row(theme::Margin);

    auto& panel = root.Add<LoadPanel>();
    // New rows must go into the scroller's content, not into the scroller itself, or they would
    // neither stack nor scroll.
    panel.spawnParent = body.Scroller("Saves").Flex().Content().Column(8);
    panel.previewImage = body.Child("Frame").Width(632).Background(theme::Well).Picture("Preview").Fill(8);
    panel.backButton = buttons.Button("BackButton", "Back").Flex();
    panel.deleteAllButton = buttons.Button("DeleteAllButton", "Delete all", theme::Danger).Flex();
    panel.deleteButton = buttons.Button("DeleteButton", "Delete", theme::Danger).Flex();
    panel.loadButton = buttons.Button("LoadSaveButton", "Load", theme::Accent).Flex();
    // The row's template is handed over here, and the panel makes its rows from it under
    // spawnParent. No row exists yet.
    panel.loadPanelItemPrefab = MakeTemplate("LoadPanelItem", BuildSaveItem);
    panel.confirmationPopupPrefab = ConfirmationPopupTemplate();
    return panel;
}

void BuildSaveLoadPanel(const UiBuilder& windows, SavePanel& savePanel, LoadPanel& loadPanel) {
    const UiBuilder row = windows.Panel("SaveLoadPanel").Size(SideWidth, SaveLoadHeight).Row(theme::Gap, theme::Gap);
    // Offsets from the top right corner are negative because they lead left and down into the
    // screen.
    auto& panel = row.At(Align::TopRight, {-theme::Margin, -SideTop}).Add<SaveLoadPanel>();
    panel.saveButton = row.IconButton("OpenSavePanelButton", "save").Flex();
    panel.loadButton = row.IconButton("OpenLoadPanelButton", "load").Flex();
    panel.savePanel = savePanel;
    panel.loadPanel = loadPanel;
}

void BuildRewindDebugPanel(const UiBuilder& windows) {
    const UiBuilder column = windows.Panel("RewindDebugPanel").Width(SideWidth).Column(8, theme::Gap).FitHeight();
    // Stands one gap below the save and load buttons. Its place is computed from their top and
    // height, so moving SideTop moves both panels, and a taller row pushes this one down.
    column.At(Align::TopRight, {-theme::Margin, -(SideTop + SaveLoadHeight + theme::Gap)});

    auto& panel = column.Add<RewindDebugPanel>();
    panel.recordingStatusText = column.Label("", theme::SmallText);
    panel.rewindingStatusText = column.Label("", theme::SmallText);
    panel.rewindDataStatusText = column.Paragraph("", theme::SmallText, theme::Muted).Aligned(Align::Top);
    // Both buttons start without a caption, since what they say depends on the state. The
    // component gets each button and also its inner "Label", to rewrite the text later.
    const UiBuilder tracking = column.Button("TrackingButton", "");
    const UiBuilder rewinding = column.Button("RewindingButton", "");
    panel.startRecordingButton = tracking;
    panel.recordingButtonText = tracking.Find("Label");
    panel.rewindButton = rewinding;
    panel.rewindButtonText = rewinding.Find("Label");
    panel.applyLastDataButton = column.Button("ApplyLastDataButton", "Apply newest");
}

}  // namespace

void BuildDeveloperSavePanels(UiBuilder windows, UiBuilder screen, SavePanel& savePanel) {
    // With the switch off nothing is built at all, so other code must not count on finding these
    // nodes.
    if (AppGlobalSettings::HasDebug()) {
        BuildSaveLoadPanel(windows, savePanel, BuildLoadPanel(screen));
        BuildRewindDebugPanel(windows);
    }
}

}  // namespace plonx
