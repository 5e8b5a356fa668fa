/*
 * Captures a group of sprites into a texture framed by a square around them, and sets a camera to
 * that same frame.
 */
#include "game/functions_tools/pictures/detached_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/rendering.h"
#include "game/functions_tools/pictures/framing.h"

namespace plonx {

void DetachedRenderer::RenderFromBuffer() {
    constexpr float CameraZ = -10;
    isRendering = false;
    std::vector<Renderer*> sorted;
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        // Renderers that are gone are left out, and the list is rebuilt below without them, in
        // drawing order.
        if (renderer) {
            sorted.push_back(renderer.Get());
        }
    }
    const std::optional<Rect> frame = SquareAround(sorted);
    if (!frame) {
        // With no frame, the list, texture and camera stay as they were.
        return;
    }
    SortForPicture(sorted);
    renderers.clear();
    for (const Renderer* renderer : sorted) {
        renderers.emplace_back(renderer->As<SpriteRenderer>());
    }
    // The new texture takes its size from the previous one, which must therefore exist.
    _renderTexture = Rendering::Get().CaptureRenderers(
        sorted, {*frame, _renderTexture->Width(), _renderTexture->Height(), _clearColor});
    _renderCamera->GetNode().SetPosition(frame->Center());
    _renderCamera->GetNode().SetZ(CameraZ);
    // An orthographic size is half the height of the view.
    _renderCamera->OrthographicSize = frame->Extents().y;
}

}  // namespace plonx
