#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/layout/layout.h"

namespace engine {

class Camera;
class Canvas;
class DrawList;
class ScrollView;

/// Joins the toolkit to the frame: input before the updates, layout after them, and drawing.
class UiSystem final : public Object {
public:
    static UiSystem& Get();

    UiSystem();

    /// Each is added once, and forgotten when it has been destroyed.
    void Add(Canvas& canvas);
    void Add(ScrollView& view);

    /// The canvases that are shown in an order of their own, furthest first. Valid until the next call.
    const std::vector<CanvasLayer>& Layers();

private:
    void LayOut();
    /// Null draws the overlay.
    void Draw(const Camera* camera, DrawList& list);

    struct Listed {
        Ref<engine::Canvas> Canvas;
        KeptLayout Layout;
    };

    std::vector<Listed> _canvases;
    std::vector<Ref<ScrollView>> _scrollViews;
    std::vector<CanvasLayer> _layers;
};

}  // namespace engine
