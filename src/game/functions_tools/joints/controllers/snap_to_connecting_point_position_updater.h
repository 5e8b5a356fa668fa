/*
 * Moves its node to the draw position of the point last given to Init, and leaves it in place
 * without one.
 */
#pragma once

#include "game/functions_tools/joints/points/connecting_tool_point.h"

namespace plonx {

/// Keeps its node on a connecting point.
class SnapToConnectingPointPositionUpdater final : public BaseObjectComponent {
public:
    void Init(ConnectingToolPoint& connectingToolPoint) { _cachedConnectingToolPoint = connectingToolPoint; }

private:
    void LateUpdate() override {
        // A point on this very node is skipped, as the node would otherwise chase its own
        // position.
        if (_cachedConnectingToolPoint && &_cachedConnectingToolPoint->GetNode() != &GetNode()) {
            GetNode().SetPosition(_cachedConnectingToolPoint->GetDrawPosition());
        }
    }

    Ref<ConnectingToolPoint> _cachedConnectingToolPoint;
};

}  // namespace plonx
