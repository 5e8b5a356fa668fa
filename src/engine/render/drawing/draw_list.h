#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

/// How a texture's pixels become colour.
enum class Shading : std::uint8_t {
    /// The texture times the colour.
    Plain,
    /// The colour alone, in the shape of the texture.
    Silhouette,
    /// The alpha holds a distance to an edge, which lies at one half. For glyphs.
    DistanceField,
};

/// How a mesh is drawn. Meshes with different paints still share a draw call.
struct Paint {
    /// Null draws the vertex colours alone. It must live until the list has been submitted.
    const engine::Texture* Texture = nullptr;
    /// Multiplies every vertex colour.
    Color Tint;
    engine::Shading Shading = engine::Shading::Plain;
    /// Adds to what is behind instead of covering it.
    bool Additive = false;
    /// Whether the view's lights fall on it.
    bool Lit = false;
    /// How much of it embers have reached, and how much of it they have left charred, from 0 to 1.
    float Ignited = 0;
    float Charred = 0;
    /// A second texture, read at each vertex's `MaskUv`, whose alpha multiplies the result.
    const engine::Texture* Mask = nullptr;
    /// Above 0 the mask has a crisp edge where its alpha passes this value.
    float MaskCutoff = 0;
    /// A disc in the mesh's own space that is not drawn; none while the radius is 0 or less.
    Vec2 HideCenter;
    float HideRadius = 0;
};

struct MeshVertex {
    Vec2 Position;
    /// From the texture's bottom left corner, 0 to 1.
    Vec2 Uv;
    engine::Color Color;
    Vec2 MaskUv;
};

/// The corners of a rectangle, anticlockwise from the bottom left.
std::array<MeshVertex, 4> QuadCorners(const Rect& area, const Rect& uv);

/// One pass over the target, such as a camera's.
struct DrawView {
    /// From the space that meshes are given in to pixels from the target's bottom left. As it stands, meshes
    /// are given in pixels.
    Affine ToPixels;
    /// Nothing keeps what earlier views drew.
    std::optional<Color> Clear;
    /// The light that falls on everything lit. Its channels may pass 1.
    Color Ambient;
};

/// Which side of a stencil's shape shows what is drawn after it.
enum class StencilSide { Inside, Outside };

/// One frame's triangles, in drawing order and gathered into few batches. It is plain data: filling it needs
/// no graphics device, and allocates nothing once it has grown to the size of a frame.
class DrawList {
public:
    /// How many textures, and how many masks, one batch can read.
    static constexpr int SlotCount = 4;
    /// A mesh that covers this share of the target is not made to run a costlier shader than it needs.
    static constexpr float LargeShare = 0.05f;

    /// A vertex as the shaders read it.
    struct Vertex {
        Vec2 Pixel;
        Vec2 Uv;
        Vec2 MaskUv;
        /// The position in the mesh's own space, which anchors the pattern of a burn.
        Vec2 Local;
        /// The position relative to the hidden disc, in radii.
        Vec2 Hide;
        /// Premultiplied.
        Color32 Color;
        /// Texture slot, mask slot, shading, and whether it is lit.
        std::array<std::uint8_t, 4> Modes;
        /// Ignited, charred, the mask's cut-off, and padding.
        std::array<std::uint8_t, 4> Amounts;
    };

    /// What a batch's triangles are drawn into.
    enum class Pass : std::uint8_t { Color, Light, StencilRaise, StencilLower, StencilRestore };

    struct TextureSlots {
        std::array<const Texture*, SlotCount> Textures{};
        int Count = 0;

        /// `SlotCount` when it is in none.
        int SlotOf(const Texture* texture) const {
            for (int slot = 0; slot < Count; ++slot) {
                if (Textures[static_cast<std::size_t>(slot)] == texture) {
                    return slot;
                }
            }
            return SlotCount;
        }
        bool Lacks(const Texture* texture) const { return texture && SlotOf(texture) == SlotCount; }
    };

    /// A run of triangles that takes one draw call.
    struct Batch {
        DrawList::Pass Pass = DrawList::Pass::Color;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        TextureSlots Images;
        TextureSlots Masks;
        /// In pixels.
        Rect Scissor;
        int StencilDepth = 0;
        bool HasEffects = false;
        bool HasDistanceFields = false;
    };

    struct ViewRange {
        DrawView View;
        std::size_t FirstBatch = 0;
        std::size_t BatchCount = 0;
    };

