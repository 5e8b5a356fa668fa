/*
 * Moves two marker nodes to the draw positions of the joint's points, on initialization and again
 * in each late update, and leaves them where they are while there are no points.
 */
#pragma once

#include "game/functions_tools/joints/visualizers/abstract_connecting_tool_visualizer.h"

namespace plonx {

/// Keeps two markers on the ends of a joint.
class ConnectingToolPointsVisualizer final : public AbstractConnectingToolVisualizer {
public:
    Ref<Node> StartPoint;
    Ref<Node> EndPoint;

private:
    void OnInitialized() override { DrawPoints(); }
    void LateUpdate() override { DrawPoints(); }

    void DrawPoints() const {
        if (HasPoints()) {
            StartPoint->SetPosition(From().GetDrawPosition());
            EndPoint->SetPosition(To().GetDrawPosition());
        }
    }
};

}  // namespace plonx
