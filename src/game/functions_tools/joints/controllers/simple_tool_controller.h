#pragma once

#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"

namespace plonx {

class SnapToConnectingPointPositionUpdater;

/// The controller of a joint that is placed by a tap: a nail, a hinge or a staple.
class SimpleToolController final : public SpawnableToolController {
public:
    /// Optional.
    Ref<SnapToConnectingPointPositionUpdater> positionUpdater;

    void Validate() override;

    /// The point whose object is drawn on top: `second` in a tie, and `first` when either has no place in a stack.
    static ConnectingToolPoint& GetTopmostPoint(ConnectingToolPoint& first, ConnectingToolPoint& second);

private:
    void LateUpdate() override;
    void OnConnected() override;
};

}  // namespace plonx
