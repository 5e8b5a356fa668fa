/*
 * Copies the scene's tracked objects into detached save data for the registers to write, and in
 * the other direction spawns objects from a save and then restores camera, light, view, weather
 * and decals. Both ways of saving gather objects through a SaveOrder and clone them before their
 * first wait, so later play cannot change what is written. A load reads and checks the file first,
 * and only then touches the scene, because destroyed objects are not brought back if a later step
 * fails.
 */
#include "game/saves/service/save_service.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/injection/container.h"
#include "game/common/utilities/vector3_extensions.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/environment/environment_location_decals.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/value_range.h"
#include "game/locations/weather/wind.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/registers/save_register.h"
#include "game/saves/service/save_order.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

// The z the camera is given when it is pointed at a preview.
constexpr float PreviewCameraDepth = -10;
/// Far beyond the end of its slider.
constexpr float GreatestWindInfluence = 100;
constexpr float FullTurn = 360;

/// Detached copies, which the files' writing takes down and frees off the main thread. They are carved from the blocks
/// of one arena, so that copying is not a search of the heap for each model, and freeing them gives back a few blocks.
std::shared_ptr<SaveData> CaptureObjects(SaveOrder objects) {
    auto data = std::make_shared<SaveData>();
    CopyArena arena;
    // The order given here becomes the order of ObjectModels. The list is taken by value because
    // asking for the providers sorts it.
    for (ModelProvider* provider : objects.Providers()) {
        const ObjectModelPtr live = provider->GetObjectModel(true);
        // Declared after the live model is fetched, so that only the cloning runs while this
        // exists; it ends with each turn of the loop.
        const DetachedCopies detached(arena);
        data->ObjectModels.push_back(live->Clone());
    }
    return data;
}

// Entries not flagged as savable are passed over here, and Add drops those without a provider, so
// the result can be shorter than the tracker's list.
SaveOrder SavableObjects(const ObjectTracker& tracker) {
    SaveOrder objects;
    tracker.ForEachTrackedObject([&objects](const TrackedObjectData& entry) {
        if (entry.IsSavable) {
            objects.Add(entry.ObjectType, *entry.SceneObject);
        }
    });
    return objects;
}

// Roots may be gone, or may lie below one another. If A holds B and both are passed, B's
// controller is found twice, and `seen` lets it through only the first time.
SaveOrder TrackedObjectsBelow(const std::vector<Ref<Component>>& roots, const ObjectTracker& tracker) {
    SaveOrder objects;
    std::unordered_set<const ObjectController*> seen;
    for (const Ref<Component>& root : roots) {
        if (!root) {
            continue;
        }
        for (ObjectController* controller : root->GetNode().GetComponentsInChildren<ObjectController>()) {
            const auto& identity = controller->CurrentInitializationModel();
            // An empty id is how the tracker says that it does not know the node under that type.
            // The identity is tested first, since the lookup reads the type from it.
            const bool isTracked =
                identity && !tracker.TryGetObjectId(identity->ObjectType, controller->GetNode()).empty();
            if (isTracked && seen.insert(controller).second) {
                objects.Add(identity->ObjectType, controller->GetNode());
            }
        }
    }
    return objects;
}

/// Saves also come from other people, and the camera takes whatever it is given.
bool IsUsable(const CameraData& camera) {
    constexpr float NearestZoom = 0.01f;
    constexpr float Farthest = 1000;
    // A NaN in the position makes the length NaN, which compares as false, so it is refused along
    // with infinities. The bound itself is refused too: (600, 800, 0) has a length of exactly
    // 1000.
    return IsWithin(camera.CurrentZoom, NearestZoom, Farthest) &&
           glm::length(camera.CurrentPosition.GetVector3()) < Farthest;
}

// Brings a saved number into 0 to `greatest`, and turns NaN and both infinities into 0. With a
// greatest of 360, 400 gives 360, -5 gives 0, and infinity gives 0 rather than 360.
float AtMost(float greatest, float saved) {
    return IsFinite(saved) ? Clamp(saved, 0, greatest) : 0;
}

