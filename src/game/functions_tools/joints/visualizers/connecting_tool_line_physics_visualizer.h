#pragma once

#include "game/functions_tools/joints/visualizers/abstract_line_visualizer.h"

namespace plonx {

/// A line that is a chain of small bodies on stiff hinges, which hangs and swings by itself.
class ConnectingToolLinePhysicsVisualizer final : public AbstractLineVisualizer {
private:
    void OnInitialized() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SpawnSegments(std::size_t segmentsCount);
    void SetSegmentsJoints() const;
    void UpdateEndpointsPositions() const;
    void CarrySegments();

    /// Fills `_positions`.
    void ReadSegments(Vec2 (Node::*position)() const);

    std::vector<Ref<Node>> _ropeSegments;
    std::vector<Vec2> _positions;
};

}  // namespace plonx
