#pragma once

#include <map>
#include <span>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/mesh_shader.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/texture_cache.h"

namespace engine {

/// Carries out draw lists on the current OpenGL context, into a picture of its own.
class Painter {
public:
    Painter();

    /// Draws a frame.
    void Submit(const DrawList& list);
    /// Stretches the last frame over a part of the window, and blackens the rest.
    void CopyToWindow(const PixelRect& area);
    /// Draws a list into the captures' picture, which is kept apart from the frames', so that neither changes the
    /// size of the other's, and reads it back.
    TexturePtr Capture(const DrawList& list);

    /// Uploads what the list reads, and holds the device's copies as they are now for `SubmitHeld`.
    HeldTextures Hold(const DrawList& list);
    /// Draws the batches from `firstBatch` up to `endBatch` of a list whose textures were held, with the pixels that
    /// they had then, into the captures' picture, and leaves that picture bound for reading. A list may be drawn in
    /// parts, in several frames: the first part starts at 0 and each part starts where the one before ended. Nothing
    /// else may be captured until the last part.
    void SubmitHeld(const DrawList& list, const HeldTextures& textures, std::size_t firstBatch, std::size_t endBatch);
    /// Turns read pixels back from premultiplied colour.
    static void Unpremultiply(std::span<std::uint8_t> rgba);

private:
    using Batches = std::span<const DrawList::Batch>;

    /// What a list is drawn into, and its meshes.
    struct Canvas {
        Canvas();

        GlObject VertexArray;
        GlObject Vertices;
        GlObject Indices;
        RenderTarget Picture;
        RenderTarget LightMap;
    };

    /// The batches from `firstBatch` up to `endBatch`, into the canvas chosen.
    void Draw(const DrawList& list, std::size_t firstBatch, std::size_t endBatch);

    void UploadMeshes(const DrawList& list);
    /// Draws the view's batches among those from `firstBatch` up to `endBatch`, after its light map and clear if it
    /// `begins` there.
    void DrawView(const DrawList& list, const DrawList::ViewRange& range, bool begins, std::size_t firstBatch,
                  std::size_t endBatch);
    void DrawLightMap(Batches lights, Vec2 targetSize);
    void DrawBatch(const DrawList::Batch& batch, Vec2 targetSize, const Color& ambient, bool hasLightMap);
    void BindTextures(const DrawList::TextureSlots& slots, int firstUnit);

    Canvas _frame;
    Canvas _capture;
    /// Where the list being submitted is drawn, and the textures that it was given, if it was held.
    Canvas* _canvas = &_frame;
    const HeldTextures* _heldTextures = nullptr;
    TextureCache _textures;
    std::map<ShaderFeatures, MeshShader> _shaders;
};

}  // namespace engine
