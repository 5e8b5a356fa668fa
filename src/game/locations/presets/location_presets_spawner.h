#pragma once

#include <unordered_map>

#include "game/locations/presets/location_preset.h"

namespace engine {
class SignalBus;
}

namespace plonx {

class LocationEnvironment;
class ObjectController;
class ObjectsSpawner;
class ObjectToolsManager;
class ObjectTracker;
class TimeScaleService;

/// Replaces the placeholders of a location's preset with real objects, and joins them with the player's own tools.
class LocationPresetsSpawner final : public Object {
public:
    LocationPresetsSpawner(ObjectsSpawner& objectsSpawner, SignalBus& signalBus, ObjectToolsManager& toolsManager,
                           TimeScaleService& timeScaleService, ObjectTracker& objectTracker);

    /// The objects are there when it returns, and the joints two frames later. Time is left stopped.
    /// A location without a preset is not touched.
    Routine SpawnPresets(Ref<LocationEnvironment> location);

private:
    void SpawnObjects(const std::vector<ObjectPresetData>& objectsData);
    void SetupCollisionData(const std::vector<CollisionPresetData>& collisionData) const;
    void SpawnConnections(const std::vector<ConnectionPresetData>& connectionData) const;
    /// Null when it was never spawned, or has gone since: loading a save clears the scene.
    Node* CounterpartOf(const Ref<Node>& placeholder) const;
    /// The same, with a warning when there is none.
    Node* TargetOf(const ConnectedObject& end, const ConnectionPresetData& connection) const;

    ObjectsSpawner& _objectsSpawner;
    SignalBus& _signalBus;
    ObjectToolsManager& _toolsManager;
    TimeScaleService& _timeScaleService;
    ObjectTracker& _objectTracker;
    std::unordered_map<Ref<Node>, Ref<ObjectController>> _spawned;
};

}  // namespace plonx
