#pragma once

#include "game/input_ui/focus/hover_data.h"

namespace plonx {

class UIElement;

/// Keeps the hover data of the element under the pointer, so that it is asked only when the pointer arrives.
class WidgetHoverCache {
public:
    /// Null for no widget.
    static HoverDataPtr Get(UIElement* widget);
    static void Reset();
};

}  // namespace plonx
