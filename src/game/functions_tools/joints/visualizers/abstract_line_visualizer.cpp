/*
 * Shared steps for drawing a line between a tool's two points and laying a collider along it.
 * PrepareLine passes on the tool's looks and yields the point count, DrawRope pins the drawn ends
 * to the draw positions, and UpdateCollider converts world points into the collider's own space.
 */
#include "game/functions_tools/joints/visualizers/abstract_line_visualizer.h"

#include <algorithm>

#include "engine/physics/colliders/polyline_collider.h"
#include "engine/render/renderers/line_renderer.h"

namespace plonx {

namespace {

/// A save may give any length.
constexpr int MaxLinePoints = 1000;

}  // namespace

std::size_t AbstractLineVisualizer::CalculateRopeSegmentCount(float distanceBetweenPoints, float segmentLength) {
    // The length is tested first, so zero or less gives a count of 0, which the clamp raises to 2.
    // A distance of 10 with segments of 3 gives 4.
    const int count = segmentLength > 0 ? CeilToInt(distanceBetweenPoints / segmentLength) : 0;
    return static_cast<std::size_t>(std::clamp(count, 2, MaxLinePoints));
}

std::size_t AbstractLineVisualizer::PrepareLine() const {
    LineRenderer->Material = ToolData().RenderMaterial.Material;
    LineRenderer->Pattern = ToolData().RenderMaterial.Pattern;
    LineRenderer->Width = ToolData().LineWidth;
    EdgeCollider->SetRadius(ToolData().LineWidth);
    return CalculateRopeSegmentCount(StartDistanceBetweenPoints(), ToolData().InitialSegmentLenght);
}

void AbstractLineVisualizer::DrawRope(std::span<const Vec2> line) const {
    LineRenderer->SetPoints(line);
    PinLineEnds(LineRenderer->Points, From().GetDrawPosition(), To().GetDrawPosition());
}

void AbstractLineVisualizer::UpdateCollider(std::span<const Vec2> worldPoints) {
    const Affine toLocal = EdgeCollider->GetNode().LocalToWorld().Inverse();
    _colliderPoints.clear();
    for (const Vec2 point : worldPoints) {
        _colliderPoints.push_back(toLocal.Point(point));
    }
    EdgeCollider->SetPoints(_colliderPoints);
}

void PinLineEnds(std::span<Vec2> line, Vec2 start, Vec2 end) {
    // Both shifts are taken before the loop, which overwrites the ends. With 5 points the middle
    // one gets half of each shift. The line needs at least 2 points, as size() - 1 is the divisor.
    const Vec2 startShift = start - line.front();
    const Vec2 endShift = end - line.back();
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[i] += Mix(startShift, endShift, static_cast<float>(i) / static_cast<float>(line.size() - 1));
    }
}

}  // namespace plonx
