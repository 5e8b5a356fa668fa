#pragma once

#include "game/common/prelude.h"

namespace engine {
class Body;
}

namespace plonx {

class ConnectingToolPoint;

class SpawnableToolStrategiesUtils {
public:
    /// Further colliders under a point are not looked at.
    static constexpr std::size_t MaxCollidedObjectsPerOnce = 10;

    /// The body under the point of the topmost other object there, or null. Joints do not count as objects.
    static Body* GetConnectToBody(const ConnectingToolPoint& masterPoint, float overlapRadius);
};

}  // namespace plonx
