#include "engine/render/drawing/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

/// The light map stores half of the light, so that it can pass 1.
constexpr Color LightScale{0.5f, 0.5f, 0.5f, 1};
/// A position that lies outside the hidden disc.
constexpr Vec2 NotHidden{2, 0};

std::uint8_t ToByte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

// With premultiplied blending, a colour without alpha adds to what is behind it.
Color32 Premultiplied(const Color& color, bool additive) {
    const float alpha = Clamp01(color.A);
    return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha), ToByte(additive ? 0 : alpha)};
}

bool HasEffects(const Paint& paint) {
    return paint.Ignited > 0 || paint.Charred > 0 || paint.HideRadius > 0;
}

bool HasDistanceField(const Paint& paint) {
    return paint.Shading == Shading::DistanceField;
}

int FeatureCount(const Paint& paint) {
    return (paint.Texture != nullptr) + (paint.Mask != nullptr) + HasEffects(paint) + HasDistanceField(paint);
}

int FeatureCount(const DrawList::Batch& batch) {
    return batch.Images.Count + batch.Masks.Count + batch.HasEffects + batch.HasDistanceFields;
}

std::uint8_t Claim(DrawList::TextureSlots& slots, const Texture* texture) {
    if (slots.Lacks(texture)) {
        slots.Textures[static_cast<std::size_t>(slots.Count++)] = texture;
    }
    return static_cast<std::uint8_t>(slots.SlotOf(texture));
}

template <std::size_t Count>
float BoundsArea(std::span<const MeshVertex, Count> vertices) {
    Rect bounds{vertices.front().Position, vertices.front().Position};
    for (const MeshVertex& vertex : vertices) {
        bounds.Encapsulate(vertex.Position);
    }
    return bounds.Width() * bounds.Height();
}

/// The area of the bounds of a rectangle's corners, as `BoundsArea` of them gives it: a difference and its negation
/// are the same but for their sign, and whatever is not a number leaves the mesh as small as that does.
float QuadArea(const Rect& area) {
    return std::abs(area.Width()) * std::abs(area.Height());
}

/// Whether a colour is white. Only 1 itself equals 1, so its bits tell it, two channels at a time.
bool IsWhite(const Color& color) {
    constexpr std::uint64_t Ones = 0x3f800000'3f800000;
    static_assert(std::bit_cast<std::uint32_t>(1.0f) == (Ones & 0xffffffff) && sizeof(Color) == 2 * sizeof(Ones));
    std::array<std::uint64_t, 2> halves{};
    std::memcpy(halves.data(), &color, sizeof(Color));
    return halves[0] == Ones && halves[1] == Ones;
}

/// Copies a pair of floats as one word, which the compiler does not do of itself.
void CopyPair(Vec2& to, const Vec2& from) {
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
    const std::array<std::uint8_t, 4> amounts{ToByte(paint.Ignited), ToByte(paint.Charred), ToByte(paint.MaskCutoff)};
    return {.Tint = paint.Tint,
            .Additive = paint.Additive,
            .Color = tint,
            .Modes = std::bit_cast<std::uint32_t>(modes),
            .Amounts = std::bit_cast<std::uint32_t>(amounts)};
}

template <std::size_t Count, typename HideOf>
void WriteVertices(std::span<const MeshVertex, Count> vertices, const Affine& toPixels,
                   const VertexConstants& constants, DrawList::Vertex* out, HideOf hideOf) {
    for (const MeshVertex& vertex : vertices) {
        out->Pixel = toPixels.Point(vertex.Position);
        CopyPair(out->Uv, vertex.Uv);
        CopyPair(out->MaskUv, vertex.MaskUv);
        CopyPair(out->Local, vertex.Position);
        out->Hide = hideOf(vertex.Position);
        out->Color =
            IsWhite(vertex.Color) ? constants.Color : Premultiplied(vertex.Color * constants.Tint, constants.Additive);
        out->Modes = std::bit_cast<std::array<std::uint8_t, 4>>(constants.Modes);
        out->Amounts = std::bit_cast<std::array<std::uint8_t, 4>>(constants.Amounts);
        ++out;
    }
}

/// A quad's corners, all of them white, so that each takes the tint as it is. The map is a copy, which the vertices
/// written cannot overlap, so that it is read once rather than for every corner.
template <typename HideOf>
void WriteQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Affine toPixels,
               const VertexConstants& constants, DrawList::Vertex* out, HideOf hideOf) {
    // The colour and the modes lie side by side, and go as one word.
    static_assert(offsetof(DrawList::Vertex, Modes) == offsetof(DrawList::Vertex, Color) + sizeof(Color32));
    const std::uint64_t colorAndModes = std::bit_cast<std::uint32_t>(constants.Color) | std::uint64_t{constants.Modes}
                                                                                            << 32;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        out->Pixel = toPixels.Point(corners[i]);
        CopyPair(out->Uv, uvs[i]);
        out->MaskUv = {};
        CopyPair(out->Local, corners[i]);
        out->Hide = hideOf(corners[i]);
        std::memcpy(&out->Color, &colorAndModes, sizeof(colorAndModes));
        out->Amounts = std::bit_cast<std::array<std::uint8_t, 4>>(constants.Amounts);
        ++out;
    }
}

}  // namespace

