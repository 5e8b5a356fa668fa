#pragma once

// What adding a quad to a draw list works out, for the callers that add most of them to have it inline. Only the
// list's own source and the drawing of sprites include it.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/drawing/draw_list.h"

namespace engine {

namespace draw_list_inline {

/// A position that lies outside the hidden disc.
inline constexpr Vec2 NotHidden{2, 0};

inline std::uint8_t ToByte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

// With premultiplied blending, a colour without alpha adds to what is behind it.
[[gnu::always_inline]] inline Color32 Premultiplied(const Color& color, bool additive) {
    const float alpha = Clamp01(color.A);
    return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha), ToByte(additive ? 0 : alpha)};
}

/// Whether each of the amounts is plus zero, which most paints' are, told from their bits at once. Anything else, minus
/// zero among it, has to be looked at.
inline bool AreZero(float a, float b, float c) {
    return (std::bit_cast<std::uint32_t>(a) | std::bit_cast<std::uint32_t>(b) | std::bit_cast<std::uint32_t>(c)) == 0;
}

inline bool HasEffects(const Paint& paint) {
    return !AreZero(paint.Ignited, paint.Charred, paint.HideRadius) &&
           (paint.Ignited > 0 || paint.Charred > 0 || paint.HideRadius > 0);
}

inline bool HasDistanceField(const Paint& paint) {
    return paint.Shading == Shading::DistanceField;
}

/// The area of the bounds of a rectangle's corners, as `BoundsArea` of them gives it: a difference and its negation
/// are the same but for their sign, and whatever is not a number leaves the mesh as small as that does.
inline float QuadArea(const Rect& area) {
    return std::abs(area.Width()) * std::abs(area.Height());
}

/// Whether a colour is white. Only 1 itself equals 1, so its bits tell it, two channels at a time.
inline bool IsWhite(const Color& color) {
    constexpr std::uint64_t Ones = 0x3f800000'3f800000;
    static_assert(std::bit_cast<std::uint32_t>(1.0f) == (Ones & 0xffffffff) && sizeof(Color) == 2 * sizeof(Ones));
    std::array<std::uint64_t, 2> halves{};
    std::memcpy(halves.data(), &color, sizeof(Color));
    return halves[0] == Ones && halves[1] == Ones;
}

/// Copies a pair of floats as one word, which the compiler does not do of itself.
inline void CopyPair(Vec2& to, const Vec2& from) {
    std::memcpy(&to, &from, sizeof(Vec2));
}

/// What every vertex of a mesh shares.
struct VertexConstants {
    Color Tint;
    bool Additive = false;
    /// The tint, premultiplied, for vertices that are white.
    Color32 Color;
    std::uint32_t Modes = 0;
    std::uint32_t Amounts = 0;
};

/// What every vertex of a mesh with this paint, in these slots of its batch, shares.
[[gnu::always_inline]] inline VertexConstants ConstantsFor(const Paint& paint, std::uint8_t imageSlot,
                                                           std::uint8_t maskSlot) {
    // Most meshes are drawn in their own colours, which a white tint leaves as they are.
    constexpr Color32 Unchanged{255, 255, 255, 255};
    const Color32 tint = IsWhite(paint.Tint) && !paint.Additive ? Unchanged : Premultiplied(paint.Tint, paint.Additive);
    const std::array<std::uint8_t, 4> modes{imageSlot, maskSlot, static_cast<std::uint8_t>(paint.Shading), paint.Lit};
    // Amounts that are all zero, as most are, give zero bytes.
    const std::uint32_t amounts = AreZero(paint.Ignited, paint.Charred, paint.MaskCutoff)
                                      ? 0
                                      : std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{
                                            ToByte(paint.Ignited), ToByte(paint.Charred), ToByte(paint.MaskCutoff)});
    return {.Tint = paint.Tint,
            .Additive = paint.Additive,
            .Color = tint,
            .Modes = std::bit_cast<std::uint32_t>(modes),
            .Amounts = amounts};
}

