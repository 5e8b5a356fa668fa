#include "engine/render/rendering.h"

#include <span>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/draw_sprite.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/render/lights/light.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/textures/sprite_atlas.h"

namespace engine {

namespace {

/// How much of each drawing reads: of a sprite renderer, up to its holes' texture, and of a node, its world pose.
constexpr std::size_t HotRendererBytes = 264;
constexpr std::size_t HotNodeBytes = 144;

Vec2 PictureSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("A picture must be at least one pixel wide and high");
    }
    return Vec2(width, height);
}

// Each step reads what the one before has fetched, and so follows it at a distance.
void PrefetchAfter(std::span<Renderer* const> renderers, std::size_t index) {
    if (index + 3 * PrefetchLead < renderers.size()) {
        Prefetch(renderers[index + 3 * PrefetchLead], HotRendererBytes);
        Prefetch(&renderers[index + 2 * PrefetchLead]->GetNode(), HotNodeBytes);
        if (const Node* parent = renderers[index + PrefetchLead]->GetNode().Parent()) {
            Prefetch(parent, HotNodeBytes);
        }
    }
}

void DrawCamera(DrawList& list, const Camera& camera) {
    list.BeginView({.ToPixels = camera.WorldToPixels(list.TargetSize()),
                    .Clear = camera.Background,
                    .Ambient = camera.Lit ? Light::Ambient() : colors::White});
    bool needsLights = camera.Lit;
    // Nothing that drawing does changes the list until the next call.
    const std::span<Renderer* const> renderers = DrawOrder::Get().Renderers();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        PrefetchAfter(renderers, i);
        Renderer* renderer = renderers[i];
        if (!camera.Sees(renderer->GetNode().Layer())) {
            continue;
        }
        const Affine transform = renderer->DrawTransform();
        if (!list.IsVisible(renderer->LocalBounds(), transform)) {
            continue;
        }
        // A camera that sees none of the world, such as the interface's, is spared the light map.
        if (std::exchange(needsLights, false)) {
            Light::DrawAll(list);
        }
        renderer->Draw(list, transform, renderer->Material);
    }
}

}  // namespace

Rendering& Rendering::Get() {
    return PerRun<Rendering>();
}

const DrawList& Rendering::BuildFrame() {
    SpriteAtlas::Get().Trim();
    _frame.Reset(Screen::Size());
    for (Camera* camera : Camera::All()) {
        DrawCamera(_frame, *camera);
        OnDrawCamera.Fire(*camera, _frame);
    }
    _frame.BeginView();
    OnDrawOverlay.Fire(_frame);
    OnDrawDevice.Fire(_frame);
    return _frame;
}

TexturePtr Rendering::CaptureScreen() {
    return Capture(BuildFrame());
}

TexturePtr Rendering::CaptureCamera(const Camera& camera, int width, int height) {
    _capture.Reset(PictureSize(width, height));
    DrawCamera(_capture, camera);
    return Capture(_capture);
}

std::shared_ptr<LaterCapture> Rendering::CaptureCameraLater(const Camera& camera, int width, int height) {
    _capture.Reset(PictureSize(width, height));
    DrawCamera(_capture, camera);
    // A copy, since a list built anew would grow item by item.
    return GraphicsDevice::Current().CaptureLater(_capture);
}

TexturePtr Rendering::CaptureRenderers(std::span<Renderer* const> renderers, const RendererCapture& capture) {
    _capture.Reset(PictureSize(capture.Width, capture.Height));
    _capture.BeginView(
        {.ToPixels = MapBetween(capture.Area, {{0, 0}, _capture.TargetSize()}), .Clear = capture.Background});
    if (capture.Area.Width() <= 0 || capture.Area.Height() <= 0) {
        return Capture(_capture);
    }
    for (Renderer* renderer : renderers) {
        renderer->Draw(_capture, renderer->DrawTransform(),
                       capture.UseOwnMaterials ? renderer->Material : capture.Replacement);
    }
    return Capture(_capture);
}

TexturePtr Rendering::Capture(const DrawList& list) {
    return GraphicsDevice::Current().Capture(list);
}

}  // namespace engine