std::array<MeshVertex, 4> QuadCorners(const Rect& area, const Rect& uv) {
    return {{{area.Min, uv.Min},
             {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}},
             {area.Max, uv.Max},
             {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}}}};
}

// Inline, since nearly every mesh takes the slots of the one before it.
[[gnu::always_inline]] inline DrawList::Slots DrawList::BatchFor(const Paint& paint, bool isLarge) {
    // Most meshes read the same texture and mask as the one before them, and so take its slots in its batch.
    // The open batch has the clip of the mesh before, so only a clip pushed or popped since needs comparing.
    const bool isLikeLast = _isBatchOpen && !isLarge && paint.Texture == _last.Texture && paint.Mask == _last.Mask &&
                            _batches.back().Pass == _pass &&
                            (!_hasClipMoved || _batches.back().Scissor == _scissors.back());
    _hasClipMoved = false;
    if (isLikeLast) {
        const bool effects = HasEffects(paint);
        const bool field = HasDistanceField(paint);
        // Most meshes need nothing of the batch's shader, and leave the batch as it is.
        if (!effects && !field) {
            return _last.Slots;
        }
        Batch& batch = _batches.back();
        const bool addsFeatures = (effects && !batch.HasEffects) || (field && !batch.HasDistanceFields);
        if (!_batchHasLargeMesh || !addsFeatures) {
            batch.HasEffects |= effects;
            batch.HasDistanceFields |= field;
            return _last.Slots;
        }
    }
    return BatchForAnother(paint, isLarge);
}

int DrawList::TextureSlots::SlotOf(const Texture* texture) const {
    for (int slot = 0; slot < Count; ++slot) {
        if (Textures[static_cast<std::size_t>(slot)] == texture) {
            return slot;
        }
    }
    return SlotCount;
}

void DrawList::Reset(Vec2 targetSize) {
    _targetSize = targetSize;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _views.clear();
}

void DrawList::BeginView(const DrawView& view) {
    _views.push_back({.View = view, .FirstBatch = _batches.size()});
    _toPixels = view.ToPixels;
    _scissors.assign(1, Rect{{0, 0}, _targetSize});
    _hasClipMoved = true;
    _stencilDepth = 0;
    SetPass(Pass::Color);
}

void DrawList::AddMesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                       const Affine& transform, const Paint& paint) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    const std::uint32_t first = AddVertices(vertices, transform, paint);
    std::uint32_t* out = _indices.Append(indices.size());
    for (const std::uint32_t index : indices) {
        *out++ = first + index;
    }
    EndMesh();
}

void DrawList::AddFan(std::span<const MeshVertex> vertices, const Affine& transform, const Paint& paint) {
    if (vertices.size() < 3) {
        return;
    }
    const std::uint32_t first = AddVertices(vertices, transform, paint);
    const auto end = static_cast<std::uint32_t>(_vertices.size());
    std::uint32_t* out = _indices.Append(3 * std::size_t{end - first - 2});
    for (std::uint32_t last = first + 2; last < end; ++last) {
        *out++ = first;
        *out++ = last - 1;
        *out++ = last;
    }
    EndMesh();
}

void DrawList::AddQuadInPixels(const Rect& area, const Rect& uv, const Affine& toPixels, const Paint& paint) {
    // The fan of four white corners, as `AddFan` would add it, written without a vertex's colour to look at.
    const std::array<Vec2, 4> corners{area.Min, Vec2{area.Max.x, area.Min.y}, area.Max, Vec2{area.Min.x, area.Max.y}};
    const std::array<Vec2, 4> uvs{uv.Min, Vec2{uv.Max.x, uv.Min.y}, uv.Max, Vec2{uv.Min.x, uv.Max.y}};
    const Slots slots = BatchFor(paint, IsLarge(QuadArea(area) * std::abs(toPixels.Determinant())));
    const VertexConstants constants = ConstantsFor(paint, slots.Image, slots.Mask);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    Vertex* vertex = _vertices.Append(corners.size());
    if (paint.HideRadius > 0) {
        WriteQuad(corners, uvs, toPixels, constants, vertex,
                  [center = paint.HideCenter, radius = paint.HideRadius](Vec2 position) {
                      return (position - center) / radius;
                  });
    } else {
        WriteQuad(corners, uvs, toPixels, constants, vertex, [](Vec2) { return NotHidden; });
    }
    std::uint32_t* out = _indices.Append(6);
    out[0] = first;
    out[1] = first + 1;
    out[2] = first + 2;
    out[3] = first;
    out[4] = first + 2;
    out[5] = first + 3;
    EndMesh();
}

