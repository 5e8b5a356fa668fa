#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawing/draw_list.h"

namespace engine {

class Sprite;

struct StrokePoint {
    Vec2 Position;
    float Width = 1;
    engine::Color Color;
};

struct StrokeStyle {
    /// Joins the last point to the first.
    bool Closed = false;
    bool RoundCaps = false;
    /// The length of line that one repeat of the paint's texture covers; 0 stretches it over the whole line.
    /// The top of the texture is on the left of the direction of travel.
    float TextureLength = 0;
    /// Scrolls the texture, in repeats.
    Vec2 UvOffset;
};

/// Makes a sprite repeat in its own proportions along a line of this width. `pixelScale` is the draw list's.
void ApplyPattern(const Sprite& pattern, float width, float pixelScale, StrokeStyle& style, Paint& paint);

/// Towards the left at a corner between two unit directions, and long enough to lie one unit from both sides.
Vec2 Miter(Vec2 incoming, Vec2 outgoing);

/// Adds a line with smooth edges. One thinner than a pixel is drawn a pixel wide and fainter.
void DrawStroke(DrawList& list, std::span<const StrokePoint> points, const StrokeStyle& style, const Affine& transform,
                const Paint& paint);

/// Replaces `triangles` with indices that fill a polygon, which may be concave and of either winding.
void Triangulate(std::span<const Vec2> polygon, std::vector<std::uint32_t>& triangles);

/// Adds a polygon with smooth edges. `triangles` is its triangulation.
void DrawPolygon(DrawList& list, std::span<const MeshVertex> polygon, std::span<const std::uint32_t> triangles,
                 const Affine& transform, const Paint& paint);

}  // namespace engine