/// A quad's corners, all of them white, so that each takes the tint as it is, and reading the mask at `maskUvs`, or at
/// the origin without them. The map is a copy, which the vertices written cannot overlap, so that it is read once
/// rather than for every corner.
template <typename HideOf>
[[gnu::always_inline]] inline void WriteQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                                             const std::array<Vec2, 4>* maskUvs, const Affine toPixels,
                                             const VertexConstants& constants, DrawList::Vertex* out, HideOf hideOf) {
    // The colour and the modes lie side by side, and go as one word.
    static_assert(offsetof(DrawList::Vertex, Modes) == offsetof(DrawList::Vertex, Color) + sizeof(Color32));
    const std::uint64_t colorAndModes = std::bit_cast<std::uint32_t>(constants.Color) | std::uint64_t{constants.Modes}
                                                                                            << 32;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        out->Pixel = toPixels.Point(corners[i]);
        CopyPair(out->Uv, uvs[i]);
        if (maskUvs) {
            CopyPair(out->MaskUv, (*maskUvs)[i]);
        } else {
            out->MaskUv = {};
        }
        CopyPair(out->Local, corners[i]);
        out->Hide = hideOf(corners[i]);
        std::memcpy(&out->Color, &colorAndModes, sizeof(colorAndModes));
        out->Amounts = std::bit_cast<std::array<std::uint8_t, 4>>(constants.Amounts);
        ++out;
    }
}

}  // namespace draw_list_inline

// Four numbers at a time, in the very order of the products that it stands for, so that each comes out the same to the
// bit: the compiler does not pair them of itself.
[[gnu::always_inline]] inline Affine DrawList::ToPixelsOfUnflipped(const Affine& transform) const {
    using Four = float __attribute__((vector_size(4 * sizeof(float))));
    static_assert(sizeof(Affine) == 6 * sizeof(float));
    // Each lane takes the products that `Affine::Vector` and `Affine::Point` would, and adds them in the same order.
    Four columns;
    std::memcpy(&columns, &transform.X, sizeof(columns));
    const Four origin{transform.Origin.x, transform.Origin.y};
    // The identity's products: its ones leave a number as it is, its zeros give zeros of the number's sign.
    const Four zeros = columns * 0.0f;
    const Four mapped =
        __builtin_shufflevector(columns, zeros, 0, 1, 4, 5) + __builtin_shufflevector(zeros, columns, 2, 3, 6, 7);
    const Four placed = (zeros + __builtin_shufflevector(zeros, zeros, 2, 3, 2, 3)) + origin;
    // Then the view's map of that.
    Four view;
    std::memcpy(&view, &_toPixels.X, sizeof(view));
    const Four xs = __builtin_shufflevector(view, view, 0, 1, 0, 1);
    const Four ys = __builtin_shufflevector(view, view, 2, 3, 2, 3);
    const Four viewOrigin{_toPixels.Origin.x, _toPixels.Origin.y};
    const Four toPixels = xs * __builtin_shufflevector(mapped, mapped, 0, 0, 2, 2) +
                          ys * __builtin_shufflevector(mapped, mapped, 1, 1, 3, 3);
    const Four toPixelsOrigin = (xs * __builtin_shufflevector(placed, placed, 0, 0, 0, 0) +
                                 ys * __builtin_shufflevector(placed, placed, 1, 1, 1, 1)) +
                                viewOrigin;
    Affine result;
    std::memcpy(&result.X, &toPixels, sizeof(toPixels));
    result.Origin = {toPixelsOrigin[0], toPixelsOrigin[1]};
    return result;
}

// Inline, since nearly every mesh takes the slots of the one before it.
[[gnu::always_inline]] inline bool DrawList::JoinsLast(const Paint& paint, bool isLarge) {
    using namespace draw_list_inline;
    // Most meshes read the same mask as the one before them, and the same texture or one that its batch holds already,
    // and so join its batch. The open batch has the clip of the mesh before, so only a clip pushed or popped since
    // needs comparing.
    const bool isOpen = _isBatchOpen && !isLarge && paint.Mask == _last.Mask && _batches.back().Pass == _pass &&
                        (!_hasClipMoved || _batches.back().Scissor == _scissors.back());
    if (!isOpen) {
        return false;
    }
    Batch& batch = _batches.back();
    std::uint8_t image = _last.Slots.Image;
    if (paint.Texture != _last.Texture) {
        // The slot that `BatchForAnother` would give it: a texture that the batch lacks, or none, is left to that.
        const int slot = batch.Images.SlotOf(paint.Texture);
        if (slot == SlotCount) {
            return false;
        }
        image = static_cast<std::uint8_t>(slot);
    }
    const bool effects = HasEffects(paint);
    const bool field = HasDistanceField(paint);
    // Most meshes need nothing of the batch's shader, and leave the batch as it is.
    if (effects || field) {
        const bool addsFeatures = (effects && !batch.HasEffects) || (field && !batch.HasDistanceFields);
        if (_batchHasLargeMesh && addsFeatures) {
            return false;
        }
        batch.HasEffects |= effects;
        batch.HasDistanceFields |= field;
    }
    _last.Texture = paint.Texture;
    _last.Slots.Image = image;
    _hasClipMoved = false;
    return true;
}

