/*
 * Sets up the window host of the application and gives its drag and pointer layers the widgets
 * they show.
 */
#include "authored/screens/application_windows.h"

#include "authored/screens/kit/widget_kit.h"
#include "game/input_ui/drag/drag_area_layer.h"
#include "game/input_ui/focus/pointer_layer.h"

namespace plonx {

namespace {

constexpr int SortingOrder = 500;

void BuildDragPreviewWidget(Node& root) {
    const UiBuilder widget(root);
    // The preview is drawn over what lies below the drag, so it must not catch the hits meant for
    // that.
    widget.Add<UiImage>().TakesHits = false;
    widget.Add<DragView>();
}

}  // namespace

void BuildApplicationWindows(Node& node) {
    const UiBuilder host = widgets::WindowHost(node, SortingOrder);

    auto& drags = widgets::AddWindow<DragAreaLayer>(host, "DragAreaLayer").Get<DragAreaLayer>();
    drags.DragPreviewWidget = MakeTemplate("UI/DragPreviewWidget", BuildDragPreviewWidget);

    const UiBuilder pointer = widgets::AddWindow<PointerLayer>(host, "PointerLayer");
    // Unlike the drag preview, which is a template, this widget exists from the start.
    pointer.Get<PointerLayer>().PointerWidget = pointer.Child("PointerWidget").Add<PointerWidget>();
}

}  // namespace plonx
