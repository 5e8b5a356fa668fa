#include "game/tutorial/gif/auto_size_text.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"

namespace plonx {

void AutoSizeText::Awake() {
    _rect = &UiRect::Of(text ? text->GetNode() : GetNode());
}

void AutoSizeText::Update() {
    if (!text || !_rect) {
        return;
    }
    // The text measures itself again only when it or its width has changed.
    const float height = std::clamp(text->PreferredSize(Axis::Vertical), 0.0f, maxHeight);
    if (_rect->Height() != height) {
        _rect->SetSize(Axis::Vertical, height);
    }
}

}  // namespace plonx
