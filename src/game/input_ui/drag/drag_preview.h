#pragma once

#include "engine/render/textures/sprite.h"
#include "game/input_ui/widgets/ui_element.h"

namespace plonx {

/// For a preview element that may refuse to be dropped where it is. The drag then goes on.
class ISpawnPreview {
public:
    virtual ~ISpawnPreview() = default;
    virtual bool CheckForSpawnPossibility() = 0;
};

/// The element that follows the pointer during a drag. Its top left corner lies at the pointer plus the offset.
struct DragPreview {
    Ref<UIElement> Widget;
    Vec2 Offset;
    bool DestroyWidgetOnDispose = false;

    /// Over an element that sees to its own end.
    static DragPreview Create(UIElement& widget, Vec2 offset = {});
    /// Over a new picture, which goes with the preview.
    static DragPreview Create(SpritePtr sprite, Vec2 size, Vec2 offset = {});

    /// Anchors the element so that its node's position is its top left corner.
    void Hang() const;
    void Dispose();
};

}  // namespace plonx