PrecipitationData Capture(const Precipitation& precipitation) {
    // These are matched by position, so their order must follow the members of PrecipitationData.
    return {precipitation.IsEnabled(), precipitation.IntensityMultiplier(), precipitation.WindInfluenceMultiplier()};
}

template <class Weather>
void Switch(Weather& weather, bool isEnabled) {
    if (isEnabled) {
        weather.Enable();
    } else {
        weather.Disable();
    }
}

// Every value is brought within its range, so that applying cannot stop half-way.
void Apply(const std::optional<saves::WindData>& data, Wind& wind) {
    // Missing data leaves the wind as it is, rather than resetting it.
    if (data) {
        Switch(wind, data->IsEnabled);
        wind.ChangeForce(AtMost(1, data->Force));
        // The angle is clamped, not wrapped: 370 becomes 360, and -90 becomes 0.
        wind.ChangeDirection(AtMost(FullTurn, data->Angle));
    }
}

// Serves rain and snow alike. A save without a record for one of them leaves that one unchanged.
void Apply(const std::optional<PrecipitationData>& data, WindInfluencedPrecipitation& precipitation) {
    if (data) {
        Switch(precipitation, data->IsEnabled);
        precipitation.ChangeIntensity(AtMost(1, data->IntensityMultiplier));
        precipitation.ChangeWindInfluence(AtMost(GreatestWindInfluence, data->WindInfluenceMultiplier));
    }
}

}  // namespace

SaveService::SaveService(LocationOnSceneBuilderService& locationOnSceneBuilder, ObjectTracker& objectTracker,
                         ObjectsSpawner& objectsSpawner, ObjectDestructionService& objectDestructionService,
                         SaveRegister& saveRegister, ModSaveRegister& modSaveRegister, CameraMovement& cameraMovement,
                         CameraZoom& cameraZoom, EnvironmentLocationLightService& locationLightService)
    : _locationOnSceneBuilder(locationOnSceneBuilder),
      _objectTracker(objectTracker),
      _objectsSpawner(objectsSpawner),
      _objectDestructionService(objectDestructionService),
      _saveRegister(saveRegister),
      _modSaveRegister(modSaveRegister),
      _cameraMovement(cameraMovement),
      _cameraZoom(cameraZoom),
      _locationLightService(locationLightService) {}

// Must run before a location is saved or its surroundings restored: the three weather pointers are
// null until then, and both paths dereference them.
void SaveService::Construct(Container& container) {
    container.Fill(_wind, _rain, _snow);
}

Task<> SaveService::LoadFromSaveFile(std::shared_ptr<SaveMeta> saveMeta, ISaveDataProvider* saveDataContext,
                                     bool applyFullSave) {
    // A missing meta, a missing provider and a file that is not found all end the same way: the
    // task completes, with no event and no exception.
    const auto file = saveMeta && saveDataContext ? saveDataContext->TryToGetSaveDataFileFromMeta(*saveMeta) : nullptr;
    if (!file) {
        co_return;
    }
    try {
        co_await Load(saveMeta, file, applyFullSave);
    } catch (const std::exception& error) {
        // Listeners hear the reason first, and the exception then goes on to whoever awaits the
        // load.
        OnLoadFellShort.Fire(error.what());
        throw;
    }
}

