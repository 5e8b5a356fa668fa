/*
 * Turns meshes into one frame's vertices, indices and batches. After `Reset`, `BeginView` must
 * come before anything is added, since it sets up the transform, the clip and the view that
 * batches are counted in. Each mesh is mapped to pixels here, so meshes with different transforms
 * can share a batch; its paint, pass and clip decide whether it joins the open batch or starts
 * another. Stencils are drawn as meshes in passes of their own.
 */
#include "engine/render/drawing/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/drawing/draw_list_inline.h"

namespace engine {

namespace {

using namespace draw_list_inline;

/// The light map stores half of the light, so that it can pass 1.
constexpr Color LightScale{0.5f, 0.5f, 0.5f, 1};
// How many costs the paint brings to a shader, to be weighed against its batch's in
// `CanJoinBatch`.
int FeatureCount(const Paint& paint) {
    return (paint.Texture != nullptr) + (paint.Mask != nullptr) + HasEffects(paint) + HasDistanceField(paint);
}

int FeatureCount(const DrawList::Batch& batch) {
    return batch.Images.Count + batch.Masks.Count + batch.HasEffects + batch.HasDistanceFields;
}

// Gives the texture's slot, taking the next one if it is new. Null takes none and gives
// `SlotCount`. The caller must have made sure that a slot is free, as `CanJoinBatch` does.
std::uint8_t Claim(DrawList::TextureSlots& slots, const Texture* texture) {
    if (slots.Lacks(texture)) {
        slots.Textures[static_cast<std::size_t>(slots.Count++)] = texture;
    }
    return static_cast<std::uint8_t>(slots.SlotOf(texture));
}

// Needs at least one vertex. The area is that of the upright bounds in the mesh's own space, so a
// thin diagonal shape counts as more than it covers.
template <std::size_t Count>
float BoundsArea(std::span<const MeshVertex, Count> vertices) {
    Rect bounds{vertices.front().Position, vertices.front().Position};
    for (const MeshVertex& vertex : vertices) {
        bounds.Encapsulate(vertex.Position);
    }
    return bounds.Width() * bounds.Height();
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

}  // namespace

std::array<MeshVertex, 4> QuadCorners(const Rect& area, const Rect& uv) {
    return {{{area.Min, uv.Min},
             {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}},
             {area.Max, uv.Max},
             {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}}}};
}

// The buffers keep their storage for the next frame. At 1280 by 720 a mesh is large above 46080
// pixels.
void DrawList::Reset(Vec2 targetSize) {
    _targetSize = targetSize;
    _largePixels = LargeShare * _targetSize.x * _targetSize.y;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _views.clear();
}

void DrawList::BeginView(const DrawView& view) {
    _views.push_back({.View = view, .FirstBatch = _batches.size()});
    _toPixels = view.ToPixels;
    // The whole target stays at the bottom of the stack, so there is a clip to intersect with as
    // long as pushes and pops match.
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
    // This has to come before the indices are appended: it may open a batch, which starts at the
    // present end of `_indices`.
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
    // Five vertices make the triangles 0 1 2, 0 2 3 and 0 3 4, so 9 indices. With fewer than two
    // vertices the unsigned subtraction would wrap, which the check above rules out.
    std::uint32_t* out = _indices.Append(3 * std::size_t{end - first - 2});
    for (std::uint32_t last = first + 2; last < end; ++last) {
        *out++ = first;
        *out++ = last - 1;
        *out++ = last;
    }
    EndMesh();
}

void DrawList::AddQuadInPixels(const Rect& area, const Rect& uv, const Affine& toPixels, const Paint& paint) {
    AddQuadInline(area, uv, toPixels, paint);
}

// Sets the pass without closing the batch, so that a run of lights can share one. It leaves the
// pass at `Color`, so it must not be called between `BeginStencil` and `EndStencil`, which reads
// the pass.
void DrawList::AddLight(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                        const Affine& transform) {
    _pass = Pass::Light;
    AddMesh(vertices, indices, transform, {.Tint = LightScale, .Additive = true});
    _pass = Pass::Color;
}

void DrawList::PushScissor(const Rect& area) {
    // In a rolled view the clip is the upright bounds of the area in pixels, which is larger than
    // the area itself.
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
    // For the outside, the whole target is raised first and the shapes then lower their part of
    // it. The depth goes up in between, so from depth 0 the raising batch records 0 and the
    // lowering ones 1.
    AddWholeTarget(Pass::StencilRaise);
    ++_stencilDepth;
    SetPass(Pass::StencilLower);
}

void DrawList::EndStencil() {
    // An inside stencil records its shapes at the outer depth and goes deeper only now. An outside
    // one has done so in `BeginStencil`.
    if (_pass == Pass::StencilRaise) {
        ++_stencilDepth;
    }
    SetPass(Pass::Color);
}

void DrawList::PopStencil() {
    // The depth drops first, so that the restoring quad is recorded at the outer depth.
    --_stencilDepth;
    AddWholeTarget(Pass::StencilRestore);
    SetPass(Pass::Color);
}

template <std::size_t Count>
std::uint32_t DrawList::AddVertices(std::span<const MeshVertex, Count> vertices, const Affine& transform,
                                    const Paint& paint) {
    const Affine toPixels = _toPixels * transform;
    // The determinant turns the mesh's area into pixels; it is negative for a mirrored mesh, hence
    // `abs`. At 72 pixels to a unit, a 2 by 1 quad covers 10368.
    const Slots slots = BatchFor(paint, IsLarge(BoundsArea(vertices) * std::abs(toPixels.Determinant())));
    const VertexConstants constants = ConstantsFor(paint, slots.Image, slots.Mask);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Each vertex is written once, in place, and what is the same for all of them is worked out before.
    Vertex* out = _vertices.Append(vertices.size());
    // Positions are given in radii from the disc's centre, so a vertex 3 units from the centre of
    // a disc of radius 2 has length 1.5. Testing the radius here avoids a division by zero.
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
    // The rectangle is already in pixels, so the inverse cancels the view's transform that
    // `AddQuad` applies. The current scissor still holds.
    AddQuad({{0, 0}, _targetSize}, {}, _toPixels.Inverse(), {});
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
    // These only ever turn on within a batch, since its one draw call has to serve every mesh in
    // it.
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
    // The stencil depth needs no comparison, because each change of it is followed by `SetPass`,
    // which closes the batch.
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
    // A large mesh already in the batch would have to pay for whatever this one adds.
    if (_batchHasLargeMesh && added > 0) {
        return false;
    }
    // A large mesh joins only if the batch would then need nothing beyond the mesh's own features.
    // If it reads one image, a batch that holds that image alone will do (1 + 0 = 1), but one that
    // holds a different image will not (1 + 1 = 2).
    return !isLarge || FeatureCount(batch) + added == FeatureCount(paint);
}

void DrawList::SetPass(Pass pass) {
    _pass = pass;
    _isBatchOpen = false;
}

}  // namespace engine
