/*
 * Hooks the interface into the frame: pointer routing in the Interact phase, layout in the Layout
 * phase, and drawing when the renderer asks for a camera or the overlay. Canvases and scroll views
 * are held by references that empty when their target is destroyed, and LayOut clears the empty
 * ones out.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/errors.h"
#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {
namespace {

// Layers with a camera sort before the overlay, since false comes before true. The instance id
// settles ties, so equal canvases do not swap places between calls.
auto OrderOf(const CanvasLayer& layer) {
    return std::tuple(layer.Camera == nullptr, layer.Camera ? layer.Camera->Depth : 0, layer.Canvas->SortingOrder,
                      layer.Canvas->InstanceId());
}

}  // namespace

UiSystem& UiSystem::Get() {
    return PerRun<UiSystem>();
}

UiSystem::UiSystem() {
    Frame::On(Phase::Interact).Subscribe(this, [] { PointerRouter::Get().Route(); });
    Frame::On(Phase::Layout).Subscribe(this, &UiSystem::LayOut);
    Rendering::Get().OnDrawCamera.Subscribe(this, [this](Camera& camera, DrawList& list) { Draw(&camera, list); });
    Rendering::Get().OnDrawOverlay.Subscribe(this, [this](DrawList& list) { Draw(nullptr, list); });
}

void UiSystem::Add(Canvas& canvas) {
    _canvases.push_back({canvas, {}});
}

void UiSystem::Add(ScrollView& view) {
    _scrollViews.emplace_back(view);
}

// Rebuilds the shared list on every call, once for each Draw too, so a reference from an earlier
// call sees the new contents.
const std::vector<CanvasLayer>& UiSystem::Layers() {
    _layers.clear();
    for (const Listed& listed : _canvases) {
        if (const auto layer = listed.Canvas ? LayerOf(*listed.Canvas) : std::nullopt) {
            _layers.push_back(*layer);
        }
    }
    std::ranges::sort(_layers, {}, OrderOf);
    return _layers;
}

void UiSystem::LayOut() {
    // Has to come first, because the loop below dereferences each canvas unchecked.
    std::erase_if(_canvases, [](const Listed& listed) { return !listed.Canvas; });
    std::erase(_scrollViews, nullptr);
    for (Listed& listed : _canvases) {
        Canvas& canvas = *listed.Canvas;
        // A canvas beneath another is not its own root, so it gets no layout pass of its own here.
        if (canvas.IsActiveAndEnabled() && Canvas::RootOf(canvas.GetNode()) == &canvas) {
            canvas.Fit();
            listed.Layout.Update(canvas.GetNode());
        }
    }
    // By index, since a view's listeners may add views.
    for (size_t index = 0; index < _scrollViews.size(); ++index) {
        ScrollView* view = _scrollViews[index].Get();
        // Checked again, as a listener of an earlier view may have destroyed this one.
        if (view && view->IsActiveAndEnabled()) {
            Errors::Guard("a scroll view", [view] { view->Advance(Time::UnscaledDelta()); });
        }
    }
}

void UiSystem::Draw(const Camera* camera, DrawList& list) {
    for (const CanvasLayer& layer : Layers()) {
        if (layer.Camera == camera) {
            DrawLayer(layer, list);
        }
    }
}

}  // namespace engine