Task<> SaveService::Load(std::shared_ptr<SaveMeta> saveMeta, std::shared_ptr<SaveFile<SaveData>> file,
                         bool applyFullSave) {
    if (!co_await file->TryLoadDataAsync()) {
        throw std::runtime_error(fmt::format("The objects of the save \"{}\" cannot be read", file->FileName()));
    }
    // The objects keep these models and change them, so the file must not hand them out again.
    std::shared_ptr<SaveData> data = file->FileData();
    file->SetFileData(nullptr);
    // Checked before anything is replaced, so that a refused save leaves the scene as it was.
    if (applyFullSave && saveMeta->LocationParamsData && !saveMeta->LocationParamsData->LocationLightData) {
        throw std::runtime_error(fmt::format("The save \"{}\" says nothing of the location's light", file->FileName()));
    }

    if (applyFullSave) {
        _objectDestructionService.DestroyAllSavableObjects();
    }
    const auto spawned = _objectsSpawner.TryToSpawnObjectsFromModels(data->ObjectModels, TrackerIdType::GetFromTracker);
    // Counted now, because `data` is released before the comparison and the messages that need the
    // number.
    const std::size_t saved = data->ObjectModels.size();
    // Freed while what the objects were just made from is still in the caches, rather than after another frame.
    data.reset();
    // A shortfall is reported, not thrown: with 48 of 50 objects placed, a full load still goes on
    // to the camera and the surroundings.
    if (spawned.size() < saved) {
        Log::Warning("Only {} of the {} objects of the save \"{}\" could be placed", spawned.size(), saved,
                     file->FileName());
        OnLoadFellShort.Fire(fmt::format("Only {} of the {} saved objects could be placed", spawned.size(), saved));
    }
    if (!applyFullSave) {
        co_return;
    }

    // A missing or unusable camera leaves the current one alone, and skips the wait as well. The
    // reference outlasts the wait because this coroutine holds its own share of the meta.
    if (const auto& camera = saveMeta->CameraData; camera && IsUsable(*camera)) {
        co_await NextFrame();
        _cameraZoom->ChangeCameraZoom(camera->CurrentZoom);
        _cameraMovement->SecureMovePosition(camera->CurrentPosition.GetVector3());
    }
    if (saveMeta->LocationParamsData) {
        ApplyLocationParams(*saveMeta->LocationParamsData);
    }
}

void SaveService::LoadModPreview(std::shared_ptr<SaveData> data) {
    std::vector<Ref<Node>> objects;
    // A clone is spawned, because objects keep and change the models they are made from, while
    // `data` is shared with the caller.
    for (const Ref<ObjectController>& controller :
         _objectsSpawner.TryToSpawnObjectsFromModels(data->Clone()->ObjectModels, TrackerIdType::GetFromTracker)) {
        objects.emplace_back(controller->GetNode());
    }
    const Vec2 size = Vector3Extensions::GetObjectsSize(objects);
    // Half the larger side: objects that span 8 by 6 give a zoom of 4.
    _cameraZoom->ChangeCameraZoom(std::max(size.x, size.y) / 2);
    _cameraMovement->SecureMovePosition({Vector3Extensions::GetObjectsCenter(objects), PreviewCameraDepth});
}

std::shared_ptr<SaveData> SaveService::CaptureSavableObjects() const {
    return CaptureObjects(SavableObjects(_objectTracker));
}

Task<> SaveService::SaveToSaveFile(std::string fileName, TexturePtr previewTexture, bool isAutoSave) {
    // Without a later capture, `isAutoSave` alone decides between replacing and creating, and
    // there is no callback to run.
    return Save(std::move(fileName), std::move(previewTexture), nullptr, isAutoSave, nullptr);
}

Task<> SaveService::SaveToSaveFile(std::string fileName, std::shared_ptr<LaterCapture> preview, bool isAutoSave,
                                   std::function<void()> onWritten) {
    // The meta is built with a null picture here; the capture travels beside it to the register.
    return Save(std::move(fileName), nullptr, std::move(preview), isAutoSave, std::move(onWritten));
}

