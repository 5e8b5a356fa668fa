#include "engine/render/gl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include <GLES3/gl3.h>

namespace engine {

namespace {

using Pass = DrawList::Pass;
using Vertex = DrawList::Vertex;

/// Light changes slowly across the screen, so its map has one pixel for this many each way.
constexpr int LightMapDivisor = 4;
constexpr GLuint AllStencilBits = 0xFF;

struct VertexAttribute {
    std::size_t Offset;
    GLint Size;
    GLenum Type;
    GLboolean IsNormalized;
};

/// In the order of the vertex shader's locations.
constexpr std::array<VertexAttribute, 8> VertexAttributes{{
    {offsetof(Vertex, Pixel), 2, GL_FLOAT, GL_FALSE},
    {offsetof(Vertex, Uv), 2, GL_FLOAT, GL_FALSE},
    {offsetof(Vertex, MaskUv), 2, GL_FLOAT, GL_FALSE},
    {offsetof(Vertex, Local), 2, GL_FLOAT, GL_FALSE},
    {offsetof(Vertex, Hide), 2, GL_FLOAT, GL_FALSE},
    {offsetof(Vertex, Color), 4, GL_UNSIGNED_BYTE, GL_TRUE},
    {offsetof(Vertex, Modes), 4, GL_UNSIGNED_BYTE, GL_FALSE},
    {offsetof(Vertex, Amounts), 4, GL_UNSIGNED_BYTE, GL_TRUE},
}};

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL takes it so.
}

void Clear(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ApplyScissor(const Rect& area) {
    const auto round = [](float pixel) { return static_cast<GLint>(std::lround(pixel)); };
    const GLint left = round(area.Min.x);
    const GLint bottom = round(area.Min.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(round(area.Max.x) - left, 0), std::max(round(area.Max.y) - bottom, 0));
}

bool MarksStencil(Pass pass) {
    return pass != Pass::Color && pass != Pass::Light;
}

GLenum StencilOperation(Pass pass) {
    switch (pass) {
        case Pass::StencilRaise:
            return GL_INCR;
        case Pass::StencilLower:
            return GL_DECR;
        case Pass::StencilRestore:
            return GL_REPLACE;
        default:
            return GL_KEEP;
    }
}

// A pixel's stencil value is the number of nested stencils that let it through.
void ApplyStencil(const DrawList::Batch& batch) {
    const GLboolean writesColor = MarksStencil(batch.Pass) ? GL_FALSE : GL_TRUE;
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    if (writesColor && batch.StencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(batch.Pass == Pass::StencilRestore ? GL_LESS : GL_EQUAL, batch.StencilDepth, AllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, StencilOperation(batch.Pass));
}

void Unpremultiply(std::span<std::uint8_t> rgba) {
    std::uint8_t* const end = rgba.data() + rgba.size();
    for (std::uint8_t* pixel = rgba.data(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(std::min((pixel[channel] * 255 + alpha / 2) / alpha, 255));
        }
    }
}

}  // namespace

Painter::Painter()
    : _vertexArray(glGenVertexArrays, glDeleteVertexArrays),
      _vertices(glGenBuffers, glDeleteBuffers),
      _indices(glGenBuffers, glDeleteBuffers) {
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    for (GLuint location = 0; location < VertexAttributes.size(); ++location) {
        const VertexAttribute& attribute = VertexAttributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.Size, attribute.Type, attribute.IsNormalized, sizeof(Vertex),
                              BufferOffset(attribute.Offset));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Painter::Submit(const DrawList& list) {
    _textures.Sweep();
    _textures.PaintPending(list);
    UploadMeshes(list);
    _picture.Bind(static_cast<int>(list.TargetSize().x), static_cast<int>(list.TargetSize().y));
    if (list.Views().empty() || !list.Views().front().View.Clear) {
        Clear(colors::Black);
    }
    for (const DrawList::ViewRange& range : list.Views()) {
        DrawView(list, range);
    }
}

void Painter::CopyToWindow(const PixelRect& area) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Clear(colors::Black);
    const bool isScaled = area.Width != _picture.Width() || area.Height != _picture.Height();
    glBlitFramebuffer(0, 0, _picture.Width(), _picture.Height(), area.X, area.Y, area.X + area.Width,
                      area.Y + area.Height, GL_COLOR_BUFFER_BIT, isScaled ? GL_LINEAR : GL_NEAREST);
}

TexturePtr Painter::ReadBack() {
    TexturePtr texture = Texture::Create(_picture.Width(), _picture.Height());
    glReadPixels(0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, texture->Bytes().data());
    Unpremultiply(texture->Bytes());
    return texture;
}

void Painter::UploadMeshes(const DrawList& list) {
    const auto upload = [](GLenum buffer, auto items) {
        glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
    };
    upload(GL_ARRAY_BUFFER, list.Vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

void Painter::DrawView(const DrawList& list, const DrawList::ViewRange& range) {
    const Batches batches = list.Batches().subspan(range.FirstBatch, range.BatchCount);
    const auto lightsEnd = std::ranges::find_if(batches, [](const auto& batch) { return batch.Pass != Pass::Light; });
    const Batches lights(batches.begin(), lightsEnd);
    if (!lights.empty()) {
        DrawLightMap(lights, list.TargetSize());
    }

    if (range.View.Clear) {
        Clear(*range.View.Clear);
    }
    for (const DrawList::Batch& batch : Batches(lightsEnd, batches.end())) {
        ApplyScissor(batch.Scissor);
        DrawBatch(batch, list.TargetSize(), range.View.Ambient, !lights.empty());
    }
}

void Painter::DrawLightMap(Batches lights, Vec2 targetSize) {
    _lightMap.Bind(std::max(_picture.Width() / LightMapDivisor, 1), std::max(_picture.Height() / LightMapDivisor, 1));
    Clear(colors::Clear);
    for (const DrawList::Batch& batch : lights) {
        DrawBatch(batch, targetSize, colors::White, false);
    }

    _picture.Bind(_picture.Width(), _picture.Height());
    glActiveTexture(GL_TEXTURE0 + MeshShader::LightMapUnit);
    glBindTexture(GL_TEXTURE_2D, _lightMap.TextureName());
    glActiveTexture(GL_TEXTURE0);
}

void Painter::DrawBatch(const DrawList::Batch& batch, Vec2 targetSize, const Color& ambient, bool hasLightMap) {
    const ShaderFeatures features{.Images = batch.Images.Count,
                                  .Masks = batch.Masks.Count,
                                  .Effects = batch.HasEffects,
                                  .DistanceFields = batch.HasDistanceFields,
                                  .LightMap = hasLightMap,
                                  .Stencil = MarksStencil(batch.Pass)};
    _shaders.try_emplace(features, features).first->second.Use(targetSize, ambient);
    BindTextures(batch.Images, MeshShader::FirstImageUnit);
    BindTextures(batch.Masks, MeshShader::FirstMaskUnit);
    ApplyStencil(batch);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.FirstIndex * sizeof(std::uint32_t)));
}

void Painter::BindTextures(const DrawList::TextureSlots& slots, int firstUnit) {
    for (int slot = 0; slot < slots.Count; ++slot) {
        _textures.Bind(*slots.Textures[static_cast<std::size_t>(slot)], firstUnit + slot);
    }
}

}  // namespace engine
