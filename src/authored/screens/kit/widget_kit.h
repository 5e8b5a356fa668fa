#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "authored/screens/kit/ui_builder.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/input_ui/buttons/button.h"
#include "game/input_ui/lists/list_view.h"
#include "game/input_ui/windows/dialog_gui.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/input_ui/windows/window.h"

/// Builders for the game's own widgets, on top of `UiBuilder`.
///
///     auto window = widgets::AddWindow<ShopWindow>(host, "Shop");
///     auto panel = window.Panel("Panel").Size(480, 720);
///     widgets::IconButton(panel, "CloseButton", "close").At(Align::TopRight);  // Bubbles "CloseButtonClicked".
///     auto cell = widgets::CellTemplate("GoodsCell", {144, 144}, [](UiBuilder cell) {
///         widgets::AddContent<GoodsView>(cell).Image = cell.Picture("Image").Fill(16);
///     });
///     auto list = widgets::ScrollingList(panel, "Goods", cell).Fill(theme::Gap);
///     list.Content().Grid({144, 144});
///     window.Get<ShopWindow>().Goods = list;
namespace plonx::widgets {

/// Makes the node the screen of a scene: a canvas that follows the scale of the interface, with a window host.
UiBuilder WindowHost(Node& node, int sortingOrder = 0);

/// A window that covers its host, above those added before it. It takes no hits itself. Leave it active and hide a
/// child instead if it needs its `Init`, or holds a list that drags or reports short clicks.
template <class T = Window>
UiBuilder AddWindow(UiBuilder host, std::string name) {
    const UiBuilder window = host.Child(std::move(name)).Fill();
    window.Add<T>();
    return window;
}

/// Gives a control the colours of its states, on its node's graphic and on a child "Label" or "Icon" that it or its
/// "Content" has by now. They derive from the colours that those have, and selection is the accent.
void AddStateColors(PressControl& control);

/// Makes a `TextCell`, an `IconCell` or any other node with a background a `Button`, or a `ListViewItem`.
UiBuilder AsButton(UiBuilder cell);
UiBuilder AsListItem(UiBuilder cell);

UiBuilder TextButton(UiBuilder parent, std::string name, std::string_view text, Color color = theme::Cell);
UiBuilder IconButton(UiBuilder parent, std::string name, std::string_view icon, Color color = theme::Cell);

/// Adds a child "Content" whose `T` gets the data context of a button or cell. It fills its parent, and takes no hits.
template <class T>
T& AddContent(UiBuilder control) {
    T& content = control.Child("Content").Fill().Floating().Add<T>();
    auto& owner = control.Get<ContentControl>();
    owner.ContentTemplate = content;
    if constexpr (std::is_base_of_v<PointerArea, T>) {
        content.HoverDataProviderOverride = owner;
    }
    return content;
}

/// The template of a list's cells: a rounded `ListViewItem`, which `fill` gives its pictures and its content.
TemplatePtr CellTemplate(std::string name, Vec2 size, std::function<void(UiBuilder cell)> fill,
                         Color color = theme::Cell);

/// A list on a scroll view. Give its `Content()` a layout.
template <class T = ListView>
UiBuilder ScrollingList(UiBuilder parent, std::string name, TemplatePtr cell, Axis axis = Axis::Vertical) {
    const UiBuilder list = parent.Scroller(std::move(name), axis);
    T& view = list.Add<T>();
    view.ItemTemplate = std::move(cell);
    view.ScrollRect = list;
    view.ContentContainer = list.Content();
    return list;
}

/// A list whose cells are its own children: made from the template, or authored with `AsListItem`. Give it a layout.
/// It only selects: it neither drags nor reports short clicks.
template <class T = ListView>
UiBuilder PlainList(UiBuilder parent, std::string name, TemplatePtr cell = nullptr) {
    const UiBuilder list = parent.Child(std::move(name));
    T& view = list.Add<T>();
    view.ItemTemplate = std::move(cell);
    view.ContentContainer = list;
    return list;
}

/// Lets the cells of a vertical scrolling list be dragged out to either side. Nothing in the preview may take hits.
void DragSideways(ListView& list, TemplatePtr preview);

/// Builds the question and its answers into a window that holds a `DialogGUI`.
void FillDialog(UiBuilder window, DialogGUI& dialog, std::string question, std::string_view yes, std::string_view no);

/// A hidden `DialogGUI`, or a kind of one, that asks a question. A tap beside its panel answers yes.
template <class T = DialogGUI>
UiBuilder Dialog(UiBuilder host, std::string name, std::string question, std::string_view yes = "Yes",
                 std::string_view no = "No") {
    const UiBuilder window = AddWindow<T>(host, std::move(name));
    FillDialog(window, window.Get<T>(), std::move(question), yes, no);
    return window;
}

}  // namespace plonx::widgets
