#pragma once

#include <memory>
#include <string>

#include "game/locations/building/location_builder.h"
#include "game/locations/data/location_data.h"

namespace engine {
class AudioSource;
}

namespace plonx {

class CameraMovement;
class CameraZoom;
class EnvironmentConditionsBuilder;
class EnvironmentWeatherService;
class LocationEnvironment;
class LocationGrid;
class LocationPresetsSpawner;
class ParallaxController;

/// Turns an empty location scene into the location that a `LocationData` describes, and changes its look later on.
/// It sits on a root node, where the scene manager looks for it.
class LocationOnSceneBuilderService final : public Component, public ILocationBuilder {
public:
    Ref<Node> BackgroundParent;
    Ref<Node> EnvironmentParent;
    std::shared_ptr<plonx::SceneViewDataLibrary> SceneViewDataLibrary;

    /// Takes six frames. From the third on, the scene's container has the `LocationGrid`.
    Routine BuildFromLocationDataRoutine(std::shared_ptr<LocationData> locationData,
                                         ProgressSegment progressSegment) override;
    Routine ApplySave(std::shared_ptr<SaveMeta> saveMeta, ISaveDataProvider* saveDataContext,
                      bool applyFullSave) override;
    void ApplyMod(std::shared_ptr<SaveData> saveData) override;
    /// Switches background, ground, sound, grid colour and decoration. An unknown id does nothing.
    void SetSceneView(const std::string& viewDataId);

    const std::shared_ptr<LocationData>& CurrentLocationData() const { return _currentLocationData; }
    /// Null while the location has its own look.
    const std::shared_ptr<SceneViewData>& CurrentSceneViewData() const { return _currentSceneViewData; }
    /// Null until it has been built.
    plonx::LocationEnvironment* LocationEnvironment() const { return _environment.Get(); }
    bool IsScenarioLocation() const;

private:
    void Construct(Container& container) override;

    void CreateParallaxBackground(const ParallaxData& parallaxData);
    void CreateEnvironment(const LocationData& locationData);
    void BindGrid();
    void FinishBuild(const LocationData& locationData);
    void UpdateMaterials(const EnvironmentViewData& environmentViewData);
    void SetAudioClip(AudioClipPtr clip);
    void UpdateGridColor(Color color);
    void SetDecals(const std::shared_ptr<EnvironmentViewData>& environmentViewData);

    Container* _container = nullptr;
    EnvironmentConditionsBuilder* _conditionsBuilder = nullptr;
    LocationPresetsSpawner* _presetsSpawner = nullptr;
    EnvironmentWeatherService* _weatherService = nullptr;
    Ref<AudioSource> _audioSource;
    Ref<CameraMovement> _cameraMovement;
    Ref<CameraZoom> _cameraZoom;

    std::shared_ptr<LocationData> _currentLocationData;
    std::shared_ptr<SceneViewData> _currentSceneViewData;
    Ref<plonx::LocationEnvironment> _environment;
    Ref<ParallaxController> _background;
    Ref<LocationGrid> _grid;
};

}  // namespace plonx
