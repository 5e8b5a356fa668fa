/*
 * Builds two horizontal strips of cells and a menu button, and hands them to the ObjectMenuPanel
 * that is returned. Each strip hangs on a lane, a line of no height beside the rail, grows with
 * its content up to the lane's width and scrolls beyond that. Its cells come from two templates,
 * one for functions and one for folders. Caps at a strip's ends turn it by a page, moving the same
 * content that the scroll view moves.
 */
#include "authored/screens/hud/object_menu.h"

#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/kit/shapes.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/tutorial/tutorial_hud.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/object_menu/object_menu_view_item.h"
#include "game/hud/panels/size_follower.h"
#include "game/input_ui/lists/scroll_border.h"

namespace plonx {

namespace {

/// The strip's middle is 90 above the bottom of the screen.
constexpr float StripHeight = 2 * (90 - hud::Edge);
// The strip is 148 high, so an inset of 8 above and below leaves 132 for a cell.
constexpr Vec2 FunctionCell{160, StripHeight - (2 * hud::Inset)};
constexpr Vec2 FolderCell{112, FunctionCell.y};
/// The button's place is given from a point this far up, which puts it level with the strip.
constexpr float ButtonPegHeight = 90 + 140;

void BuildFunctionCell(UiBuilder cell) {
    auto& view = widgets::AddContent<ObjectMenuViewItem>(cell);
    const UiBuilder content = hud::Captioned(UiBuilder(view.GetNode()), "", "");
    view.Image = content.Find("Icon");
    view.Text = content.Find("Label");
    tutorial::AddDotAnchor(cell);
    tutorial::AddLongPressLabel(cell);
}

void BuildFolderCell(UiBuilder cell) {
    auto& view = widgets::AddContent<ObjectMenuButtonView>(cell);
    const UiBuilder content = hud::Captioned(UiBuilder(view.GetNode()), "", "");
    // Replaces the stretched placement from Captioned with a fixed one: the icon spans 46 to 102
    // above the cell's bottom, over the caption that ends at 38, and leaves the top 30 of 132 to
    // the arrow.
    view.MainUiSprite = content.Find("Icon").Size(56, 56).At(Align::Bottom, {0, 46});
    view.Text = content.Find("Label");
    view.ArrowImage = content.Icon("chevron_up", 28).At(Align::Top, {0, -2}).Pivot({0.5f, 0.5f});
}

/// Slides a strip by a number of pages, which is negative towards its start.
void TurnPages(ScrollView& view, float pages) {
    constexpr float Seconds = 0.3f;
    // What the buttons covered comes into view.
    const float page = view.Viewport->Width() - (2 * theme::TouchSize) - FunctionCell.x;
    // Content 1500 wide in a viewport of 1000 hides 500, so a turn from -300 by a page of 400
    // stops at -500, not -700. Content that fits hides 0, which keeps the clamp's bounds in order
    // and the strip at its start.
    const float hidden = std::max(view.Content->Width() - view.Viewport->Width(), 0.0f);
    const float x = std::clamp(view.Content->AnchoredPosition().x - (pages * page), -hidden, 0.0f);
    // Clears the speed left from a drag before the tween takes over the position.
    view.Velocity = {};
    TweenAnchoredX(*view.Content, x, Seconds).SetEase(Ease::OutQuint);
}

/// Caps the end of a strip beyond which there is more.
UiBuilder AddPageButton(UiBuilder strip, Align side) {
    const bool isBack = side == Align::Left;
    const UiBuilder cap = strip.Child(isBack ? "PreviousFunctions" : "NextFunctions").Dock(side, theme::TouchSize);
    cap.Background(theme::Ink, hud::Radius).Clickable().Hidden();
    cap.Icon(isBack ? "chevron_left" : "chevron_right", theme::IconSize, theme::Accent);
    auto& view = strip.Get<ScrollView>();
    cap.Get<UiButton>().OnClick.Subscribe(&view, [&view, isBack] { TurnPages(view, isBack ? -1 : 1); });
    return cap;
}

/// A row of cells that is as long as they need, and scrolls when its lane is shorter.
UiBuilder BuildStrip(UiBuilder lane, std::string name) {
    const TemplatePtr cell = widgets::CellTemplate("Function", FunctionCell, BuildFunctionCell);
    const UiBuilder strip = widgets::ScrollingList<ListViewObject>(lane, std::move(name), cell, Axis::Horizontal);
    strip.Height(StripHeight).At(Align::Left).Background(theme::Panel, hud::Radius).Fading(0);
    strip.Get<ListViewObject>().FolderTemplate =
        widgets::CellTemplate("Folder", FolderCell, BuildFolderCell, theme::CellPressed);
    strip.Get<ScrollView>().HorizontalBar = nullptr;
    strip.Find("Scrollbar").Hidden();
    // Two function cells and their seam take 328, so the strip becomes 344 wide. The added insets
    // must match those of the viewport below, or content that fits would still be cut.
    hud::Follow(strip, Axis::Horizontal, strip.Content().Row(hud::Seam), 2 * hud::Inset).Limit = lane;

    auto& border = strip.Add<ScrollBorder>();
    border.Viewport = strip.Find("Viewport").Fill(hud::Inset);
    border.Content = strip.Content();
    border.Left = AddPageButton(strip, Align::Left);
    border.Right = AddPageButton(strip, Align::Right);
    return strip;
}

/// A line across the screen, to the right of the menu button.
UiBuilder Lane(UiBuilder menu, std::string name, float height) {
    return menu.Child(std::move(name)).Between({0, 0}, {1, 0}, {hud::BesideRail, hud::Edge, -height, height});
}

void BuildMenuButton(UiBuilder menu, ObjectMenuPanel& panel) {
    const UiBuilder peg = hud::Peg(menu, "ButtonPeg", Align::BottomLeft, {hud::Edge, ButtonPegHeight});
    const UiBuilder button = hud::Tray(peg, "CollapseMenuButton").Size(hud::RailWidth, StripHeight);
    button.At(Align::Left, {0, -300});
    // Fully transparent at first, and lets presses through to the button beneath.
    const UiBuilder mask = button.Child("Mask").Fill(hud::Inset).Background(theme::Cell.WithAlpha(0)).TakesHits(false);
    button.Icon("menu", 64, theme::Accent);
    panel.MainMenuButton = widgets::AsButton(button);
    panel.MainMenuButtonMask = mask;
}

}  // namespace

ObjectMenuPanel& BuildObjectMenu(UiBuilder parent) {
    const UiBuilder menu = parent.Child("ObjectMenuPanel").Fill();
    auto& panel = menu.Add<ObjectMenuPanel>();

    // The lane lies at 246, so this strip reaches down to 172, a seam of 8 above a quick strip
    // centred at 90.
    const UiBuilder folder = BuildStrip(Lane(menu, "FolderLane", 90 + StripHeight + hud::Seam), "ObjectMenuItems");
    panel.ObjectMenuItems = folder;
    panel.CanvasGroupForFolder = folder;

    const UiBuilder lane = Lane(menu, "ObjectMenuItemsPanel", 0);
    // Starts out of sight: centred 80 below the parent's bottom edge, the strip has its top 6
    // below it.
    const UiBuilder quick = BuildStrip(lane, "QuickMenuItems").At(Align::Left, {0, -80});
    panel.ObjectMenuItemsPanel = lane;
    panel.QuickMenuItems = quick;
    panel.CanvasGroupForItems = quick;

    BuildMenuButton(menu, panel);
    panel._tutorialOpenButton = tutorial::AddObjectMenuHelp(quick.Content(), FolderCell);
    return panel;
}

}  // namespace plonx
