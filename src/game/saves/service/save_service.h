#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/textures/texture.h"
#include "game/locations/building/location_save_loader.h"
#include "game/saves/registers/save_data_provider.h"

namespace engine {
class LaterCapture;
}

namespace plonx {

class CameraMovement;
class CameraZoom;
class EnvironmentLocationLightService;
class LocationOnSceneBuilderService;
struct LocationParamsData;
class ModMeta;
class ModSaveRegister;
class ObjectDestructionService;
class ObjectsSpawner;
class ObjectTracker;
class Rain;
class SaveRegister;
class Snow;
class Wind;

/// Turns the open location into a save, and a save back into the open location.
class SaveService final : public Object, public ILocationSaveLoader {
public:
    /// A load has left out some or all of a save, for this reason. The location stays open, so the player must be told.
    Event<const std::string&> OnLoadFellShort;

    SaveService(LocationOnSceneBuilderService& locationOnSceneBuilder, ObjectTracker& objectTracker,
                ObjectsSpawner& objectsSpawner, ObjectDestructionService& objectDestructionService,
                SaveRegister& saveRegister, ModSaveRegister& modSaveRegister, CameraMovement& cameraMovement,
                CameraZoom& cameraZoom, EnvironmentLocationLightService& locationLightService);
    void Construct(Container& container);

    /// A full load replaces the savable objects and restores camera, light, view, weather and decals; any other only
    /// adds the saved objects. If they cannot be read the task fails and nothing has changed.
    Task<> LoadFromSaveFile(std::shared_ptr<SaveMeta> saveMeta, ISaveDataProvider* saveDataContext,
                            bool applyFullSave) override;
    /// Adds the objects of a construction, and points the camera at them.
    void LoadModPreview(std::shared_ptr<SaveData> data) override;

    /// A copy of every savable object as it is now, detached from the scene: it can be written on any thread.
    std::shared_ptr<SaveData> CaptureSavableObjects() const;
    /// Saves the location as it is at the call. The task fails unless the save is on the disk. An autosave takes the
    /// place of the save of that name; for any other a name that is taken is a failure.
    Task<> SaveToSaveFile(std::string fileName, TexturePtr previewTexture, bool isAutoSave);
    /// The same, with a preview of the moment of the call that is finished in the frames that follow. Its writing
    /// belongs to the register: it lands though the location is left or the game closed meanwhile, and `onWritten`, if
    /// given, is called once its files are on the disk, even if this service has gone by then.
    Task<> SaveToSaveFile(std::string fileName, std::shared_ptr<LaterCapture> preview, bool isAutoSave,
                          std::function<void()> onWritten = {});
    /// Saves the tracked objects at and below the roots as a construction, and fails in the same way.
    Task<> SaveToCustomConstructions(std::shared_ptr<ModMeta> modMeta, std::vector<Ref<Component>> roots);

private:
    Task<> Save(std::string fileName, TexturePtr previewTexture, std::shared_ptr<LaterCapture> laterPreview,
                bool isAutoSave, std::function<void()> onWritten);
    Task<> Load(std::shared_ptr<SaveMeta> saveMeta, std::shared_ptr<SaveFile<SaveData>> file, bool applyFullSave);
    LocationParamsData CaptureLocationParams() const;
    void ApplyLocationParams(const LocationParamsData& params);

    Ref<LocationOnSceneBuilderService> _locationOnSceneBuilder;
    ObjectTracker& _objectTracker;
    ObjectsSpawner& _objectsSpawner;
    ObjectDestructionService& _objectDestructionService;
    SaveRegister& _saveRegister;
    ModSaveRegister& _modSaveRegister;
    Ref<CameraMovement> _cameraMovement;
    Ref<CameraZoom> _cameraZoom;
    Ref<EnvironmentLocationLightService> _locationLightService;
    Wind* _wind = nullptr;
    Rain* _rain = nullptr;
    Snow* _snow = nullptr;
};

}  // namespace plonx
