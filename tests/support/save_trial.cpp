/*
 * Takes saved objects through a whole round in the open location: read, spawn, play, draw, save
 * and destroy. Only text that cannot be read gives false; an exception from a later step reaches
 * the caller.
 */
#include "support/save_trial.h"

#include "engine/injection/container.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene.h"
#include "engine/storage/json.h"
#include "engine/storage/record_json.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/save_data.h"
#include "game/saves/service/save_service.h"
#include "support/player.h"

namespace plonx {
namespace {

/// Long enough for a few physics steps and a rewind snapshot.
constexpr float PlayTime = 0.12f;

}  // namespace

std::string WriteOpenObjects() {
    auto data = Scenes::Active().Services().Resolve<SaveService>().CaptureSavableObjects();
    return ToJson(data, JsonConstants::DefaultSettings);
}

bool TrySavedObjects(Player& player, std::string_view text) {
    std::shared_ptr<SaveData> data;
    try {
        data = FromJson<std::shared_ptr<SaveData>>(text, JsonConstants::DefaultSettings);
    } catch (const JsonError&) {
        return false;
    }
    // Text can parse and still yield no data, as JSON `null` may, and counts as refused.
    if (!data) {
        return false;
    }
    Container& services = Scenes::Active().Services();
    services.Resolve<ObjectsSpawner>().TryToSpawnObjectsFromModels(data->ObjectModels, TrackerIdType::GetFromTracker);
    // 0.12 s comes to 14 frames.
    player.Wait(PlayTime);
    Rendering::Get().BuildFrame();
    // The text is dropped; the call is made so that capturing and writing the spawned objects is
    // exercised too.
    WriteOpenObjects();
    services.Resolve<ObjectDestructionService>().DestroyAllObjects();
    player.RunFrames(1);
    return true;
}

}  // namespace plonx
