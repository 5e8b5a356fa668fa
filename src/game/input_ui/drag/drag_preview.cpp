/*
 * Builds the element that trails the pointer in a drag, either around a caller's widget or from a
 * sprite instantiated under the current drag layer, and records whether the preview must destroy
 * it.
 */
#include "game/input_ui/drag/drag_preview.h"

#include "engine/ui/graphics/ui_image.h"
#include "game/input_ui/drag/drag_area_layer.h"

namespace plonx {

DragPreview DragPreview::Create(UIElement& widget, Vec2 offset) {
    return {widget, offset, false};
}

DragPreview DragPreview::Create(SpritePtr sprite, Vec2 size, Vec2 offset) {
    const DragAreaLayer& layer = *DragAreaLayer::Current();
    Node& node = Instantiate(layer.DragPreviewWidget, layer.GetNode());
    node.RequireComponent<UiImage>().Sprite = std::move(sprite);
    const DragPreview preview{node.RequireComponent<UIElement>(), offset, true};
    preview.Hang();
    preview.Widget->RectTransform().SetSize(size);
    return preview;
}

void DragPreview::Hang() const {
    constexpr Vec2 Middle{0.5f, 0.5f};
    UiRect& rect = Widget->RectTransform();
    rect.SetPivot({0, 1});
    // Both anchors at one point keep the parent's size from stretching the element.
    rect.SetAnchors(Middle, Middle);
}

void DragPreview::Dispose() {
    if (DestroyWidgetOnDispose && Widget) {
        Widget->Dispose();
    }
    // Makes a second call do nothing.
    Widget = nullptr;
}

}  // namespace plonx
