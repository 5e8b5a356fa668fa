/*
 * Composes the joint services out of three choices: the record class, the strategy class and the
 * base service. The record class is what a service reports as supported and casts to in `Enable`,
 * and the strategy is the one object it hands to its base for joining. The phase link is a class
 * of its own because it also narrows which targets are allowed.
 */
#pragma once

#include "game/functions_tools/joints/services/abstract_spawnable_connecting_tool_service.h"
#include "game/functions_tools/joints/services/abstract_spawnable_simple_tool_service.h"
#include "game/functions_tools/joints/strategies/joint_strategies.h"
#include "game/functions_tools/joints/strategies/phase_link_tool_connection_strategy.h"

namespace plonx {

// Fixes the base for tools drawn between two points, so that an alias names only its record and
// strategy.
template <class T, class V>
using ConnectingToolService = SpawnableToolService<T, V, AbstractSpawnableConnectingToolService>;

using RopeToolService = ConnectingToolService<RopeToolData, RopeToolConnectionStrategy>;
using SpringToolService = ConnectingToolService<SpringToolData, SpringToolConnectionStrategy>;
using RigidHitchToolService = ConnectingToolService<RigidHitchToolData, RigidHitchToolConnectionStrategy>;
using HingeHitchToolService = ConnectingToolService<HingeHitchToolData, HingeHitchToolConnectionStrategy>;

using NailToolService =
    SpawnableToolService<NailToolData, NailToolConnectionStrategy, AbstractSpawnableSimpleToolService>;
using HingeJointToolService =
    SpawnableToolService<HingeJointToolData, HingeJointToolConnectionStrategy, AbstractSpawnableOverlapToolService>;
using StapleToolService =
    SpawnableToolService<StapleToolData, StapleToolConnectionStrategy, AbstractSpawnableOverlapToolService>;

/// Links only objects whose collisions can be switched.
class PhaseLinkToolService final : public ConnectingToolService<PhaseLinkData, PhaseLinkToolConnectionStrategy> {
public:
    using SpawnableToolService::SpawnableToolService;

private:
    // Both points have to pass, because the strategy switches collisions from each side.
    bool CanAddLinkWithTarget(ConnectingToolPoint& masterPoint, ConnectingToolPoint& slavePoint) const override;
};

}  // namespace plonx
