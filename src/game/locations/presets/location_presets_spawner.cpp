/*
 * Turns the placeholders of a location's preset into live objects, in one coroutine. It stops
 * time, spawns and places the objects, sets up the collision pairs, waits, and then makes the
 * joints by choosing a tool and firing the signals for its two points. The map from placeholder to
 * spawned object ties these steps together: spawning fills it, and the later steps find both ends
 * of a pair through it. The preset's node has to live until the joints are made, since their
 * points are measured from the placeholders.
 */
#include "game/locations/presets/location_presets_spawner.h"

#include "engine/physics/colliders/collider.h"
#include "game/common/signals.h"
#include "game/common/time/time_scale_service.h"
#include "game/content/vehicles/propeller.h"
#include "game/functions_tools/gadgets/gyroscope.h"
#include "game/functions_tools/joints/spawnable_tool_data_container.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/locations/environment/location_environment.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/spawning/objects_spawner.h"

namespace plonx {

namespace {

// Counted in frames and not in seconds, because the time scale is 0 during the wait.
constexpr int FramesBeforeJoining = 2;
constexpr float LeastScale = 1e-5f;

void Place(Node& object, const ObjectPresetData& data) {
    object.SetPose(Vec2(data.Position), data.Rotation);
    object.SetZ(data.Position.z);
    // A scale of (0, 0, 0) has length 0, which is below 1e-5, so the template's scale stays. (1,
    // 1, 1) has a length of about 1.73 and is applied.
    if (Length(data.Scale) >= LeastScale) {
        object.SetLocalScale(data.Scale);
    }
}

// Writes the placeholder's tuning into the default model of the spawned object. Each kind is
// copied only when both nodes have the component; otherwise the object keeps its own values.
void CopyTuning(const Node& placeholder, const Node& object) {
    auto* from = placeholder.GetComponent<Gyroscope>();
    auto* to = object.GetComponent<Gyroscope>();
    if (from && to) {
        to->DefaultInitializationModel()->force = from->DefaultInitializationModel()->force;
        to->DefaultInitializationModel()->multiplier = from->DefaultInitializationModel()->multiplier;
    }
    auto* fromPropeller = placeholder.GetComponent<Propeller>();
    auto* toPropeller = object.GetComponent<Propeller>();
    if (fromPropeller && toPropeller) {
        toPropeller->DefaultInitializationModel()->thrustForce =
            fromPropeller->DefaultInitializationModel()->thrustForce;
        toPropeller->DefaultInitializationModel()->calibrationForce =
            fromPropeller->DefaultInitializationModel()->calibrationForce;
    }
}

// Measured from the placeholder and not from the spawned object, so the point fits only while the
// object is still where `Place` put it.
Vec2 PointOf(const ConnectedObject& end) {
    return end.Object->Position() + end.LocalOffset;
}

}  // namespace

LocationPresetsSpawner::LocationPresetsSpawner(ObjectsSpawner& objectsSpawner, SignalBus& signalBus,
                                               ObjectToolsManager& toolsManager, TimeScaleService& timeScaleService,
                                               ObjectTracker& objectTracker)
    : _objectsSpawner(objectsSpawner),
      _signalBus(signalBus),
      _toolsManager(toolsManager),
      _timeScaleService(timeScaleService),
      _objectTracker(objectTracker) {}

Routine LocationPresetsSpawner::SpawnPresets(Ref<LocationEnvironment> location) {
    // The preset's `Start` switches its own node off, so the search has to include inactive nodes.
    const Ref preset = location->GetNode().GetComponentInChildren<LocationPreset>(Inactive::Include);
    if (!preset) {
        co_return;
    }
    // Drops the pairs of an earlier location before this one's are added.
    _spawned.clear();
    _timeScaleService.SetTimeScale(0);
    SpawnObjects(preset->Data);
    SetupCollisionData(preset->CollisionData);

    co_await Frames(FramesBeforeJoining);
    SpawnConnections(preset->ConnectionData);
    preset->GetNode().Destroy();
}

void LocationPresetsSpawner::SpawnObjects(const std::vector<ObjectPresetData>& objectsData) {
    for (const ObjectPresetData& data : objectsData) {
        ObjectController* object = _objectsSpawner.TryToSpawnByObjectData(data.OriginalData->ObjectData);
        if (!object) {
            // The first object that can't be spawned ends the loop. If the third of five fails,
            // two objects stay, and the pairs and joints that name the other three are skipped.
            return;
        }
        Place(object->GetNode(), data);
        _spawned[data.Object] = object;
        CopyTuning(*data.Object, object->GetNode());
    }
}

// A pair with a missing end is skipped without a warning. The controller of the first object is
// told about each collider found from the second's node down, so an object made of several
// colliders is covered too.
void LocationPresetsSpawner::SetupCollisionData(const std::vector<CollisionPresetData>& collisionData) const {
    for (const CollisionPresetData& pair : collisionData) {
        const Node* first = CounterpartOf(pair.Object);
        const Node* second = CounterpartOf(pair.ConnectToObject);
        if (!pair.IsDisableCollision || !first || !second) {
            continue;
        }
        auto& collisions = first->RequireComponent<ObjectCollisionsController>();
        for (Collider* collider : second->GetComponentsInChildren<Collider>()) {
            collisions.ChangeCollisionEnabledState(collider, true);
        }
    }
}

void LocationPresetsSpawner::SpawnConnections(const std::vector<ConnectionPresetData>& connectionData) const {
    for (const ConnectionPresetData& connection : connectionData) {
        Node* first = TargetOf(connection.Object, connection);
        // The second end is looked up only when the first was found, so a joint that lacks both
        // logs one warning, for the first.
        Node* second = first ? TargetOf(connection.ConnectToObject, connection) : nullptr;
        if (!second) {
            continue;
        }
        // The tool is set before the two points are sent and reset after them, so it does not stay
        // active for the next joint or for the player.
        _toolsManager.SetActiveTool(connection.Tool->AbstractToolData());
        _signalBus.Fire(ObjectToolsSignals::CustomCreateFirstPoint{first, PointOf(connection.Object)});
        _signalBus.Fire(
            ObjectToolsSignals::CustomCreateConnectingPointToTarget{second, PointOf(connection.ConnectToObject)});
        _toolsManager.ResetToDefaultTool();
    }
}

// An entry counts only while its object exists, is not being destroyed and still has an id in the
// tracker, which is asked by the object's current type and node.
Node* LocationPresetsSpawner::CounterpartOf(const Ref<Node>& placeholder) const {
    const auto entry = _spawned.find(placeholder);
    if (entry == _spawned.end() || !entry->second || entry->second->IsBeingDestroyed()) {
        return nullptr;
    }
    Node& object = entry->second->GetNode();
    const ObjectType type = entry->second->CurrentInitializationModel()->ObjectType;
    return _objectTracker.TryGetObjectId(type, object).empty() ? nullptr : &object;
}

Node* LocationPresetsSpawner::TargetOf(const ConnectedObject& end, const ConnectionPresetData& connection) const {
    Node* target = CounterpartOf(end.Object);
    if (!target) {
        Log::Warning("Can't spawn '{0}: instance of {1} not found on scene'", connection.Tool->Name,
                     end.Object->Name());
    }
    return target;
}

}  // namespace plonx
