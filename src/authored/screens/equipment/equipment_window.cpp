#include "authored/screens/equipment/equipment_window.h"

#include "authored/screens/ads/consumable_screens.h"
#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/tutorial/tutorial_hud.h"
#include "engine/core/per_run.h"
#include "engine/render/textures/texture.h"
#include "game/ads/blockers/ui_view_item_ads_blocker.h"
#include "game/ads/consumables/consumable_list_views.h"
#include "game/hud/panels/size_button.h"
#include "game/hud/panels/size_follower.h"
#include "game/input_ui/lists/scroll_border.h"
#include "game/input_ui/sizing/synchropanel.h"
#include "game/ragdolls/equipment/window/equip_menu_view_item.h"
#include "game/ragdolls/equipment/window/equip_view_item.h"
#include "game/ragdolls/equipment/window/equipment_group_icon_data.h"
#include "game/ragdolls/equipment/window/equipment_gui.h"

namespace plonx {
namespace {

/// As in the library, the panels are drawn smaller than they are laid out. The rest is in their own units.
constexpr float Scale = 0.75f;
constexpr float Edge = hud::Edge / Scale;
constexpr float Seam = hud::Seam / Scale;
constexpr float CellRadius = theme::CellRadius / Scale;
constexpr float Wide = EquipmentGUI::FullWidth;
constexpr float Square = EquipmentGUI::ShortWidth;
/// The groups lie where the HUD's main list does, and hide its logo.
constexpr Vec2 GroupCell{hud::RailWidth / Scale, 126};
constexpr float DoneHeight = 128;
constexpr float NameText = 38;
constexpr float TitleText = 42;

SpritePtr IconOf(std::string_view name) {
    return Sprite::Load(fmt::format("icons/{}", name));
}

std::shared_ptr<const EquipmentGroupIconData> GroupIcons() {
    using enum RagdollSpriteSetsType;
    return Once([] {
        return std::make_shared<const EquipmentGroupIconData>(EquipmentGroupIconData{
            .DressPresetIcon = IconOf("slot_presets"),
            .EquipmentTypeIcon = {{Hat, IconOf("slot_hat")},
                                  {Helmets, IconOf("slot_helmet")},
                                  {Jacket, IconOf("slot_jacket")},
                                  {Pants, IconOf("slot_pants")},
                                  {Gloves, IconOf("slot_gloves")},
                                  {Boots, IconOf("slot_boots")}},
            .WeaponTypeIcon = {{WeaponType::Firearm, IconOf("slot_firearm")},
                               {WeaponType::Melee, IconOf("slot_melee")},
                               {WeaponType::Other, IconOf("slot_other")}},
            .DefaultSprite = IconOf("slot_default"),
        });
    });
}

/// Clear in the middle, where the character stands, and dark around it.
SpritePtr MakeSpotlight() {
    constexpr int Side = 256;
    constexpr float ClearRadius = 0.16f;
    constexpr float DarkRadius = 0.34f;
    /// Tall, so that it lights hat and boots on a narrow screen too.
    constexpr Vec2 Oval{1, 1.7f};
    constexpr float Darkness = 0.72f;
    const TexturePtr shade = Texture::Create(Side, Side, {.Format = PixelFormat::Alpha});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float radius = Length(((Vec2(x, y) + 0.5f) / shade->Size() - 0.5f) / Oval);
            const float alpha = Darkness * glm::smoothstep(ClearRadius, DarkRadius, radius);
            shade->SetPixel(x, y, Color32::From(colors::White.WithAlpha(alpha)));
        }
    }
    return Sprite::FromTexture(shade);
}

void BuildGroupCell(UiBuilder cell) {
    auto& view = widgets::AddContent<EquipMenuViewItem>(cell.Background(theme::Cell, CellRadius));
    view.Image = cell.Icon("", 84);
    view.EquipmentIconData = GroupIcons();
    tutorial::AddDotAnchor(cell);
}

/// Keeps its width in a short row, which then clips it.
UiBuilder BesideSquare(UiBuilder label) {
    return label.Size(Wide - Square - (2 * Seam), Square - (2 * Seam))
        .At(Align::Left, {Square, 0})
        .Aligned(Align::Left);
}

