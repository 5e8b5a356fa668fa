/*
 * Turns draw lists into OpenGL calls. `Submit`, `Capture` and `SubmitHeld` choose a canvas through
 * `_canvas`, and held textures through `_heldTextures`, then share one path: `Draw` uploads the
 * meshes and walks the views, `DrawView` handles light map, clear and the range of batches, and
 * `DrawBatch` sets shader, textures and stencil. New texture pixels go to the device before any
 * drawing starts. Colours are premultiplied throughout, and `Capture` turns them back after
 * reading.
 */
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
// Stencil values are compared whole. The targets' stencils have 8 bits, so a depth has to stay
// within 255.
constexpr GLuint AllStencilBits = 0xFF;

// The arguments of one `glVertexAttribPointer` call. Normalized bytes reach the shader as 0 to 1,
// so 255 becomes 1; the others keep their value, so 3 stays 3.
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

// While a buffer is bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL takes it so.
}

// `glClear` obeys the scissor and the colour mask, and the batch before may have narrowed both, so
// they are opened first. The scissor stays off afterwards.
void Clear(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Premultiplied like everything else in the picture: a red of 1 with an alpha of 0.5 is stored
    // as 0.5.
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The size comes from the rounded edges, not from a rounded size, so areas that share an edge
// neither overlap nor leave a gap: 10.4 to 20.6 starts at 10 with a width of 11, and its neighbour
// starts at 21. OpenGL refuses negative sizes, so an inverted area becomes an empty one.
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

// What happens to a pixel that passes the stencil test; one that fails keeps its value.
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
    // Outside all stencils, colour needs no test. Stencil passes go on even at depth 0, since
    // OpenGL changes no stencil values while the test is off.
    if (writesColor && batch.StencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // The reference stands on the left of the comparison, so `GL_LESS` passes where the stored
    // value is above the batch's depth. A restore to depth 1 sets pixels at 2 or 3 back to 1 and
    // leaves 0 and 1 alone. The other passes touch only pixels at exactly their depth.
    glStencilFunc(batch.Pass == Pass::StencilRestore ? GL_LESS : GL_EQUAL, batch.StencilDepth, AllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, StencilOperation(batch.Pass));
}

}  // namespace

Painter::Canvas::Canvas()
    : VertexArray(glGenVertexArrays, glDeleteVertexArrays),
      Vertices(glGenBuffers, glDeleteBuffers),
      Indices(glGenBuffers, glDeleteBuffers) {
    // The vertex array comes first because it records the index buffer and the attributes, each
    // with the vertex buffer bound at that moment. Drawing then only has to bind the vertex array.
    glBindVertexArray(VertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, Vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices.Name());
    for (GLuint location = 0; location < VertexAttributes.size(); ++location) {
        const VertexAttribute& attribute = VertexAttributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.Size, attribute.Type, attribute.IsNormalized, sizeof(Vertex),
                              BufferOffset(attribute.Offset));
    }
}

Painter::Painter() {
    glEnable(GL_BLEND);
    // Blending for premultiplied colour: the source is added as it is, and its alpha only dims
    // what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Painter::Submit(const DrawList& list) {
    _textures.Sweep();
    _textures.PaintPending(list);
    _canvas = &_frame;
    _heldTextures = nullptr;
    Draw(list, 0, list.Batches().size());
}

HeldTextures Painter::Hold(const DrawList& list) {
    _textures.Sweep();
    _textures.PaintPending(list);
    return _textures.Hold(list);
}

void Painter::SubmitHeld(const DrawList& list, const HeldTextures& textures, std::size_t firstBatch,
                         std::size_t endBatch) {
    // `Hold` has already uploaded the textures, so nothing is swept or painted here. A capture
    // between two parts would replace the meshes and the picture that the later parts build on.
    _canvas = &_capture;
    _heldTextures = &textures;
    // A part that fails must not leave the next drawing reading textures that are held no more.
    const struct Release {
        Painter& Of;
        ~Release() {
            Of._canvas = &Of._frame;
            Of._heldTextures = nullptr;
        }
    } release{*this};
    Draw(list, firstBatch, endBatch);
}

