#pragma once

#include "game/functions_tools/joints/strategies/tool_connection_strategy.h"

namespace plonx {

/// Makes no joint, and lets the two objects pass through each other for as long as the link lasts.
class PhaseLinkToolConnectionStrategy final : public ISpawnableToolConnectionStrategy {
public:
    void TryToSetupConnection(const AbstractSpawnableToolData& spawnableToolData, ConnectingToolPoint& masterPoint,
                              ConnectingToolPoint& slavePoint, float distanceBetweenPoints,
                              ObjectGrouperService& grouperService) const override;
    void UpdateJointPoints(Joint&, const ConnectingToolPoint&, const ConnectingToolPoint&) const override {}
};

}  // namespace plonx