// The gap between two cards lies inside their cells, so that a cell that has shrunk away leaves none.
void BuildItemCell(Node& root) {
    const UiBuilder cell = UiBuilder(root).Size(Square, Square).Clipped().TakesHits();
    auto& item = cell.Add<ListViewItem>();
    const UiBuilder card = cell.Child("Card").Fill({Seam, Seam, 0, Seam}).Background(theme::Cell, CellRadius);
    item.Transitions.Add(ColorTransition(
        card.TakesHits(false), {theme::Cell, theme::CellHovered, theme::Accent, theme::CellDisabled, theme::Accent}));

    auto& view = widgets::AddContent<EquipViewItem>(cell);
    const UiBuilder content = UiBuilder(view.GetNode()).Fill({.Bottom = Seam});
    const float side = Square - (4 * Seam);
    const UiBuilder showcase =
        content.Child("Showcase").Between({0, 0}, {0, 1}, {2 * Seam, -2 * Seam - side, Seam, Seam});
    showcase.Background(Lerp(theme::Sky, theme::Paper, 0.6f), CellRadius - Seam).TakesHits(false);
    view.Image = showcase.Picture("Image").Fill(Seam);
    tutorial::AddCentredDotAnchor(showcase);
    view.TitleName = BesideSquare(content.Label("", NameText));
    view.TitleName->Style.MinSize = theme::SmallText / Scale;

    // A locked entry: the card dims under a padlock, whose press starts the unlock.
    auto& blocker = content.Add<UiViewItemAdsBlocker>();
    const UiBuilder cover = content.Child("LockCover").Fill().Background(theme::Ink.WithAlpha(0.55f), CellRadius);
    blocker.blockerView = cover.TakesHits(false).Hidden();
    constexpr float LockSize = 64;
    blocker.lockButton = cover.IconButton("LockButton", "lock", theme::Accent)
                             .Size(LockSize, LockSize)
                             .At(Align::BottomLeft, {side - LockSize + 2 * Seam, 2 * Seam});
    // Under the title, which still shows through the cover.
    constexpr float Caption = theme::SmallText / Scale;
    const UiBuilder caption = cover.Label("", Caption, theme::Accent).Named("LockText");
    caption.Size(Wide - Square - (2 * Seam), Caption + 4)
        .At(Align::BottomLeft, {Square, 2 * Seam})
        .Aligned(Align::Left);
    blocker.lockDescriptionText = caption;
    view._adsBlocker = blocker;
    item.AdsButton = blocker.lockButton;
    constexpr float BadgeSize = 48;
    view.ConsumableObjectView =
        AddUsesBadge(content, BadgeSize, Align::TopLeft, {(2 * Seam) + side - (BadgeSize * 0.75f), -Seam},
                     Once([] { return MoreUsesButton("MoreUsesButton", {}); }));
}

UiBuilder Tray(UiBuilder parent) {
    return parent.Child("Tray").Background(theme::Panel, hud::Radius / Scale).At(Align::TopLeft);
}

/// Makes the node a list whose cells scroll below a heading, on a tray that hugs them. Returns the scroll view.
UiBuilder MakeList(UiBuilder list, TemplatePtr cell, float headingHeight, float width) {
    const UiBuilder tray = Tray(list).Width(width);
    const UiBuilder scroller = list.Scroller("Scroller").Fill({.Top = headingHeight, .Bottom = Seam});
    scroller.Get<ScrollView>().VerticalBar = nullptr;
    scroller.Find("Scrollbar").Hidden();
    const UiBuilder content = scroller.Content().At(Align::TopLeft).Width(width).Column(0);
    hud::Follow(tray, Axis::Vertical, content, headingHeight).Limit = list;

    auto& view = list.Add<ListView>();
    view.ItemTemplate = std::move(cell);
    view.ScrollRect = scroller;
    view.ContentContainer = content;
    return scroller;
}

/// The heading of a list, which makes its rows wide or square.
UiBuilder AddSizeButton(UiBuilder list, std::string name) {
    const UiBuilder button = list.Child(std::move(name)).Size(Wide, Square).At(Align::TopLeft).Clipped().TakesHits();
    auto& control = button.Add<Button>();
    auto& view = widgets::AddContent<EquipmentSizeButton>(button);
    const UiBuilder content = UiBuilder(view.GetNode()).At(Align::Left).Size(Wide, Square);
    hud::Follow(button, Axis::Horizontal, content);

    constexpr float IconSize = 72;
    view.Image = content.Icon("", IconSize).At(Align::Left, {(Square - IconSize) / 2, 0});
    view.Text = BesideSquare(content.Label("", TitleText, theme::Accent));
    control.Transitions.Add(
        ColorTransition(view.Image, {theme::Muted, theme::Muted, theme::Paper, theme::Muted, theme::Muted}));
    return button;
}

/// A list of equipment below its size button. The tray is `spare` narrower than the content.
UiBuilder MakeItemList(UiBuilder list, float spare) {
    const auto cell = Once([] { return MakeTemplate("EquipmentCell", BuildItemCell); });
    const UiBuilder scroller = MakeList(list, cell, Square, Wide + spare);
    hud::Follow(list.Find("Tray"), Axis::Horizontal, scroller.Content().Padded({.Right = spare}), -spare);
    return scroller;
}

UiBuilder AddMoreMark(UiBuilder scroller, Align edge, std::string_view icon) {
    const UiBuilder mark = scroller.Child("More").Dock(edge, 0).Height(48).Hidden();
    mark.Disc("Disc", 56, theme::Ink).Icon(icon, 40, theme::Accent);
    return mark;
}

ScrollBorder& MarkMore(UiBuilder scroller) {
    auto& border = scroller.Add<ScrollBorder>();
    border.Viewport = scroller.Find("Viewport");
    border.Content = scroller.Content();
    border.Top = AddMoreMark(scroller, Align::Top, "chevron_up");
    border.Bottom = AddMoreMark(scroller, Align::Bottom, "chevron_down");
    return border;
}

