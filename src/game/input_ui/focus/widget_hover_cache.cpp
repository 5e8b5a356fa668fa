/*
 * Remembers one widget and its hover data per run, and asks again when the widget changes or its
 * data is dirty.
 */
#include "game/input_ui/focus/widget_hover_cache.h"

#include "game/input_ui/focus/pointer_layer.h"

namespace plonx {

namespace {

struct LastHover {
    Ref<UIElement> LastHoveredWidget;
    HoverDataPtr LastHoverData;
};

}  // namespace

HoverDataPtr WidgetHoverCache::Get(UIElement* widget) {
    auto& cache = PerRun<LastHover>();
    if (!widget) {
        // The old data stays, but clearing the widget makes the next one be asked afresh.
        cache.LastHoveredWidget = nullptr;
        return nullptr;
    }
    if (widget->As<PointerWidget>()) {
        // Not cached, so each call runs the hover pass.
        return widget->GetHoverData();
    }
    if (cache.LastHoveredWidget != widget || widget->HoverDataIsDirty()) {
        cache.LastHoveredWidget = widget;
        cache.LastHoverData = widget->GetHoverData();
    }
    return cache.LastHoverData;
}

void WidgetHoverCache::Reset() {
    PerRun<LastHover>() = {};
}

}  // namespace plonx
