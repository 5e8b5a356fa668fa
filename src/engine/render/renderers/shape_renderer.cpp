/*
 * Samples a spline into straight pieces, fills a closed one with triangles and lays bands along
 * its sides. Draw compares the spline and step count with the copies kept by the last Rebuild, and
 * samples again when they differ. The fill and the edges then share `_samples` and `_outline`,
 * while `_fill` and `_band` are scratch that is refilled for each fill and each run of sides.
 */
#include "engine/render/renderers/shape_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/textures/contour.h"

namespace engine {

namespace {

void PositionsOf(const std::vector<SplinePoint>& points, std::vector<Vec2>& positions) {
    positions.resize(points.size());
    std::ranges::transform(points, positions.begin(), &SplinePoint::Position);
}

}  // namespace

std::vector<Vec2> ShapeRenderer::Outline() const {
    std::vector<SplinePoint> samples;
    Spline.Sample(CurveSteps, samples);
    std::vector<Vec2> outline;
    PositionsOf(samples, outline);
    return outline;
}

Rect ShapeRenderer::LocalBounds() const {
    if (Spline.Points.empty()) {
        return {};
    }
    Rect bounds = Rect::FromCenter(Spline.Points.front().Position, {});
    float height = 0;
    for (const SplinePoint& point : Spline.Points) {
        bounds.Encapsulate(point.Position);
        bounds.Encapsulate(point.Position + point.LeftTangent);
        bounds.Encapsulate(point.Position + point.RightTangent);
        height = std::max(height, point.Height);
    }
    if (!Profile) {
        return bounds;
    }
    float reach = 0;
    for (const ShapeEdge& edge : Profile->Edges) {
        // The band's middle lies Offset thicknesses out and its rim half a thickness farther: 0.1
        // thick at an Offset of 0.5 reaches 0.1. A band wholly inside adds nothing.
        reach = std::max(reach, edge.Thickness * (edge.Offset + 0.5f));
    }
    return bounds.Expanded(reach * height);
}

void ShapeRenderer::Draw(DrawList& list, const Affine& transform, const engine::Material& material) {
    if (!Profile || Spline.Points.size() < 2) {
        return;
    }
    if (Spline != _built || CurveSteps != _builtSteps) {
        Rebuild();
    }

    Paint paint = material.ToPaint();
    paint.Tint = paint.Tint * Color;
    if (Spline.Closed) {
        DrawFill(list, transform, paint, material.TextureOffset);
    }
    for (const ShapeEdge& edge : Profile->Edges) {
        DrawEdge(list, edge, transform, paint);
    }
}

void ShapeRenderer::Rebuild() {
    _built = Spline;
    _builtSteps = CurveSteps;
    Spline.Sample(CurveSteps, _samples);
    PositionsOf(_samples, _outline);
    if (!Spline.Closed) {
        return;
    }
    // Both lists are reversed together because GatherBand pairs a sample with side directions
    // taken from `_outline` at the same index. An open spline keeps its given order.
    if (SignedArea(_outline) > 0) {
        std::ranges::reverse(_samples);
        std::ranges::reverse(_outline);
    }
    Triangulate(_outline, _triangles);
}

void ShapeRenderer::DrawFill(DrawList& list, const Affine& transform, Paint paint, Vec2 uvOffset) {
    paint.Tint = paint.Tint * Profile->FillColor;
    if (paint.Tint.A <= 0) {
        return;
    }
    Vec2 tileSize{1, 1};
    if (const SpritePtr& tile = Profile->Fill) {
        tileSize = tile->Size();
        paint.Texture =
            tile->RepeatingImage(list.PixelScale(transform) / tile->PixelsPerUnit(), TextureWrap::Repeat).Texture;
    }
    _fill.clear();
    for (const Vec2& point : _outline) {
        // Texture coordinates count tiles from the node's origin: with a tile of 2 by 2 units, the
        // point (3, 1) gets (1.5, 0.5).
        _fill.push_back({point, point / tileSize + uvOffset});
    }
    DrawPolygon(list, _fill, _triangles, transform, paint);
}

void ShapeRenderer::DrawEdge(DrawList& list, const ShapeEdge& edge, const Affine& transform, Paint paint) {
    paint.Tint = paint.Tint * edge.Color;
    StrokeStyle style;
    const std::size_t count = _samples.size();
    const std::size_t sides = Spline.Closed ? count : count - 1;
    // The cosine of the limit, compared with the upward part of a side's outward normal: 45
    // degrees asks for at least 0.71. From 180 on, -2 lies below any cosine, so rounding cannot
    // drop a side that faces straight down.
    const float leastUpwardness = edge.MaxSlope >= 180 ? -2 : DirectionOf(edge.MaxSlope).x;
    const auto hasBand = [&](std::size_t side) { return Perpendicular(SideDirection(side)).y >= leastUpwardness; };
    const auto drawRun = [&](std::size_t firstSide, std::size_t sideCount) {
        GatherBand(edge, firstSide, sideCount, style.Closed);
        if (edge.Pattern) {
            ApplyPattern(*edge.Pattern, _band.front().Width, list.PixelScale(transform), style, paint);
        }
        DrawStroke(list, _band, style, transform, paint);
    };

    // Around a closed shape the walk starts at a bare side, so that no run is split where the points begin.
    std::size_t start = 0;
    while (Spline.Closed && start < sides && hasBand(start)) {
        ++start;
    }
    // Holds when every side of a closed shape has the band, which is then drawn as one ring
    // without ends.
    style.Closed = start == sides;
    std::size_t runLength = 0;
    // Goes one step past the last side so that a run still open there is drawn. Indices beyond the
    // count wrap round where they are used.
    for (std::size_t side = start; side <= start + sides; ++side) {
        if (side < start + sides && hasBand(side)) {
            ++runLength;
        } else if (runLength > 0) {
            drawRun(side - runLength, runLength);
            runLength = 0;
        }
    }
}

void ShapeRenderer::GatherBand(const ShapeEdge& edge, std::size_t firstSide, std::size_t sideCount, bool closed) {
    const std::size_t count = _samples.size();
    const std::size_t end = firstSide + sideCount;
    _band.clear();
    // A ring has as many points as sides, while an open run needs one more to end its last side.
    for (std::size_t at = firstSide; at < (closed ? end : end + 1); ++at) {
        // Adding `count - 1` steps back one side without taking an unsigned 0 below zero. At the
        // ends of an open run both directions are the same side's, so the band is not bent towards
        // a neighbour outside the run.
        const Vec2 incoming = SideDirection(at > firstSide || closed ? at + count - 1 : at);
        const Vec2 outgoing = at < end ? SideDirection(at) : incoming;
        const SplinePoint& sample = _samples[at % count];
        const float width = edge.Thickness * sample.Height;
        _band.push_back({sample.Position + Miter(incoming, outgoing) * width * edge.Offset, width});
    }
}

Vec2 ShapeRenderer::SideDirection(std::size_t side) const {
    return Normalized(_outline[(side + 1) % _outline.size()] - _outline[side % _outline.size()]);
}

}  // namespace engine
