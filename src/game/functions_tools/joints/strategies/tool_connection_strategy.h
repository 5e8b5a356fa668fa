#pragma once

#include <memory>

#include "engine/storage/record.h"
#include "game/common/prelude.h"

namespace engine {
class Joint;
}

namespace plonx {

class AbstractSpawnableToolData;
class ConnectingToolPoint;
class ObjectGrouperService;

/// One kind of joint. It has no state: a save holds only its class.
class ISpawnableToolConnectionStrategy : public Record {
public:
    /// Connects the bodies of the two points. A joint goes on the master's node.
    virtual void TryToSetupConnection(const AbstractSpawnableToolData& spawnableToolData,
                                      ConnectingToolPoint& masterPoint, ConnectingToolPoint& slavePoint,
                                      float distanceBetweenPoints, ObjectGrouperService& grouperService) const = 0;

    /// Anchors the joint at the points as they are now. It costs nothing while they are unchanged.
    virtual void UpdateJointPoints(Joint& joint, const ConnectingToolPoint& masterPoint,
                                   const ConnectingToolPoint& slavePoint) const = 0;
};

using ConnectionStrategyPtr = std::shared_ptr<ISpawnableToolConnectionStrategy>;

}  // namespace plonx
