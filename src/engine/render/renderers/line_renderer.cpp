/*
 * Turns points into strokes in world space, an optional outline first and then the line over its
 * middle. Both passes refill the same `_stroke`, so each must be drawn before the next is
 * gathered.
 */
#include "engine/render/renderers/line_renderer.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

Rect LineRenderer::LocalBounds() const {
    if (Points.empty()) {
        return Rect::FromCenter(GetNode().Position(), {});
    }
    Rect bounds{Points.front(), Points.front()};
    for (const Vec2& point : Points) {
        bounds.Encapsulate(point);
    }
    // Half the widest width, plus the border: a Width of 0.2 with a Taper of 2 and an outline of
    // 0.05 reaches 0.25.
    return PointsToWorld().Bounds(bounds).Expanded(Width * std::max(Taper, 1.0f) / 2 + OutlineWidth);
}

void LineRenderer::Draw(DrawList& list, const Affine& transform, const engine::Material& material) {
    if (Points.size() < 2) {
        return;
    }
    Paint paint = material.ToPaint();
    StrokeStyle style{.Closed = Loop, .RoundCaps = RoundCaps, .UvOffset = material.TextureOffset};

    if (OutlineWidth > 0) {
        Paint outline = paint;
        outline.Tint = OutlineColor.WithAlpha(OutlineColor.A * paint.Tint.A);
        // Doubled because the border shows on both sides. White leaves the hue to OutlineColor,
        // while the alphas let the border fade along with the line.
        GatherStroke(2 * OutlineWidth, colors::White.WithAlpha(StartColor.A), colors::White.WithAlpha(EndColor.A));
        DrawStroke(list, _stroke, style, transform, outline);
    }
    if (Pattern) {
        ApplyPattern(*Pattern, Width, list.PixelScale(transform), style, paint);
    }
    GatherStroke(0, StartColor, EndColor);
    DrawStroke(list, _stroke, style, transform, paint);
}

void LineRenderer::GatherStroke(float extraWidth, const Color& start, const Color& end) {
    const Affine toWorld = PointsToWorld();
    _stroke.clear();
    for (std::size_t i = 0; i < Points.size(); ++i) {
        // Runs from 0 to 1. Draw turns away fewer than two points, which keeps the divisor above
        // zero.
        const float along = static_cast<float>(i) / static_cast<float>(Points.size() - 1);
        _stroke.push_back(
            {toWorld.Point(Points[i]), Width * Lerp(1, Taper, along) + extraWidth, Lerp(start, end, along)});
    }
}

Affine LineRenderer::PointsToWorld() const {
    return UseWorldSpace ? Affine{} : GetNode().DrawMatrix();
}

}  // namespace engine
