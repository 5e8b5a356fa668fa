/*
 * Sizes and places an outermost canvas so that it covers the screen or its camera's view, and
 * gives the mapping from world units to pixels. Scale factor, mode and camera are read from the
 * root, found by walking up the nodes.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* outermost = nullptr;
    for (const Node* above = &node; above; above = above->Parent()) {
        if (auto* canvas = above->GetComponent<Canvas>()) {
            // The walk goes on to the top, so the last canvas found is the outermost.
            outermost = canvas;
        }
    }
    return outermost;
}

float Canvas::ScaleFactor() const {
    return Root()._scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // Also refuses NaN and infinity, since Fit divides by the factor.
    if (factor > 0 && IsFinite(factor)) {
        _scaleFactor = factor;
        Fit();
    }
}

void Canvas::Fit() {
    // While its template is being built, a canvas that will be nested cannot see the one above it yet.
    if (Mode == CanvasMode::World || OverridesOrder || &Root() != this) {
        return;
    }
    const engine::Camera* camera = ViewingCamera();
    // OrthographicSize is half the height of the view: 5 on a screen 1000 pixels high gives 0.01
    // units per pixel.
    const float unitsPerPixel = camera ? 2 * camera->OrthographicSize / Screen::Size().y : 1;
    UiRect& rect = Rectangle();
    rect.SetPivot({0.5f, 0.5f});
    // The scale below undoes this division: at factor 2, a screen 1920 wide gives a rectangle of
    // 960 units, each covering 2 pixels.
    rect.SetSize(Screen::Size() / _scaleFactor);
    GetNode().SetLocalScale(Vec3(_scaleFactor * unitsPerPixel));
    if (camera) {
        GetNode().SetPose(camera->GetNode().Position(), camera->GetNode().Rotation());
    } else {
        // Without a camera one world unit is one pixel, so the central pivot goes to the middle of
        // the screen.
        GetNode().SetPose(Screen::Size() / 2.0f, 0);
    }
}

Camera* Canvas::ViewingCamera() const {
    const Canvas& root = Root();
    if (root.Mode == CanvasMode::Overlay) {
        return nullptr;
    }
    return root.Camera ? root.Camera.Get() : engine::Camera::Main();
}

Affine Canvas::WorldToScreen() const {
    const engine::Camera* camera = ViewingCamera();
    return camera ? camera->WorldToPixels(Screen::Size()) : Affine{};
}

void Canvas::Awake() {
    UiSystem::Get().Add(*this);
    Fit();
}

const Canvas& Canvas::Root() const {
    return *RootOf(GetNode());
}

}  // namespace engine