/// A strip of the panels' height whose left edge is the origin of the lists that slide along it.
UiBuilder Rail(UiBuilder panels, std::string name, float anchor, float x, float bottom = Edge) {
    return panels.Child(std::move(name)).Pivot({0, 1}).Between({anchor, 0}, {anchor, 1}, {x, -x, Edge, bottom});
}

UiBuilder OnRail(UiBuilder rail, std::string name, float width) {
    return rail.Child(std::move(name)).Pivot({0, 1}).Between({0, 0}, {0, 1}, {.Right = -width});
}

void BuildGroups(EquipmentGUI& gui, UiBuilder panels) {
    const UiBuilder groups = OnRail(Rail(panels, "Groups", 0, Edge), "GroupList", GroupCell.x);
    const auto cell = widgets::CellTemplate("EquipmentGroupCell", GroupCell, BuildGroupCell);
    const UiBuilder scroller = MakeList(groups, cell, Seam, GroupCell.x);
    scroller.Content().Column(Seam).Padded({Seam, Seam, 0, Seam});
    MarkMore(scroller);
    gui.FirstLevelMenu = groups;
}

/// Where a card's button for more uses stands: just right of the card, level with it, scrolling with the list and cut
/// off above and below it only. The window moves the cards' copy along the shelf by the list's width (a card's
/// middle moves half as far as its right edge), so the shelf starts where that puts each button beside its card.
void BuildShelf(EquipmentGUI& gui, UiBuilder scroller) {
    constexpr float Reach = 4000;
    constexpr float ButtonRadius = 36;
    const float start = Wide - (EquipmentGUI::SynchropanelStartPos.x + (Wide / 2)) + Seam + ButtonRadius;
    const UiBuilder mask = scroller.Child("Beside").Between({0, 0}, {0, 1}, {.Right = -Reach}).Clipped();
    // Level with the card, which leaves its gap below it.
    const UiBuilder shelf = mask.Child("Shelf").Between({0, 0}, {0, 1}, {start, -(start + Wide), -Seam / 2, Seam / 2});
    const UiBuilder follower = shelf.Child("Follower").Fill();
    gui.synchropanel = scroller.Content().Add<Synchropanel>();
    gui.synchropanel->usualRect = follower;
    gui.synchropanel->target = follower.Child("Cells");
}

void BuildItems(EquipmentGUI& gui, UiBuilder panels) {
    const UiBuilder items = OnRail(Rail(panels, "Items", 0, hud::BesideRail / Scale), "ItemList", Wide).Fading(0);
    const UiBuilder scroller = MakeItemList(items, 0);
    gui.SecondLevelMenu = items;
    gui.CanvasGroupForItems = items;
    gui.EquipmentSizeButton = AddSizeButton(items, "EquipmentSizeButton");
    gui.ScrollBorder = MarkMore(scroller);

    BuildShelf(gui, scroller);
}

void BuildInventory(EquipmentGUI& gui, UiBuilder panels) {
    const UiBuilder rail = Rail(panels, "Inventory", 1, -Edge - Wide, Edge + DoneHeight + Edge);
    const UiBuilder inventory = OnRail(rail, "InventoryList", Wide);
    MarkMore(MakeItemList(inventory, Square));
    gui.EquippedListMenu = inventory;
    gui.InventorySizeButton = AddSizeButton(inventory, "InventorySizeButton");
}

}  // namespace

EquipmentGUI& BuildEquipmentWindow(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<EquipmentGUI>(host, "EquipmentGUI").Fading(0);
    hud::AnnounceAs(window, GUIVisibleWindow::WindowType::Equipment);
    auto& gui = window.Get<EquipmentGUI>();
    gui.CanvasGroup = window;
    gui.CanvasGroup->BlocksRays = false;
    gui.LibraryFullSizeSprite = IconOf("size_small");
    gui.LibraryShortSizeSprite = IconOf("size_large");

    // It takes the touches that would otherwise drag the character or the view.
    const UiBuilder shade = window.Child("Shade").Fill().TakesHits();
    gui.FaderImage = shade.Picture("Fader", Once([] { return MakeSpotlight(); })).Tint(theme::Well.WithAlpha(0));

    const UiBuilder panels = window.Child("Panels").Pivot({0, 0}).Between({0, 0}, Vec2(1 / Scale));
    panels.GetNode().SetLocalScale(Vec3(Scale));
    BuildItems(gui, panels);
    BuildGroups(gui, panels);
    BuildInventory(gui, panels);

    const UiBuilder done = widgets::TextButton(window, "CloseButtonQuipmentMenu", "Done", theme::Accent);
    done.Size(Wide * Scale, DoneHeight * Scale).At(Align::BottomRight, {-hud::Edge, hud::Edge});
    tutorial::AddDotAnchor(done, "EquipmentDone");
    return gui;
}

}  // namespace plonx