// Divides by alpha with rounding: 64 at an alpha of 128 becomes 128. Alpha 0 leaves no colour to
// recover, and 255 changes nothing. A channel may exceed its alpha, so 200 at an alpha of 100 is
// capped at 255. The size must be a multiple of 4, or the loop misses its end.
void Painter::Unpremultiply(std::span<std::uint8_t> rgba) {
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

void Painter::Draw(const DrawList& list, std::size_t firstBatch, std::size_t endBatch) {
    const bool isStart = firstBatch == 0;
    const bool isEnd = endBatch >= list.Batches().size();
    // Bound before the upload, because the index buffer's binding belongs to the vertex array.
    glBindVertexArray(_canvas->VertexArray.Name());
    // Later parts of the same list draw from the meshes that the first part left in the canvas.
    if (isStart) {
        UploadMeshes(list);
    }
    _canvas->Picture.Bind(static_cast<int>(list.TargetSize().x), static_cast<int>(list.TargetSize().y));
    // The picture still holds what was drawn last, which would show through if the first view does
    // not clear.
    if (isStart && (list.Views().empty() || !list.Views().front().View.Clear)) {
        Clear(colors::Black);
    }
    for (const DrawList::ViewRange& range : list.Views()) {
        // A view without batches still clears, in the part where it begins.
        const bool beginsHere = range.FirstBatch >= firstBatch && (range.FirstBatch < endBatch || isEnd);
        // A view at batches 10 to 30 goes on in a part that starts at 15. An empty view never goes
        // on, so it clears just once; one at the very end of the list begins in the last part,
        // thanks to `isEnd`.
        const bool goesOnHere = range.FirstBatch < firstBatch && range.FirstBatch + range.BatchCount > firstBatch;
        if (beginsHere || goesOnHere) {
            DrawView(list, range, beginsHere, firstBatch, endBatch);
        }
    }
}

// Only the drawing side is bound here. The pixels come from the framebuffer last bound for
// reading, so this belongs after `Submit`, before anything is captured.
void Painter::CopyToWindow(const PixelRect& area) {
    const RenderTarget& picture = _frame.Picture;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // This also turns off the scissor, which would otherwise clip the blit.
    Clear(colors::Black);
    const bool isScaled = area.Width != picture.Width() || area.Height != picture.Height();
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), area.X, area.Y, area.X + area.Width,
                      area.Y + area.Height, GL_COLOR_BUFFER_BIT, isScaled ? GL_LINEAR : GL_NEAREST);
}

TexturePtr Painter::Capture(const DrawList& list) {
    _textures.Sweep();
    _textures.PaintPending(list);
    _canvas = &_capture;
    Draw(list, 0, list.Batches().size());
    _canvas = &_frame;
    TexturePtr texture = Texture::Create(_capture.Picture.Width(), _capture.Picture.Height());
    // `Draw` leaves the picture bound, so this reads from it.
    glReadPixels(0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, texture->Bytes().data());
    Unpremultiply(texture->Bytes());
    return texture;
}