    /// Empties the list for a target of this size in pixels.
    void Reset(Vec2 targetSize);
    /// Starts a pass, with no clip. Everything is added after one.
    void BeginView(const DrawView& view = {});

    /// Adds triangles. `transform` takes their positions to the view's space.
    void AddMesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices, const Affine& transform,
                 const Paint& paint);
    /// Adds a convex polygon.
    void AddFan(std::span<const MeshVertex> vertices, const Affine& transform, const Paint& paint);
    void AddQuad(const Rect& area, const Rect& uv, const Affine& transform, const Paint& paint) {
        AddQuadInPixels(area, uv, ToPixels(transform), paint);
    }
    /// The same, for a caller that holds `ToPixels(transform)` already.
    void AddQuadInPixels(const Rect& area, const Rect& uv, const Affine& toPixels, const Paint& paint);
    /// The same, inline where draw_list_inline.h is included, for the drawing of sprites, which adds most quads.
    [[gnu::always_inline]] inline void AddQuadInline(const Rect& area, const Rect& uv, const Affine& toPixels,
                                                     const Paint& paint);
    /// The same, reading the mask at these coordinates of the corners, anticlockwise from the bottom left, as `AddFan`
    /// would add the quad with them.
    [[gnu::always_inline]] inline void AddQuadInline(const Rect& area, const Rect& uv,
                                                     const std::array<Vec2, 4>* maskUvs, const Affine& toPixels,
                                                     const Paint& paint);
    /// The same as the first, where the quad takes the slots of the mesh before it in the open batch, as nearly every
    /// sprite's does, and gives whether it did; otherwise it adds nothing.
    [[gnu::always_inline]] inline bool AddQuadToOpenBatch(const Rect& area, const Rect& uv, const Affine& toPixels,
                                                          const Paint& paint);
    /// Adds triangles of light, whose colours may reach 2. A view's lights come before its other meshes.
    void AddLight(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                  const Affine& transform);

    /// Clips what follows to an upright rectangle of the view's space, within the clip so far.
    void PushScissor(const Rect& area);
    void PopScissor();

    /// The meshes added between `BeginStencil` and `EndStencil` are not seen. Where they are at least half
    /// opaque they clip what follows, until `PopStencil`. Stencils nest.
    void BeginStencil(StencilSide side = StencilSide::Inside);
    void EndStencil();
    void PopStencil();

    Vec2 TargetSize() const { return _targetSize; }
    /// From the space of a mesh with this transform to pixels.
    [[gnu::always_inline]] Affine ToPixels(const Affine& transform) const {
        [[clang::always_inline]] return _toPixels * transform;
    }
    /// `ToPixels(transform * Affine{})`, to the bit, as an unflipped sprite is mapped: inline where
    /// draw_list_inline.h is included.
    [[gnu::always_inline]] inline Affine ToPixelsOfUnflipped(const Affine& transform) const;
    /// How many pixels one unit of a mesh with this transform covers, along its more stretched axis.
    float PixelScale(const Affine& transform) const {
        return std::sqrt(
            std::max(LengthSquared(_toPixels.Vector(transform.X)), LengthSquared(_toPixels.Vector(transform.Y))));
    }
    /// The same, from `ToPixels(transform)`, to the bit.
    static float PixelScaleIn(const Affine& toPixels) {
        return std::sqrt(std::max(LengthSquared(toPixels.X), LengthSquared(toPixels.Y)));
    }
    /// Whether any of a rectangle with this transform can be inside the scissor. Inline, since every renderer asks,
    /// and most are answered by their middle alone.
    [[gnu::always_inline]] bool IsVisible(const Rect& area, const Affine& transform) const {
        return _scissors.back().Contains(_toPixels.Point(transform.Point(area.Center()))) ||
               OverlapsScissor(area, transform);
    }

    std::size_t DrawCalls() const { return _batches.size(); }
    std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertices.size()}; }
    std::span<const std::uint32_t> Indices() const { return {_indices.data(), _indices.size()}; }
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const ViewRange> Views() const { return _views; }

