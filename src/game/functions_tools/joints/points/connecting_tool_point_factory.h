#pragma once

#include <utility>

#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/saves/applying/savable_component_factory.h"

namespace plonx {

/// Puts the ends of joints on bodies, for the tools and for a save that is being loaded.
class ConnectingToolPointFactory final
    : public SavableComponentFactory<ConnectingPointInitializationModel, ConnectingPointRuntimeModel> {
public:
    explicit ConnectingToolPointFactory(Container& container) : _container(container) {}

    /// Adds a point, without models, to the node of the target's body. A target without a body gets a static one,
    /// and without a target the point gets a node of its own at the position.
    std::pair<ConnectingToolPoint&, Body&> CreateConnectingToolPointToTarget(Node* target, Vec2 position) const;
    ConnectingToolPoint& CreateAndInitConnectingToolPointToTarget(Node* target, Vec2 position) const;

    ISavableComponent* Create(BaseObjectComponent& target,
                              std::shared_ptr<ConnectingPointInitializationModel> initializationModel,
                              std::shared_ptr<ConnectingPointRuntimeModel> runtimeModel) override;
    void Destroy(BaseObjectComponent& target) override { target.Destroy(); }

private:
    Container& _container;
};

}  // namespace plonx
