/*
 * Builds the tool mode window and the layer tool's menu out of nodes, and hands their parts to the
 * game components that run them. BuildToolBorder makes the window first, because BuildBanner
 * writes into its ToolBorder, and then hangs the banner and the undo panel on a safe area inside
 * it. BuildLayerMenu stands apart and places two lists whose offsets follow the row pitch of
 * LayerToolMenu. List entries come from templates, whose builder functions fill in the fields of
 * the view on the new node.
 */
#include "authored/screens/hud/tool_mode.h"

#include "authored/catalogue/functions/functions.h"
#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/kit/widget_kit.h"
#include "game/hud/tools/layer_tool_menu.h"
#include "game/hud/tools/team_controls.h"
#include "game/hud/tools/tool_additional_content.h"
#include "game/hud/tools/tool_border.h"
#include "game/hud/tools/undo_item.h"
#include "game/hud/tools/undo_tool_panel.h"
#include "game/input_ui/sizing/safe_area.h"
#include "game/tutorial/knowledge/open_buttons.h"

namespace plonx {

namespace {

constexpr float BannerWidth = 880;
constexpr float FrameThickness = 8;
constexpr float UndoWidth = (2 * theme::TouchSize) + hud::Seam + 40;

void BuildFrame(UiBuilder border) {
    for (const Align edge : {Align::Left, Align::Right, Align::Top, Align::Bottom}) {
        // A radius of 0 gives a plain bar without a rounded picture. TakesHits has to come after
        // Background, since passing false changes a graphic that is already on the node and does
        // nothing when there is none.
        border.Child("Edge").Dock(edge, FrameThickness).Background(theme::Accent, 0).TakesHits(false);
    }
}

TeamControls& BuildTeamControls(UiBuilder parent) {
    const UiBuilder row = hud::Tray(parent, "TeamControls").TakesHits(false).At(Align::Top);
    auto& controls = row.Row(hud::Seam, hud::Inset).FitWidth().FitHeight().Add<TeamControls>();
    const auto addButton = [&](std::string name, Team team, std::string_view icon, Color color) {
        const UiBuilder button = widgets::IconButton(row, std::move(name), icon, color);
        // The negative inset spreads the outline 3 units beyond the button on all sides. The tick
        // is its child, so showing or hiding the mark takes the tick along.
        const UiBuilder mark = button.Outline(theme::Paper).Fill(-3).Hidden();
        mark.Disc("Tick", 36, theme::Paper).At(Align::BottomRight).Icon("check", 28, theme::Ink);
        controls.Marks[team] = mark;
    };
    addButton("RedButton", Team::Red, "flag", theme::Danger);
    addButton("YellowButton", Team::Yellow, "flag", theme::Accent);
    addButton("GreenButton", Team::Green, "flag", theme::Grass);
    addButton("BlueButton", Team::Blue, "flag", theme::Blue);
    addButton("ResetButton", Team::None, "reset", theme::Cell);
    return controls;
}

/// Fingers pass through it: the tool may be used anywhere.
void BuildBanner(UiBuilder parent, ToolBorder& border) {
    const UiBuilder column = parent.Child("Banner").Width(BannerWidth).At(Align::Top, {0, -hud::Edge});
    column.Column(hud::Seam).FitHeight();
    const UiBuilder tips = hud::Tray(column, "Tips").TakesHits(false).Column(4, theme::Gap).FitHeight();
    border.ToolModeName = tips.Label("", 40, theme::Accent).Named("ToolModeName");
    border.TooltipToolMode = tips.Paragraph("", 28).Named("Tooltip").Aligned(Align::Top);
    border.Note = tips.Paragraph("", 28).Named("Note").Aligned(Align::Top).Hidden();

    // Beside the banner, so that the tips keep their width.
    const UiBuilder help = column.IconButton("ToolHelp", "help").Floating();
    // The right edge goes 88 and a seam past the column's right edge, so a button one touch size
    // wide starts a seam beyond it. It floats, or the column would stack it under the tips.
    help.At(Align::TopRight, {theme::TouchSize + hud::Seam, 0}).Background(theme::Panel, hud::Radius);
    auto& helpButton = help.Add<BaseOpenTutorialButton>();
    helpButton._button = help.Get<UiButton>();
    helpButton.tutorialType = TutorialType::Tools;
    border._baseOpenTutorialButton = helpButton;

    const UiBuilder additional = column.Child("AdditionalContent");
    border.AdditionalContent = additional.Add<ToolAdditionalContent>();
    // AdditionalContent must be set first, since the team controls are stored through it. They are
    // given the same tooltip paragraph as the border, so both share one text.
    border.AdditionalContent->_teamControls = BuildTeamControls(additional);
    border.AdditionalContent->_teamControls->_mainToolTip = border.TooltipToolMode;
}

void BuildUndoItem(Node& root) {
    const UiBuilder row = UiBuilder(root).Height(theme::TouchSize + (2 * hud::Inset));
    row.Background(theme::Panel, hud::Radius).Row(hud::Seam, hud::Inset);
    auto& item = row.Add<UndoItem>();
    const UiBuilder undo = row.Child("UndoItemButton").Height(theme::TouchSize).Flex().Background(theme::Cell);
    // At puts the pivot on the left edge; Pivot then moves it to the middle without shifting the
    // picture, from x 12 to 12 + 44 / 2 = 34, so that a turn or a change of scale acts about the
    // centre.
    item.Arrow = undo.Icon("undo", 44).At(Align::Left, {12, 0}).Pivot({0.5f, 0.5f});
    // The left inset of 56 is the arrow's offset of 12 plus its width of 44, so the text starts
    // where the arrow ends.
    item.Counter = undo.Label("").Fill({.Left = 56, .Right = 8});
    item.UndoButton = widgets::AsButton(undo);
    widgets::IconButton(row, "FindItemButton", "find");
}

void BuildUndoPanel(UiBuilder parent) {
    constexpr float HeaderHeight = hud::RailWidth;
    const UiBuilder root = parent.Child("UndoToolPanel").Dock(Align::Right, UndoWidth + (2 * hud::Inset), hud::Edge);
    auto& panel = root.Add<UndoToolPanel>();

    const UiBuilder header = hud::Tray(root, "Header").Dock(Align::Top, HeaderHeight).TakesHits(false);
    header.Row(hud::Seam, hud::Inset);
    const UiBuilder undoAll = header.Child("UndoAllButton").Height(hud::RailCell).Flex().Background(theme::Cell);
    // Captioned has to come before the lookups of Icon and Label, because Find throws when a child
    // is missing.
    panel.UndoAllButton = widgets::AsButton(hud::Captioned(undoAll, "undo_all", ""));
    panel.UndoAllIcon = undoAll.Find("Icon");
    panel.UndoAllCaption = undoAll.Find("Label");
    const UiBuilder fold = header.Child("ToolSizeButton").Size(theme::TouchSize, hud::RailCell);
    auto& view = widgets::AddContent<UndoSizeButton>(widgets::AsButton(fold.Background(theme::Cell)));
    view.Image = UiBuilder(view.GetNode()).Icon("");

    // Only the entries take hits, so that the tool works right up to them.
    const UiBuilder list = root.Scroller("Steps").Fill({.Top = HeaderHeight + hud::Seam});
    list.Find("Viewport").TakesHits(false);
    list.Content().Column(hud::Seam / 2);

    panel.UndoItemTemplate = MakeTemplate("UndoItem", BuildUndoItem);
    panel.SizeButtun = fold;
    panel.ScrollRect = list;
    panel.FullSprite = Sprite::Load("icons/chevron_up");
    panel.ShortSprite = Sprite::Load("icons/chevron_down");
}

TemplatePtr LayerCellTemplate(std::string name, Vec2 size, int captionLines) {
    // The lambda holds its own copy of captionLines, so it can run after this function has
    // returned.
    return widgets::CellTemplate(std::move(name), size, [captionLines](UiBuilder cell) {
        auto& view = widgets::AddContent<LayerContentView>(cell);
        const UiBuilder content = hud::Captioned(UiBuilder(view.GetNode()), "", "", captionLines);
        view.Image = content.Find("Icon");
        view.Text = content.Find("Label");
    });
}

}  // namespace

void BuildToolBorder(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<ToolBorder>(host, "ToolBorderLayer").Fading(0);
    auto& border = window.Get<ToolBorder>();
    border.CanvasGroup = window;
    // Brief, since the name has already changed to the default tool's when it fades out.
    border.CanvasGroupShowHideDuration = 0.15f;
    hud::AnnounceAs(window, GUIVisibleWindow::WindowType::ToolMenu);

    // The frame hangs on the window itself and so runs along its outer edges, while the banner and
    // the undo panel keep inside the safe area.
    BuildFrame(window);
    const UiBuilder safeArea = window.Child("SafeArea").Fill();
    safeArea.Add<UIAreaSafer>();
    BuildBanner(safeArea, border);
    BuildUndoPanel(safeArea);
}

void BuildLayerMenu(UiBuilder parent) {
    // A cell gives up one seam of the row pitch and the column puts that seam back between cells,
    // so row n begins n pitches below the first.
    constexpr Vec2 LayerCell{hud::RailCell, LayerToolMenu::RowPitch - hud::Seam};
    constexpr Vec2 OrderCell{128, 104};
    // It would otherwise hang below the middle of its row.
    constexpr float OrdersLift =
        LayerToolMenu::SelectorInset - ((LayerToolMenu::RowPitch - OrderCell.y) / 2) + hud::Inset;
    const UiBuilder root = hud::Peg(parent, "LayerToolMenu", Align::TopLeft, {hud::Edge, -hud::RailTop});
    // The rows count from half a seam above the first cell.
    const UiBuilder container = hud::Peg(root, "Container", Align::TopLeft, {0, (hud::Seam / 2) - hud::Inset});

    const UiBuilder layers = widgets::PlainList(container, "Layers", LayerCellTemplate("Layer", LayerCell, 2));
    // This cancels the container's own offset, so the panel's top lines up with the root. The
    // first cell then lies one inset lower, half a seam below the container's origin.
    layers.Width(hud::RailWidth).At(Align::TopLeft, {0, hud::Inset - (hud::Seam / 2)});
    layers.Background(theme::Panel, hud::Radius).Column(hud::Seam, hud::Inset).FitHeight();

    // The peg carries the offset, so the list inside it stands at zero. In OrdersLift, the
    // subtracted half of RowPitch minus 104 centres an order cell on its row, and the added inset
    // makes up for the list's padding.
    const UiBuilder orders =
        widgets::PlainList(hud::Peg(container, "OrdersPeg", Align::TopLeft, {hud::RailWidth + hud::Seam, OrdersLift}),
                           "Orders", LayerCellTemplate("Order", OrderCell, 1));
    orders.At(Align::TopLeft);
    orders.Background(theme::Panel, hud::Radius).Row(hud::Seam, hud::Inset).FitWidth().FitHeight();

    auto& menu = root.Add<LayerToolMenu>();
    menu.Container = container;
    menu.FirstView = layers;
    menu.SecondView = orders;
    menu.LayersFunctions = functions::Layers();
    menu.ObjectFunctions = functions::Orders();
}

}  // namespace plonx
