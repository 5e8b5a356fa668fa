#pragma once

#include "engine/core/math.h"
#include "engine/ui/ui_part.h"

namespace engine {

class Camera;

enum class CanvasMode {
    /// Covers the screen, over all cameras. Its world units are screen pixels.
    Overlay,
    /// Covers its camera's view, over what that camera draws.
    Camera,
    /// Lies in the world where its node is, over the world's sprites.
    World,
};

/// The root of a tree of interface graphics, which are drawn parents first and in child order. A canvas below
/// another takes its mode, camera and scale factor from the outermost one. Disabling a canvas hides its tree.
class Canvas final : public UiPart {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    /// Not read in overlay mode. Without one, the main camera is used.
    Ref<engine::Camera> Camera;
    /// Among canvases, the higher order is drawn later and hit first.
    int SortingOrder = 0;
    /// For a nested canvas only: makes it use its own order, and frees it from the masks above it.
    bool OverridesOrder = false;

    /// The outermost canvas on a node or above it; null when there is none.
    static Canvas* RootOf(const Node& node);

    /// Screen pixels to one unit of the canvas.
    float ScaleFactor() const;
    /// Lays the canvas out again at once. A factor that is not above 0 is ignored.
    void SetScaleFactor(float factor);

    /// Fits an outermost canvas to the screen or the camera. This also happens every frame.
    void Fit();

    /// The camera that shows it; null in overlay mode.
    engine::Camera* ViewingCamera() const;
    /// From world units under this canvas to screen pixels.
    Affine WorldToScreen() const;

protected:
    void Awake() override;

private:
    const Canvas& Root() const;

    float _scaleFactor = 1;
};

}  // namespace engine
