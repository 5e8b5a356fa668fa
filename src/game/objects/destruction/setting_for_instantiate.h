#pragma once

#include "game/objects/catalogue/object_data.h"

namespace plonx {

class BaseObjectComponent;
class ObjectController;
class ObjectsSpawner;

/// A catalogue object that another one gives off, and where.
struct SettingForInstantiate {
    ObjectDataContainerPtr ObjectDataContainer;
    /// In the space of the releasing part's node.
    Vec2 LocalPosition;
    float LocalRotation = 0;
    Vec3 LossyScale{1, 1, 1};

    /// The object in its place and at the releasing object's size, or null when it cannot be spawned.
    ObjectController* Spawn(ObjectsSpawner& spawner, BaseObjectComponent& releaser, bool registerInTracker) const;
};

}  // namespace plonx
