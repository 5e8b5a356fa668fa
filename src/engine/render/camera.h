#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

/// An orthographic view of the world that covers the screen. It is centred on its node and rolls with it; the
/// node's scale has no effect.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    /// Cameras are drawn lowest first.
    float Depth = 0;
    /// One bit for each node layer that it draws.
    LayerMask CullingMask = AllLayers;
    /// What it clears the screen to. Nothing draws over the cameras before it.
    std::optional<Color> Background = colors::Black;
    /// Whether lights act on what it draws.
    bool Lit = true;

    /// The enabled camera of the lowest depth, and of those the last to be enabled; null when there is none.
    static Camera* Main();
    /// The enabled cameras in drawing order.
    static const std::vector<Camera*>& All();

    /// Width over height.
    float Aspect() const;
    bool Sees(int layer) const { return (CullingMask & MaskOf(layer)) != 0; }
    /// The upright rectangle around what it shows.
    Rect WorldBounds() const;

    /// Screen points are pixels from the bottom left; viewport points run from 0 to 1.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 ViewportToWorld(Vec2 viewportPoint) const;
    Vec2 WorldToViewport(Vec2 worldPoint) const;
    Vec2 ScreenToViewport(Vec2 screenPoint) const;
    Vec2 ViewportToScreen(Vec2 viewportPoint) const;

    /// From the world to the pixels of a target of this size.
    Affine WorldToPixels(Vec2 targetSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine PixelsToWorld(Vec2 targetSize) const;
    float UnitsPerPixel(Vec2 targetSize) const;
};

}  // namespace engine