void DrawList::AddLight(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                        const Affine& transform) {
    _pass = Pass::Light;
    AddMesh(vertices, indices, transform, {.Tint = LightScale, .Additive = true});
    _pass = Pass::Color;
}

void DrawList::PushScissor(const Rect& area) {
    _scissors.push_back(_scissors.back().Intersection(_toPixels.Bounds(area)));
    _hasClipMoved = true;
}

void DrawList::PopScissor() {
    _scissors.pop_back();
    _hasClipMoved = true;
}

void DrawList::BeginStencil(StencilSide side) {
    if (side == StencilSide::Inside) {
        SetPass(Pass::StencilRaise);
        return;
    }
    AddWholeTarget(Pass::StencilRaise);
    ++_stencilDepth;
    SetPass(Pass::StencilLower);
}

void DrawList::EndStencil() {
    if (_pass == Pass::StencilRaise) {
        ++_stencilDepth;
    }
    SetPass(Pass::Color);
}

void DrawList::PopStencil() {
    --_stencilDepth;
    AddWholeTarget(Pass::StencilRestore);
    SetPass(Pass::Color);
}

template <std::size_t Count>
std::uint32_t DrawList::AddVertices(std::span<const MeshVertex, Count> vertices, const Affine& transform,
                                    const Paint& paint) {
    const Affine toPixels = _toPixels * transform;
    const Slots slots = BatchFor(paint, IsLarge(BoundsArea(vertices) * std::abs(toPixels.Determinant())));
    const VertexConstants constants = ConstantsFor(paint, slots.Image, slots.Mask);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Each vertex is written once, in place, and what is the same for all of them is worked out before.
    Vertex* out = _vertices.Append(vertices.size());
    if (paint.HideRadius > 0) {
        WriteVertices(vertices, toPixels, constants, out,
                      [&](Vec2 position) { return (position - paint.HideCenter) / paint.HideRadius; });
    } else {
        WriteVertices(vertices, toPixels, constants, out, [](Vec2) { return NotHidden; });
    }
    return first;
}

void DrawList::AddWholeTarget(Pass pass) {
    SetPass(pass);
    AddQuad({{0, 0}, _targetSize}, {}, _toPixels.Inverse(), {});
}

void DrawList::EndMesh() {
    Batch& batch = _batches.back();
    batch.IndexCount = static_cast<std::uint32_t>(_indices.size()) - batch.FirstIndex;
}

DrawList::Slots DrawList::BatchForAnother(const Paint& paint, bool isLarge) {
    if (!CanJoinBatch(paint, isLarge)) {
        _batches.push_back({.Pass = _pass,
                            .FirstIndex = static_cast<std::uint32_t>(_indices.size()),
                            .Scissor = _scissors.back(),
                            .StencilDepth = _stencilDepth});
        ++_views.back().BatchCount;
        _isBatchOpen = true;
        _batchHasLargeMesh = false;
    }
    Batch& batch = _batches.back();
    batch.HasEffects |= HasEffects(paint);
    batch.HasDistanceFields |= HasDistanceField(paint);
    _batchHasLargeMesh |= isLarge;
    _last = {.Texture = paint.Texture,
             .Mask = paint.Mask,
             .Slots = {Claim(batch.Images, paint.Texture), Claim(batch.Masks, paint.Mask)}};
    return _last.Slots;
}

bool DrawList::CanJoinBatch(const Paint& paint, bool isLarge) const {
    if (!_isBatchOpen) {
        return false;
    }
    const Batch& batch = _batches.back();
    if (batch.Pass != _pass || batch.Scissor != _scissors.back()) {
        return false;
    }

    const bool addsImage = batch.Images.Lacks(paint.Texture);
    const bool addsMask = batch.Masks.Lacks(paint.Mask);
    if ((addsImage && batch.Images.Count == SlotCount) || (addsMask && batch.Masks.Count == SlotCount)) {
        return false;
    }

    const int added = addsImage + addsMask + (HasEffects(paint) && !batch.HasEffects) +
                      (HasDistanceField(paint) && !batch.HasDistanceFields);
    if (_batchHasLargeMesh && added > 0) {
        return false;
    }
    return !isLarge || FeatureCount(batch) + added == FeatureCount(paint);
}

void DrawList::SetPass(Pass pass) {
    _pass = pass;
    _isBatchOpen = false;
}

}  // namespace engine