private:
    /// The rest of `IsVisible`: whether the rectangle's bounds in pixels reach the scissor's smoothed edge.
    [[gnu::noinline]] bool OverlapsScissor(const Rect& area, const Affine& transform) const {
        constexpr float SmoothedEdge = 2;
        return (_toPixels * transform).Bounds(area).Overlaps(_scissors.back().Expanded(SmoothedEdge));
    }
    /// Writes a mesh's vertices in place, inlined into each way of adding one. A quad has a way of its own.
    template <std::size_t Count>
    [[gnu::always_inline]] std::uint32_t AddVertices(std::span<const MeshVertex, Count> vertices,
                                                     const Affine& transform, const Paint& paint);
    void AddWholeTarget(Pass pass);
    inline void EndMesh();
    /// Where a mesh's texture and mask are in its batch.
    struct Slots {
        std::uint8_t Image = 0;
        std::uint8_t Mask = 0;
    };

    /// Whether a mesh that covers this many pixels is large, by `LargeShare`.
    bool IsLarge(float pixels) const { return pixels > _largePixels; }
    /// Opens a new batch where the mesh cannot join the open one, and gives the mesh's slots in it.
    [[gnu::always_inline]] inline Slots BatchFor(const Paint& paint, bool isLarge);
    /// Whether the mesh takes the slots of the one before it in the open batch, as `BatchFor` would give them; where it
    /// does not, nothing has changed.
    [[gnu::always_inline]] inline bool JoinsLast(const Paint& paint, bool isLarge);
    /// Writes a quad's vertices and indices into the batch where it has these slots. With `InRoom` the list must have
    /// room for them.
    template <bool InRoom>
    [[gnu::always_inline]] inline void AddQuadInSlots(const Rect& area, const Rect& uv,
                                                      const std::array<Vec2, 4>* maskUvs, const Affine& toPixels,
                                                      const Paint& paint, Slots slots);
    /// Where the mesh does not take the slots of the one before it.
    Slots BatchForAnother(const Paint& paint, bool isLarge);
    bool CanJoinBatch(const Paint& paint, bool isLarge) const;
    void SetPass(Pass pass);

    /// Storage that only grows, so that adding to it neither checks nor constructs item by item.
    template <typename T>
    class Buffer {
    public:
        Buffer() = default;
        /// A copy holds only the items in use.
        Buffer(const Buffer& other)
            : _items(other._items.begin(), other._items.begin() + static_cast<std::ptrdiff_t>(other._count)),
              _count(other._count),
              _room(_count) {}
        Buffer& operator=(const Buffer& other) {
            if (this != &other) {
                _items.assign(other._items.begin(), other._items.begin() + static_cast<std::ptrdiff_t>(other._count));
                _count = other._count;
                _room = _items.size();
            }
            return *this;
        }
        /// What is moved from is left empty, as a vector would be, so that its size stays true.
        Buffer(Buffer&& other) noexcept
            : _items(std::move(other._items)),
              _count(std::exchange(other._count, 0)),
              _room(std::exchange(other._room, 0)) {}
        Buffer& operator=(Buffer&& other) noexcept {
            if (this != &other) {
                _items = std::move(other._items);
                _count = std::exchange(other._count, 0);
                _room = std::exchange(other._room, 0);
            }
            return *this;
        }
        ~Buffer() = default;

        std::size_t size() const { return _count; }
        const T* data() const { return _items.data(); }
        void clear() { _count = 0; }
        bool HasRoomFor(std::size_t count) const { return _count + count <= _room; }
        /// Room for this many more at the end, to be written by the caller, where `HasRoomFor` them.
        T* AppendInRoom(std::size_t count) {
            T* place = _items.data() + _count;
            _count += count;
            return place;
        }
        /// Room for this many more at the end, to be written by the caller.
        T* Append(std::size_t count) {
            if (!HasRoomFor(count)) {
                _items.resize(std::max(2 * _room, _count + count));
                _room = _items.size();
            }
            return AppendInRoom(count);
        }

    private:
        std::vector<T> _items;
        std::size_t _count = 0;
        /// The size of `_items`, kept apart so that appending need not divide by the size of an item.
        std::size_t _room = 0;
    };

    Vec2 _targetSize;
    /// `LargeShare` of the target's pixels.
    float _largePixels = 0;
    Affine _toPixels;
    Buffer<Vertex> _vertices;
    Buffer<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<ViewRange> _views;
    std::vector<Rect> _scissors;
    Pass _pass = Pass::Color;
    int _stencilDepth = 0;
    bool _isBatchOpen = false;
    bool _batchHasLargeMesh = false;
    /// Whether the clip has been pushed or popped since the last mesh.
    bool _hasClipMoved = true;
    /// What the last mesh of the open batch read, and where.
    struct {
        const engine::Texture* Texture = nullptr;
        const engine::Texture* Mask = nullptr;
        DrawList::Slots Slots;
    } _last;
};

}  // namespace engine