[[gnu::always_inline]] inline DrawList::Slots DrawList::BatchFor(const Paint& paint, bool isLarge) {
    if (JoinsLast(paint, isLarge)) {
        return _last.Slots;
    }
    _hasClipMoved = false;
    return BatchForAnother(paint, isLarge);
}

inline void DrawList::EndMesh() {
    Batch& batch = _batches.back();
    batch.IndexCount = static_cast<std::uint32_t>(_indices.size()) - batch.FirstIndex;
}

inline void DrawList::AddQuadInline(const Rect& area, const Rect& uv, const Affine& toPixels, const Paint& paint) {
    AddQuadInline(area, uv, nullptr, toPixels, paint);
}

inline void DrawList::AddQuadInline(const Rect& area, const Rect& uv, const std::array<Vec2, 4>* maskUvs,
                                    const Affine& toPixels, const Paint& paint) {
    using namespace draw_list_inline;
    const Slots slots = BatchFor(paint, IsLarge(QuadArea(area) * std::abs(toPixels.Determinant())));
    AddQuadInSlots<false>(area, uv, maskUvs, toPixels, paint, slots);
}

inline bool DrawList::AddQuadToOpenBatch(const Rect& area, const Rect& uv, const Affine& toPixels, const Paint& paint) {
    using namespace draw_list_inline;
    // Growing the list is left to the other way too, which calls.
    if (!_vertices.HasRoomFor(4) || !_indices.HasRoomFor(6) ||
        !JoinsLast(paint, IsLarge(QuadArea(area) * std::abs(toPixels.Determinant())))) {
        return false;
    }
    AddQuadInSlots<true>(area, uv, nullptr, toPixels, paint, _last.Slots);
    return true;
}

template <bool InRoom>
inline void DrawList::AddQuadInSlots(const Rect& area, const Rect& uv, const std::array<Vec2, 4>* maskUvs,
                                     const Affine& toPixels, const Paint& paint, Slots slots) {
    using namespace draw_list_inline;
    // The fan of four white corners, as `AddFan` would add it, written without a vertex's colour to look at.
    const std::array<Vec2, 4> corners{area.Min, Vec2{area.Max.x, area.Min.y}, area.Max, Vec2{area.Min.x, area.Max.y}};
    const std::array<Vec2, 4> uvs{uv.Min, Vec2{uv.Max.x, uv.Min.y}, uv.Max, Vec2{uv.Min.x, uv.Max.y}};
    const VertexConstants constants = ConstantsFor(paint, slots.Image, slots.Mask);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    Vertex* vertex = InRoom ? _vertices.AppendInRoom(corners.size()) : _vertices.Append(corners.size());
    if (paint.HideRadius > 0) {
        WriteQuad(corners, uvs, maskUvs, toPixels, constants, vertex,
                  [center = paint.HideCenter, radius = paint.HideRadius](Vec2 position) {
                      return (position - center) / radius;
                  });
    } else {
        WriteQuad(corners, uvs, maskUvs, toPixels, constants, vertex, [](Vec2) { return NotHidden; });
    }
    // The fan's two triangles, as a line of four indices and one of two.
    using Four = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    const Four firsts{first, first, first, first};
    const Four head = firsts + Four{0, 1, 2, 0};
    const Four tail = firsts + Four{2, 3};
    std::uint32_t* out = InRoom ? _indices.AppendInRoom(6) : _indices.Append(6);
    std::memcpy(out, &head, sizeof(head));
    std::memcpy(out + 4, &tail, 2 * sizeof(std::uint32_t));
    EndMesh();
}

}  // namespace engine