void Painter::UploadMeshes(const DrawList& list) {
    const auto upload = [](GLenum buffer, auto items) {
        glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
    };
    // Unlike the index buffer, this binding is not part of the vertex array, so it has to be made
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, _canvas->Vertices.Name());
    upload(GL_ARRAY_BUFFER, list.Vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

void Painter::DrawView(const DrawList& list, const DrawList::ViewRange& range, bool begins, std::size_t firstBatch,
                       std::size_t endBatch) {
    const Batches batches = list.Batches().subspan(range.FirstBatch, range.BatchCount);
    // Only the run of lights at the start of the view goes into the light map.
    const auto lightsEnd = std::ranges::find_if(batches, [](const auto& batch) { return batch.Pass != Pass::Light; });
    const Batches lights(batches.begin(), lightsEnd);
    if (begins) {
        if (!lights.empty()) {
            DrawLightMap(lights, list.TargetSize());
        }
        // The clear covers the whole picture, including earlier views. A view without one is drawn
        // over them.
        if (range.View.Clear) {
            Clear(*range.View.Clear);
        }
    } else if (!lights.empty()) {
        // The part before drew the light map, which the frames between have unbound.
        glActiveTexture(GL_TEXTURE0 + MeshShader::LightMapUnit);
        glBindTexture(GL_TEXTURE_2D, _canvas->LightMap.TextureName());
        glActiveTexture(GL_TEXTURE0);
    }
    // The lights are drawn with the view's beginning, whatever part they fall in.
    const std::size_t from = std::max(firstBatch, range.FirstBatch + lights.size());
    // For a view at batches 10 to 30 with 3 lights, a part from 12 to 20 draws 13 to 20 here. A
    // part that ends among the lights gets `from` above `to`, and the loop does not run.
    const std::size_t to = std::min(endBatch, range.FirstBatch + range.BatchCount);
    for (std::size_t index = from; index < to; ++index) {
        const DrawList::Batch& batch = list.Batches()[index];
        ApplyScissor(batch.Scissor);
        DrawBatch(batch, list.TargetSize(), range.View.Ambient, !lights.empty());
    }
}

void Painter::DrawLightMap(Batches lights, Vec2 targetSize) {
    RenderTarget& picture = _canvas->Picture;
    RenderTarget& lightMap = _canvas->LightMap;
    // A picture of 1920 by 1080 gets a map of 480 by 270, and a tiny one still gets a pixel.
    lightMap.Bind(std::max(picture.Width() / LightMapDivisor, 1), std::max(picture.Height() / LightMapDivisor, 1));
    Clear(colors::Clear);
    for (const DrawList::Batch& batch : lights) {
        // No light map here, as a texture must not be read while it is drawn into. The batches'
        // scissors are left out too: they are in the picture's pixels, not the map's.
        DrawBatch(batch, targetSize, colors::White, false);
    }

    // The size is unchanged, so the picture keeps its pixels and only the framebuffer and viewport
    // return.
    picture.Bind(picture.Width(), picture.Height());
    glActiveTexture(GL_TEXTURE0 + MeshShader::LightMapUnit);
    glBindTexture(GL_TEXTURE_2D, lightMap.TextureName());
    glActiveTexture(GL_TEXTURE0);
}

void Painter::DrawBatch(const DrawList::Batch& batch, Vec2 targetSize, const Color& ambient, bool hasLightMap) {
    const ShaderFeatures features{.Images = batch.Images.Count,
                                  .Masks = batch.Masks.Count,
                                  .Effects = batch.HasEffects,
                                  .DistanceFields = batch.HasDistanceFields,
                                  .LightMap = hasLightMap,
                                  .Stencil = MarksStencil(batch.Pass)};
    // The first batch with a new mix compiles its program in place, as a `MeshShader` cannot be
    // copied or moved; later ones find it in the map.
    _shaders.try_emplace(features, features).first->second.Use(targetSize, ambient);
    BindTextures(batch.Images, MeshShader::FirstImageUnit);
    BindTextures(batch.Masks, MeshShader::FirstMaskUnit);
    ApplyStencil(batch);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.FirstIndex * sizeof(std::uint32_t)));
}

void Painter::BindTextures(const DrawList::TextureSlots& slots, int firstUnit) {
    for (int slot = 0; slot < slots.Count; ++slot) {
        const Texture* texture = slots.Textures[static_cast<std::size_t>(slot)];
        if (_heldTextures) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(firstUnit + slot));
            // Goes around the cache, whose copy may be newer by now. `at` throws for a texture
            // that was not held.
            glBindTexture(GL_TEXTURE_2D, _heldTextures->at(texture)->Name());
        } else {
            _textures.Bind(*texture, firstUnit + slot);
        }
    }
}

}  // namespace engine
