#pragma once

#include "game/functions_tools/joints/services/joint_tool_services.h"

namespace plonx {

/// A rope that also lets the object at its start command every switchable part of the object at its end.
class CommandWireToolConnectionStrategy final : public RopeToolConnectionStrategy {
public:
    void TryToSetupConnection(const AbstractSpawnableToolData& spawnableToolData, ConnectingToolPoint& masterPoint,
                              ConnectingToolPoint& slavePoint, float distanceBetweenPoints,
                              ObjectGrouperService& grouperService) const override;
};

/// Refuses a wire to something that its start commands already.
class CommandWireToolService final : public ConnectingToolService<CommandWireData, CommandWireToolConnectionStrategy> {
public:
    using SpawnableToolService::SpawnableToolService;

private:
    bool CanAddLinkWithTarget(ConnectingToolPoint& masterPoint, ConnectingToolPoint& slavePoint) const override;
};

}  // namespace plonx