Task<> SaveService::Save(std::string fileName, TexturePtr previewTexture, std::shared_ptr<LaterCapture> laterPreview,
                         bool isAutoSave, std::function<void()> onWritten) {
    // A location whose building stopped early has nothing to say of its surroundings.
    if (!_locationOnSceneBuilder->LocationEnvironment()) {
        Log::Warning("The location has no surroundings, and \"{}\" is not saved", fileName);
        // An autosave that is given up completes normally without calling `onWritten`, so its
        // caller must not take completion as proof of a save. Any other save throws, so that its
        // caller learns that nothing was written.
        if (isAutoSave) {
            co_return;
        }
        throw std::runtime_error("The location has not been built, and cannot be saved");
    }
    const std::string locationId = _locationOnSceneBuilder->CurrentLocationData()->LocationId;
    // Logged before anything is written, so an attempt that fails later is counted too.
    AnalyticsManager::LogSave(locationId, isAutoSave);

    // Objects, camera and surroundings are read with no wait between them, so they all belong to
    // one moment. A wait added before the meta is complete would let them drift apart.
    std::shared_ptr<SaveData> data = CaptureSavableObjects();
    const CameraData camera{_cameraZoom->CurrentZoom(), _cameraMovement->CurrentPos()};
    const auto meta = std::make_shared<SaveMeta>(fileName, previewTexture, locationId, camera, CaptureLocationParams());
    // Handed over, so that the copies are freed with the files' writing rather than in a frame.
    if (isAutoSave) {
        // Set before a register receives the meta.
        meta->MarkAsAutoSave();
    }
    if (laterPreview) {
        // Takes precedence over both branches below, so `isAutoSave` is passed along for the
        // register to act on.
        co_await _saveRegister.WriteOnceDrawn(meta, std::move(data), std::move(laterPreview), isAutoSave,
                                              std::move(onWritten));
    } else if (isAutoSave) {
        co_await _saveRegister.ReplaceSaveFile(meta, std::move(data));
    } else {
        co_await _saveRegister.CreateSaveFile(meta, std::move(data));
    }
}

Task<> SaveService::SaveToCustomConstructions(std::shared_ptr<ModMeta> modMeta, std::vector<Ref<Component>> roots) {
    AnalyticsManager::SaveCC();
    std::shared_ptr<SaveData> data = CaptureObjects(TrackedObjectsBelow(roots, _objectTracker));
    // Also the outcome when no roots are given, or when they lead only to untracked objects.
    // Throwing here stops the save before the register is called.
    if (data->ObjectModels.empty()) {
        throw std::runtime_error("None of the construction's objects is in the scene any more");
    }
    co_await _modSaveRegister.CreateSaveFile(modMeta, std::move(data));
}

LocationParamsData SaveService::CaptureLocationParams() const {
    // With no view chosen the id is saved as an empty string, which ApplyLocationParams reads as
    // leaving the view alone.
    const auto& view = _locationOnSceneBuilder->CurrentSceneViewData();
    const LocationEnvironment* environment = _locationOnSceneBuilder->LocationEnvironment();
    // The light is filled in every time, and a full load relies on that: it refuses location
    // parameters that lack it.
    return {
        .LocationLightData = LocationLightData{Color32::From(_locationLightService->LightColor()),
                                               _locationLightService->LightIntensity()},
        .LocationViewId = view ? view->Id : "",
        .WindData = saves::WindData{_wind->IsEnabled(), _wind->RelativeForce(), _wind->Angle()},
        .RainData = Capture(*_rain),
        .SnowData = Capture(*_snow),
        .DecalsData = environment ? environment->EnvironmentLocationDecals->CreateDataForSave()
                                  : std::vector<DecalsDataForSaving>(),
    };
}

// Light, view and weather are each left as they are when the save lacks them. Decals differ: their
// list is handed over even when it is empty.
void SaveService::ApplyLocationParams(const LocationParamsData& params) {
    if (params.LocationLightData) {
        _locationLightService->SetLightColor(params.LocationLightData->Color.ToColor());
        // An intensity of 1.5 is restored as 1, and a negative one as 0.
        _locationLightService->SetLightIntensity(AtMost(1, params.LocationLightData->Intensity));
    }
    if (!params.LocationViewId.empty()) {
        _locationOnSceneBuilder->SetSceneView(params.LocationViewId);
    }
    Apply(params.WindData, *_wind);
    Apply(params.RainData, *_rain);
    Apply(params.SnowData, *_snow);
    // Fetched after the view has been set, so the decals go to the surroundings that are current
    // by then.
    if (LocationEnvironment* environment = _locationOnSceneBuilder->LocationEnvironment()) {
        environment->EnvironmentLocationDecals->LoadDecals(params.DecalsData);
    }
}

}  // namespace plonx
