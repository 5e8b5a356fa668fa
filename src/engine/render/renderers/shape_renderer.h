#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/drawing/draw_shapes.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/renderers/spline.h"
#include "engine/render/textures/sprite.h"

namespace engine {

/// A band along the sides of a shape.
struct ShapeEdge {
    /// Repeats along the band in its own proportions, its top facing outwards.
    /// Null draws the colour alone.
    SpritePtr Pattern;
    engine::Color Color;
    float Thickness = 0.1f;
    /// How far the middle of the band lies outside the shape, in thicknesses: -0.5 keeps it just inside.
    float Offset = 0;
    /// Only sides that face within this many degrees of straight up get the band.
    float MaxSlope = 180;
};

/// The look of a shape, which many may share.
struct ShapeProfile {
    /// Tiles the inside at its own size, from the node's origin. Null draws the colour alone.
    SpritePtr Fill;
    Color FillColor;
    /// Drawn over the fill, in order.
    std::vector<ShapeEdge> Edges;
};

/// Draws a filled and edged spline, such as the ground or a body of water. The spline may be edited at any time.
class ShapeRenderer final : public Renderer {
public:
    /// In the node's space, of either winding. An open one is not filled.
    engine::Spline Spline;
    /// Null draws nothing.
    std::shared_ptr<const ShapeProfile> Profile;
    engine::Color Color;
    /// How many straight pieces make each curved side.
    int CurveSteps = 4;

    /// The spline as straight pieces, for fitting a collider.
    std::vector<Vec2> Outline() const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& transform, const engine::Material& material) override;

private:
    void Rebuild();
    void DrawFill(DrawList& list, const Affine& transform, Paint paint, Vec2 uvOffset);
    void DrawEdge(DrawList& list, const ShapeEdge& edge, const Affine& transform, Paint paint);
    void GatherBand(const ShapeEdge& edge, std::size_t firstSide, std::size_t sideCount, bool closed);
    Vec2 SideDirection(std::size_t side) const;

    engine::Spline _built;
    int _builtSteps = 0;
    /// Clockwise when the spline is closed, so that the outside is on the left.
    std::vector<SplinePoint> _samples;
    std::vector<Vec2> _outline;
    std::vector<std::uint32_t> _triangles;
    std::vector<MeshVertex> _fill;
    std::vector<StrokePoint> _band;
};

}  // namespace engine
