#pragma once

#include <span>
#include <vector>

#include "game/functions_tools/joints/visualizers/abstract_connecting_tool_visualizer.h"

namespace engine {
class LineRenderer;
class PolylineCollider;
}  // namespace engine

namespace plonx {

/// The base of the visualizers that draw a line and lay a collider along it.
class AbstractLineVisualizer : public AbstractConnectingToolVisualizer {
public:
    Ref<engine::LineRenderer> LineRenderer;
    Ref<PolylineCollider> EdgeCollider;

    /// The number of points of a line: at least 2, and no more than can be drawn at ease.
    static std::size_t CalculateRopeSegmentCount(float distanceBetweenPoints, float segmentLength);

protected:
    /// Gives line and collider the looks of the tool, and returns the number of points.
    std::size_t PrepareLine() const;

    /// Draws the line, bent over its length so that it ends where the player sees the two points.
    void DrawRope(std::span<const Vec2> line) const;

    /// Costs the simulation nothing while the points are unchanged.
    void UpdateCollider(std::span<const Vec2> worldPoints);

private:
    std::vector<Vec2> _colliderPoints;
};

/// Moves the ends of a line to two points, and each point between by its share of both moves.
void PinLineEnds(std::span<Vec2> line, Vec2 start, Vec2 end);

}  // namespace plonx
