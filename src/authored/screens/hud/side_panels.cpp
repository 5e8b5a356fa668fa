#include "authored/screens/hud/side_panels.h"

#include "authored/screens/ads/consumable_screens.h"
#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/hud/variant_picker.h"
#include "authored/screens/kit/shapes.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "authored/tutorial/tutorial_hud.h"
#include "game/ads/blockers/ui_view_item_ads_blocker.h"
#include "game/ads/consumables/consumable_list_views.h"
#include "game/hud/library/library_group_view_item.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/library/library_view_item.h"
#include "game/hud/library/list_view_item_drag_preview.h"
#include "game/hud/panels/flip_button.h"
#include "game/hud/panels/size_button.h"
#include "game/hud/panels/size_follower.h"
#include "game/hud/tools/tool_panel.h"
#include "game/hud/tools/tool_view_item.h"
#include "game/input_ui/sizing/synchropanel.h"
#include "game/online/requests/network_consts.h"
#include "game/online/store/to_mod_store_button.h"
#include "game/tutorial/knowledge/open_buttons.h"

namespace plonx {

namespace {

/// The panels are drawn smaller than they are laid out, so that more of their large cells fit on the screen.
constexpr float Scale = 0.75f;

// In the panels' own units.
constexpr float Inset = hud::Inset / Scale;
constexpr float Seam = hud::Seam / Scale;
constexpr float CellRadius = theme::CellRadius / Scale;
constexpr float PanelRadius = hud::Radius / Scale;
constexpr float SmallText = theme::SmallText / Scale;
constexpr float NameText = 38;
constexpr float BarHeight = theme::TouchSize / Scale;
constexpr float GroupsWidth = AnimationUiService::BaseCellWidth - Seam;
constexpr float GroupCell = GroupsWidth - (2 * Inset);
constexpr Vec2 ItemCell{BaseTweenDeltaAnimation::FullWidth, BaseTweenDeltaAnimation::BaseHeight};
/// The square at the left of a row, which is all that a short row shows.
constexpr float Square = BaseTweenDeltaAnimation::ShortWidth;
constexpr float MoreMarkHeight = 36;
constexpr float HintHeight = 48;
constexpr Color Quiet = Lerp(theme::Muted, theme::Paper, 0.4f);

UiBuilder Frame(UiBuilder parent, std::string name) {
    const UiBuilder frame = parent.Child(std::move(name)).Pivot({0, 1});
    frame.Between({0, 1 - (1 / Scale)}, {0, 1}, {hud::BesideRail, -hud::BesideRail, hud::Edge, 0});
    frame.Rectangle().SetSizeDelta({0, -2 * hud::Edge / Scale});
    frame.GetNode().SetLocalScale(Vec3(Scale));
    return frame;
}

UiBuilder InSquare(UiBuilder picture, float size) {
    return picture.Size(size, size).At(Align::Left, {(Square - size) / 2, 0}).Pivot({0.5f, 0.5f});
}

/// Keeps its width when the row is short, and is clipped then.
UiBuilder RowLabel(UiBuilder row, std::string_view text, Color color = theme::Paper) {
    const UiBuilder label = row.Label(text, NameText, color).Size(ItemCell.x - Square - theme::Gap, BarHeight);
    label.Get<UiText>().Style.MinSize = SmallText;
    return label.At(Align::Left, {Square, 0}).Aligned(Align::Left);
}

/// Gives a cell or a button a content that sets its own width, and makes it follow that.
template <class View>
UiBuilder AddRowContent(UiBuilder row) {
    const UiBuilder content(widgets::AddContent<View>(row.Pivot({0, 0.5f})).GetNode());
    content.At(Align::Left).Size(ItemCell.x, ItemCell.y);
    hud::Follow(row.Clipped(), Axis::Horizontal, content);
    return content;
}

TemplatePtr CellTemplate(std::string name, Vec2 size, std::function<void(UiBuilder)> fill) {
    return widgets::CellTemplate(std::move(name), size, [fill = std::move(fill)](UiBuilder cell) {
        fill(cell.Background(theme::Cell, CellRadius));
        tutorial::AddDotAnchor(cell);
    });
}

void BuildLibraryGroupCell(UiBuilder cell) {
    auto& view = widgets::AddContent<LibraryGroupViewItem>(cell);
    const UiBuilder content(view.GetNode());
    view.Image = content.Icon("", 72).At(Align::Top, {0, -8});
    view.Count = content.Label("", SmallText, Quiet).Dock(Align::Bottom, 40);
}

void BuildToolGroupCell(UiBuilder cell) {
    auto& view = widgets::AddContent<ToolGroupViewItem>(cell);
    view.Image = UiBuilder(view.GetNode()).Icon("", 84);
}

/// A light ground for a picture of the world, whose ink outline would be lost on a cell.
UiBuilder Showcase(UiBuilder parent) {
    return parent.Child("Showcase").Background(Lerp(theme::Sky, theme::Paper, 0.6f), CellRadius - 8).TakesHits(false);
}

/// A button that the lock places beside a locked cell, on the shelf where the list's mask does not cut it off.
TemplatePtr BesideCellButton(std::string name, std::string_view icon, std::string_view text, Color color) {
    return MakeTemplate(std::move(name), [icon = std::string(icon), text = std::string(text), color](Node& root) {
        const UiBuilder button = UiBuilder(root).Size(184, BarHeight).Pivot({0, 0.5f}).Background(color, CellRadius);
        button.At(Align::Left, {ItemCell.x + Seam, 0}).Row(8, theme::Gap).Aligned(Align::Center).Clickable();
        button.Icon(icon, 48, theme::TextOn(color));
        button.Label(text, SmallText, theme::TextOn(color)).Width(96);
    });
}

/// The lock over a cell: a dimmed cover with a padlock on the picture, whose press starts the unlock.
UiViewItemAdsBlocker& AddLockCover(UiBuilder content) {
    auto& blocker = content.Add<UiViewItemAdsBlocker>();
    const UiBuilder cover =
        content.Child("LockCover").Fill().Background(theme::Ink.WithAlpha(0.55f), CellRadius).TakesHits(false);
    blocker.blockerView = cover.Hidden();
    // In a corner of the picture, which still shows through the cover.
    constexpr float LockSize = 76;
    const UiBuilder lock = cover.IconButton("LockButton", "lock", theme::Accent).Size(LockSize, LockSize);
    lock.At(Align::BottomLeft, {Square - LockSize - 4, 4});
    blocker.lockButton = lock;
    // Under the name, which still shows through the cover.
    constexpr float CaptionBottom = 12;
    const UiBuilder caption = cover.Label("", SmallText, theme::Accent).Named("LockText");
    caption.Size(ItemCell.x - Square - theme::Gap, SmallText + 4).At(Align::BottomLeft, {Square + 8, CaptionBottom});
    blocker.lockDescriptionText = caption.Aligned(Align::Left);
    blocker.AdsObjectDataButtonPrefab = Once([] { return BesideCellButton("AdsButton", "play", "AD", theme::Accent); });
    blocker._rewardButtonPrefab = Once([] { return BesideCellButton("DailyButton", "gift", "DAY", theme::Teal); });
    return blocker;
}

void BuildLibraryItemCell(Node& root) {
    // A tap only shakes it, so it has no look for being selected.
    const UiBuilder cell = UiBuilder(root).Size(ItemCell.x, ItemCell.y).Background(theme::Cell, CellRadius);
    const Color hovered = theme::CellHovered;
    cell.Add<ListViewItem>().Transitions.Add(
        ColorTransition(cell, {theme::Cell, hovered, theme::Cell, theme::CellDisabled, theme::Cell}));

    const UiBuilder content = AddRowContent<LibraryViewItem>(cell);
    auto& view = content.Get<LibraryViewItem>();
    const UiBuilder showcase = InSquare(Showcase(content), Square - 20);
    view.Image = showcase.Picture("Image").Fill(12);
    tutorial::AddCentredDotAnchor(showcase);
    view.Text = RowLabel(content.Child("Name").Fill({.Left = 8}), "");
    view.VariantPicker = VariantPickerTemplate();
    view._adsBlocker = AddLockCover(content);
    cell.Get<ListViewItem>().AdsButton = view._adsBlocker->lockButton;
    // On the picture's corner; its button beside the cell, on the shelf where the list's mask does not cut it off.
    // The button takes the cell's pivot, on its left edge, so its offset is from there.
    constexpr float BadgeSize = 60;
    view.ConsumableObjectView = AddUsesBadge(
        content, BadgeSize, Align::Left, {Square - 10 - (BadgeSize * 0.75f), ((Square - 20) / 2) - (BadgeSize / 4)},
        Once([] { return MoreUsesButton("MoreUsesButton", {ItemCell.x + Seam, 0}); }));
}

void BuildToolCell(UiBuilder cell) {
    const UiBuilder content = AddRowContent<ToolViewItem>(cell);
    content.Get<ToolViewItem>().Image = InSquare(content.Icon(""), 96);
    content.Get<ToolViewItem>().Text = RowLabel(content, "");
}

void BuildDragPreview(Node& root) {
    const UiBuilder preview = UiBuilder(root).Size(0, 0);
    preview.Add<ListViewItemDragPreview>();
    auto& view = widgets::AddContent<LibraryDragPreviewItem>(preview);
    // Above and beside the finger, where neither that nor the ghost is.
    const UiBuilder badge = Showcase(UiBuilder(view.GetNode())).Size(96, 96).At(Align::BottomLeft, {72, 72});
    badge.Outline(theme::Ink, CellRadius - 8);
    view.Image = badge.Picture("Image").Fill(14);
}

/// A list without a bar, in a column.
UiBuilder ColumnList(UiBuilder parent, std::string name, TemplatePtr cell) {
    const UiBuilder list = widgets::ScrollingList(parent, std::move(name), std::move(cell));
    list.Content().Column(Seam).StretchChildren(false).Aligned(Align::TopLeft);
    list.Get<ScrollView>().VerticalBar = nullptr;
    list.Find("Scrollbar").Hidden();
    tutorial::AddEdgeIndicator(list);
    return list;
}

/// Marks the ends of a list beyond which there is more.
ScrollBorder& AddMoreMarks(UiBuilder list) {
    const auto mark = [list](Align edge, std::string_view icon) {
        const UiBuilder strip = list.Child("More").Dock(edge, MoreMarkHeight).Clipped().Hidden();
        // Opaque, so that the arrow never lies on a name.
        strip.Background(theme::Ink, 0).TakesHits(false).Icon(icon, MoreMarkHeight + Seam, theme::Accent);
        return strip;
    };
    auto& border = list.Add<ScrollBorder>();
    border.Viewport = list.Find("Viewport");
    border.Content = list.Content();
    border.Top = mark(Align::Top, "chevron_up");
    border.Bottom = mark(Align::Bottom, "chevron_down");
    return border;
}

UiBuilder BuildGroupList(UiBuilder frame, std::string name, void (*buildCell)(UiBuilder)) {
    const UiBuilder list = ColumnList(frame, std::move(name), CellTemplate("Group", Vec2(GroupCell), buildCell));
    list.Width(GroupsWidth).At(Align::TopLeft).Background(theme::Panel, PanelRadius).Fading();
    list.Find("Viewport").Fill(Inset);
    hud::Follow(list, Axis::Vertical, list.Content(), 2 * Inset).Limit = frame;
    AddMoreMarks(list);
    frame.Get<SidePanel>().CanvasGroup = list;
    return list;
}

/// The second level of a side panel: a title that is also the size button, and a list below it.
struct ItemsPanel {
    UiBuilder Root;
    UiBuilder SizeButton;
    UiBuilder List;
};

ItemsPanel BuildItemsPanel(UiBuilder frame, const std::string& prefix, TemplatePtr cell, float footer) {
    const UiBuilder root = frame.Child(prefix + "ItemsPanel").At(Align::TopLeft);
    root.Background(theme::Panel, PanelRadius).Fading(0);

    const UiBuilder title = root.Child(prefix + "SizeButton").Height(BarHeight).At(Align::TopLeft, {Inset, -Inset});
    auto& button = title.Background(theme::Well, CellRadius).Add<Button>();
    const UiBuilder content = AddRowContent<SizeButton>(title);
    content.Get<SizeButton>().Image = InSquare(content.Icon(""), 64);
    content.Get<SizeButton>().Text = RowLabel(content, "", theme::Accent);
    widgets::AddStateColors(button);

    // The list stays wide, as the marks at its ends expect; it is the viewport that narrows.
    const float header = Inset + BarHeight + Seam;
    const UiBuilder list = ColumnList(root, prefix + "Items", std::move(cell));
    list.Between({0, 0}, {0, 1}, {Inset, -Inset - ItemCell.x, header, Inset + footer});
    hud::Follow(list.Find("Viewport").Dock(Align::Left, ItemCell.x), Axis::Horizontal, content);

    hud::Follow(root, Axis::Horizontal, content, 2 * Inset);
    SizeFollower& height = hud::Follow(root, Axis::Vertical, list.Content(), header + Inset + footer);
    height.Minimum = height.Extra + ItemCell.y;
    height.Limit = frame;

    frame.Get<SidePanel>().CanvasGroupForItems = root;
    frame.Get<SidePanel>().ScrollBorder = AddMoreMarks(list);
    return {root, title, list};
}

UiBuilder BuildFlipButton(UiBuilder panel) {
    const UiBuilder bar = panel.Child("FlipButton").Height(BarHeight).At(Align::BottomLeft, Vec2(Inset));
    widgets::AsButton(bar.Background(theme::Well, CellRadius));
    const UiBuilder content = AddRowContent<FlipButton>(bar);
    auto& view = content.Get<FlipButton>();
    view.Image = InSquare(content.Icon("flip"), 64);
    view.Text = RowLabel(content, "Flip");
    view.Mark = bar.Outline(theme::Accent, CellRadius).Hidden();
    return bar;
}

/// A tap only shakes an item, so the panel says what does place one.
UiBuilder BuildDragHint(UiBuilder panel, UiBuilder title) {
    const UiBuilder hint = panel.Child("DragHint").Height(HintHeight).Clipped();
    hint.At(Align::BottomLeft, {Inset, Inset + BarHeight + (Seam / 2)});
    hud::Follow(hint, Axis::Horizontal, title);
    InSquare(hint.Icon("one_finger", 0, Quiet), HintHeight);
    RowLabel(hint, "Drag one out", Quiet).Get<UiText>().Style.Size = SmallText;
    return hint;
}

/// Lies under the first cell, and so shows only in an empty list.
void BuildEmptyNote(UiBuilder list) {
    const UiBuilder note = list.Content().Child("Empty").Floating().Size(ItemCell.x, ItemCell.y).At(Align::TopLeft);
    InSquare(note.Icon("function_create_construction", 0, theme::Muted), 72);
    RowLabel(note, "Nothing saved yet", theme::Muted);
}

/// The last row of the custom constructions, which leads to the mod store.
void BuildMoreModsButton(Node& root) {
    const UiBuilder button = UiBuilder(root).Named("ToModStoreButton").Size(ItemCell.x, ItemCell.y);
    button.Background(theme::Accent, CellRadius).Clickable();
    InSquare(button.Icon("mods", 0, theme::Ink), 72);
    RowLabel(button, "MORE MODS", theme::Ink);
    auto& store = button.Add<ToModStoreButton>();
    store._button = button.Get<UiButton>();
    store._savePopup = ConfirmationPopupTemplate();
}

/// Where the pickers of looks stand: beside the list, scrolling with it, and cut off above and below it only.
void BuildPickerShelf(UiBuilder list) {
    constexpr float Reach = 4000;
    const UiBuilder mask = list.Child("Pickers").Dock(Align::Left, Reach).Clipped();
    const UiBuilder shelf = mask.Child("Shelf").Dock(Align::Left, ItemCell.x);
    auto& follower = list.Content().Add<Synchropanel>();
    follower.usualRect = shelf;
    follower.target = shelf.Child("Target");
}

/// Just outside the panel, level with its foot, moving with it as it widens and narrows.
Ref<BaseOpenTutorialButton> BuildLibraryHelpButton(UiBuilder panel, UiBuilder sizeButton) {
    const float x = ItemCell.x + (2 * Inset) + Seam;
    const UiBuilder button = panel.IconButton("LibraryHelp", "help").Size(BarHeight, BarHeight).Floating();
    button.At(Align::BottomLeft, {x, Inset}).Background(theme::Panel, CellRadius);
    auto& help = button.Add<LibraryTutorialButton>();
    help._button = button.Get<UiButton>();
    help.tutorialType = TutorialType::Library;
    help.sizeButton = sizeButton;
    help.Shift = ItemCell.x - Square;
    return help;
}

}  // namespace

LibraryPanel& BuildLibraryPanel(UiBuilder parent) {
    const UiBuilder frame = Frame(parent, "LibraryPanel");
    auto& panel = frame.Add<LibraryPanel>();
    const ItemsPanel items =
        BuildItemsPanel(frame, "Library", MakeTemplate("Item", BuildLibraryItemCell), BarHeight + Seam + HintHeight);
    widgets::DragSideways(items.List.Get<ListView>(), MakeTemplate("DragPreview", BuildDragPreview));
    BuildEmptyNote(items.List);
    BuildPickerShelf(items.List);

    panel.LibraryItemsPanel = items.Root;
    panel.LibraryItems = items.List;
    panel.LibrarySizeButton = items.SizeButton;
    panel.LibraryFlipButton = BuildFlipButton(items.Root);
    panel.DragHint = BuildDragHint(items.Root, items.SizeButton);
    panel.LibraryGroup = BuildGroupList(frame, "LibraryGroup", BuildLibraryGroupCell);
    panel.TutorialButton = BuildLibraryHelpButton(items.Root, items.SizeButton);
    panel.LibraryFullSizeSprite = Sprite::Load("icons/size_small");
    panel.LibraryShortSizeSprite = Sprite::Load("icons/size_large");
    panel.CustomConstructionSprite = Sprite::Load("icons/group_custom_constructions");
    if (!NetworkConsts::ServerRoot().empty()) {
        panel.LibraryMoreModsButton = MakeTemplate("LibraryMoreModsButton", BuildMoreModsButton);
    }
    return panel;
}

ToolPanel& BuildToolPanel(UiBuilder parent, Button& exitButton) {
    const UiBuilder frame = Frame(parent, "ToolPanel");
    auto& panel = frame.Add<ToolPanel>();
    const ItemsPanel items = BuildItemsPanel(frame, "Tool", CellTemplate("Tool", ItemCell, BuildToolCell), 0);

    panel.ToolItemsPanel = items.Root;
    panel.ToolItems = items.List;
    panel.ToolSizeButton = items.SizeButton;
    panel.ToolGroup = BuildGroupList(frame, "ToolGroup", BuildToolGroupCell);
    panel.ExitToolModeButton = exitButton;
    panel.ToolFullSizeSprite = Sprite::Load("icons/size_small");
    panel.ToolShortSizeSprite = Sprite::Load("icons/size_large");
    return panel;
}

}  // namespace plonx
