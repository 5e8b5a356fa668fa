/*
 * Drives a running location for the tool tests: a fixed close camera, named tools, spawned
 * objects, and saves or rewinds of everything tracked. Join and Pin chain a pick, one gesture and
 * LeaveTool, so the default tool is active again when they return. Snapshot feeds SaveAndLoad,
 * which passes the models through JSON text, while RewindTo takes such a list and plants it in the
 * rewind service.
 */
#include "game/functions_tools/tool_bench.h"

#include "engine/storage/record_json.h"
#include "game/common/time/time_scale_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/save_data.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/rewind/rewind_service.h"

namespace plonx {

void ToolBench::SetUp() {
    LocationTest::SetUp();
    Service<CameraZoom>().ChangeCameraZoom(3);
    // Tests aim in world points that are turned into screen points, so the camera is placed and
    // given a frame before any finger lands.
    Service<CameraMovement>().Secure2DMovePosition({0, 1.5f});
    Game.RunFrames(1);
}

void ToolBench::SetTimeScale(float scale) {
    Service<TimeScaleService>().SetTimeScale(scale);
}

void ToolBench::Pick(const std::string& name) {
    GameShortcuts::PickTool(name);
}

void ToolBench::LeaveTool() {
    Tools().ResetToDefaultTool();
    Game.RunFrames(1);
}

ToolBench::Placed ToolBench::Spawn(const std::string& id, Vec2 position) {
    return Service<ObjectsSpawner>().TryToSpawnById(id, {.Where = {.Position = position}});
}

ToolBench::Placed ToolBench::SpawnFrozen(const std::string& id, Vec2 position) {
    const Placed object = Spawn(id, position);
    object->ObjectsPhysicsController->ChangeObjectFreezeState(true);
    return object;
}

void ToolBench::Destroy(const Placed& object) {
    Service<ObjectDestructionService>().DestroyByController(*object);
    Game.RunFrames(1);
}

void ToolBench::Join(const std::string& tool, Vec2 from, Vec2 to) {
    Pick(tool);
    Draw(from, to);
    LeaveTool();
}

void ToolBench::Pin(const std::string& tool, Vec2 point) {
    Pick(tool);
    Tap(point);
    LeaveTool();
}

std::vector<ToolBench::Placed> ToolBench::Objects(ObjectType type) {
    std::vector<Placed> objects;
    Service<ObjectTracker>().ForEachTrackedObject([&](const TrackedObjectData& entry) {
        if (entry.ObjectType == type) {
            objects.emplace_back(entry.SceneObject->GetComponent<ObjectController>());
        }
    });
    return objects;
}

std::vector<ObjectModelPtr> ToolBench::Snapshot() {
    std::vector<ObjectModelPtr> models;
    // Joints first, which is the harder order to load.
    for (const ObjectType type : {ObjectType::Tool, ObjectType::Character, ObjectType::Environment}) {
        for (const Placed& object : Objects(type)) {
            // The clone keeps the snapshot apart from the model the provider hands out, so it can
            // outlast the object.
            models.push_back(object->FindSibling<ModelProvider>()->GetObjectModel(false)->Clone());
        }
    }
    return models;
}

void ToolBench::SaveAndLoad() {
    SaveData saved;
    saved.ObjectModels = Snapshot();
    // The text is written before anything is destroyed, and loading reads only that text, so a
    // field that JSON drops is lost here too.
    const std::string text = ToJson(saved, JsonConstants::DefaultSettings);
    Service<ObjectDestructionService>().DestroyAllSavableObjects();
    Game.RunFrames(1);
    Service<ObjectsSpawner>().TryToSpawnObjectsFromModels(
        FromJson<SaveData>(text, JsonConstants::DefaultSettings).ObjectModels, TrackerIdType::GetFromTracker);
}

// Needs at least one tracked entry, because the new one starts as a copy of the last.
void ToolBench::RewindTo(const std::vector<ObjectModelPtr>& snapshot) {
    auto& rewind = Service<RewindService>();
    RewindData entry = rewind.TrackedDataList.back();
    entry.IsFullData = true;
    // The copied entry still points to the old entry's SaveData; without a new one, the next line
    // would overwrite the models there as well.
    entry.SaveData = std::make_shared<SaveData>();
    entry.SaveData->ObjectModels = snapshot;
    rewind.TrackedDataList.push_back(entry);
    rewind.RewindLastData();
    Game.RunFrames(1);
}

}  // namespace plonx
