#pragma once

#include <vector>

#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"

namespace plonx {

class AbstractConnectingToolVisualizer;
class ObjectCollisionsController;

/// The controller of a joint that is drawn from one point to another: a rope, a spring, a bar, a link or a wire.
class ConnectingToolController final : public SpawnableToolController {
public:
    std::vector<Ref<AbstractConnectingToolVisualizer>> connectingToolVisualizers;
    Ref<ObjectCollisionsController> collisionsController;

    void Validate() override;

private:
    void LateUpdate() override;
    void OnConnected() override;
    void SubscribeToToolPointEvents(ConnectingToolPoint& point) override;
    void UnsubscribeToToolPointEvents(ConnectingToolPoint& point) override;

    /// Keeps the joined object from colliding with its own rope.
    void IgnoreSelfCollidersInTarget(ConnectingToolPoint& point);

    /// Of the two joined nodes, when the anchors were last set.
    std::pair<Vec3, Vec3> _anchoredScales;
};

}  // namespace plonx
