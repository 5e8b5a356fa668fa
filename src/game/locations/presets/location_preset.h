#pragma once

#include <memory>
#include <vector>

#include "game/common/prelude.h"

namespace plonx {

class ObjectDataContainer;
class SpawnableConnectingToolDataContainer;

/// One object to spawn, and the placeholder that stands for it.
struct ObjectPresetData {
    /// A gyroscope on it passes its tuning on.
    Ref<Node> Object;
    std::shared_ptr<ObjectDataContainer> OriginalData;
    /// In the world, and in degrees.
    Vec3 Position;
    float Rotation = 0;
    /// Zero keeps the scale of the object's template.
    Vec3 Scale{1, 1, 1};
};

/// One end of a joint.
struct ConnectedObject {
    /// A placeholder.
    Ref<Node> Object;
    /// From the placeholder's position, along the world's axes.
    Vec2 LocalOffset;
};

/// A joint between two objects.
struct ConnectionPresetData {
    ConnectedObject Object;
    ConnectedObject ConnectToObject;
    std::shared_ptr<SpawnableConnectingToolDataContainer> Tool;
};

/// Two objects, by their placeholders, that pass through each other.
struct CollisionPresetData {
    Ref<Node> Object;
    Ref<Node> ConnectToObject;
    bool IsDisableCollision = true;
};

/// An arrangement of objects that a location starts with. Its placeholders lie below its node, and are never shown.
class LocationPreset final : public Component {
public:
    std::vector<ObjectPresetData> Data;
    std::vector<ConnectionPresetData> ConnectionData;
    std::vector<CollisionPresetData> CollisionData;

private:
    void Start() override { GetNode().SetActive(false); }
};

}  // namespace plonx
