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

    void Submit(const DrawList& list);
    /// Stretches the last picture over a part of the window, and blackens the rest.
    void CopyToWindow(const PixelRect& area);
    TexturePtr ReadBack();

private:
    using Batches = std::span<const DrawList::Batch>;

    void UploadMeshes(const DrawList& list);
    void DrawView(const DrawList& list, const DrawList::ViewRange& range);
    void DrawLightMap(Batches lights, Vec2 targetSize);
    void DrawBatch(const DrawList::Batch& batch, Vec2 targetSize, const Color& ambient, bool hasLightMap);
    void BindTextures(const DrawList::TextureSlots& slots, int firstUnit);

    GlObject _vertexArray;
    GlObject _vertices;
    GlObject _indices;
    RenderTarget _picture;
    RenderTarget _lightMap;
    TextureCache _textures;
    std::map<ShaderFeatures, MeshShader> _shaders;
};

}  // namespace engine
