/*
 * Builds a location in steps spread over several frames, then lets saves, mods and scene views
 * change it. The environment is the centre: the grid is looked up inside it, and materials,
 * decals, conditions and presets all work on it, so it has to exist before any of them. The
 * background and the sound can be replaced on their own, which is how a scene view changes the
 * look without a rebuild. Saves and mods are handed to a loader from the scene's container.
 */
#include "game/locations/building/location_on_scene_builder_service.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/injection/container.h"
#include "game/locations/building/location_save_loader.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/locations/environment/environment_location_decals.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/grid/location_grid.h"
#include "game/locations/parallax/parallax_controller.h"
#include "game/locations/presets/location_presets_spawner.h"
#include "game/locations/weather/environment_conditions_builder.h"
#include "game/locations/weather/environment_weather_service.h"

namespace plonx {

void LocationOnSceneBuilderService::Construct(Container& container) {
    container.Fill(_container, _conditionsBuilder, _presetsSpawner, _weatherService);
    _audioSource = container.Resolve<AudioSource>();
    _cameraMovement = container.Resolve<CameraMovement>();
    _cameraZoom = container.Resolve<CameraZoom>();
}

Routine LocationOnSceneBuilderService::BuildFromLocationDataRoutine(std::shared_ptr<LocationData> locationData,
                                                                    ProgressSegment progressSegment) {
    constexpr float PercentWithEnvironment = 90;
    // Stored before the first wait, so IsScenarioLocation already answers for the new location
    // while it is being built.
    _currentLocationData = locationData;
    co_await NextFrame();

    CreateParallaxBackground(*locationData->LocationBackgroundData);
    co_await NextFrame();

    CreateEnvironment(*locationData);
    // Reports 90 percent once the environment stands. The steps after it report nothing more.
    progressSegment.ReportPercent(PercentWithEnvironment);
    // Needs the environment from the step before, and has to come before FinishBuild, which
    // colours the grid.
    BindGrid();
    co_await NextFrame();

    SetAudioClip(locationData->AudioData->AudioClip);
    UpdateMaterials(*locationData->EnvironmentViewData);
    co_await NextFrame();

    _cameraMovement->Setup(locationData->LocationSize, locationData->CameraStartPosition);
    co_await NextFrame();

    FinishBuild(*locationData);
}

// The last step of the build, run without a wait in between. It relies on the environment and, if
// there is one, the grid from the earlier steps.
void LocationOnSceneBuilderService::FinishBuild(const LocationData& locationData) {
    _weatherService->Initialize(locationData.WeatherData);
    _cameraZoom->ChangeCameraZoom(locationData.CameraStartZoom);
    // The conditions are optional and are looked for only on the environment's root node, not
    // below it.
    if (const auto* conditions = _environment->GetNode().GetComponent<PreloadedEnvironmentConditions>()) {
        _conditionsBuilder->Build(*conditions);
    }
    // Its objects come at once, so a save that is applied next clears them away and never adds to them.
    _presetsSpawner->SpawnPresets(_environment);
    UpdateGridColor(locationData.LocationBackgroundData->GridColor);
    SetDecals(locationData.EnvironmentViewData);
}

Routine LocationOnSceneBuilderService::ApplySave(std::shared_ptr<SaveMeta> saveMeta, ISaveDataProvider* saveDataContext,
                                                 bool applyFullSave) {
    // The wait comes before the check, so even a call with nothing to load takes a frame.
    co_await NextFrame();
    if (!saveMeta || !saveDataContext) {
        co_return;
    }
    try {
        // The loader is resolved at each call instead of being kept from Construct. The wait stays
        // inside the try block, so a failure in a later frame of the load is caught as well.
        co_await _container->Resolve<ILocationSaveLoader>().LoadFromSaveFile(saveMeta, saveDataContext, applyFullSave);
    } catch (const std::exception& error) {
        // A load that fails still opens the location.
        Log::Exception(error);
    }
}

// Unlike ApplySave this neither waits nor catches, so an exception from the loader reaches the
// caller.
void LocationOnSceneBuilderService::ApplyMod(std::shared_ptr<SaveData> saveData) {
    _container->Resolve<ILocationSaveLoader>().LoadModPreview(std::move(saveData));
}

// Call it only once the environment has been created, because a known id goes on to change its
// decals. The whole look is switched within the call, with no frame in between.
void LocationOnSceneBuilderService::SetSceneView(const std::string& viewDataId) {
    const auto& views = SceneViewDataLibrary->ListSceneViewData;
    // The projection reads the id through each shared pointer. The first view with a matching id
    // is taken.
    const auto found = std::ranges::find(views, viewDataId, &SceneViewData::Id);
    if (found == views.end()) {
        return;
    }
    _currentSceneViewData = *found;
    const SceneViewData& view = **found;

    CreateParallaxBackground(*view.ParallaxData);
    // Ground and sound are optional in a view, and what is missing stays as it was. The parallax
    // data is required, since it also carries the grid colour.
    if (view.EnvironmentViewData) {
        UpdateMaterials(*view.EnvironmentViewData);
    }
    if (view.AudioData) {
        SetAudioClip(view.AudioData->AudioClip);
    }
    UpdateGridColor(view.ParallaxData->GridColor);
    SetDecals(view.EnvironmentViewData);
}

bool LocationOnSceneBuilderService::IsScenarioLocation() const {
    // The cast of a null pointer gives null, so the answer is false before a location has been
    // set.
    return dynamic_cast<const ScenarioLocationData*>(_currentLocationData.get()) != nullptr;
}

void LocationOnSceneBuilderService::CreateParallaxBackground(const ParallaxData& parallaxData) {
    // Empty in the first build. Later, a scene view replaces the background, and the old one must
    // go or both would remain.
    if (_background) {
        _background->Delete();
    }
    _background =
        Instantiate(parallaxData.ParallaxControllerPrefab, *BackgroundParent).RequireComponent<ParallaxController>();
}

void LocationOnSceneBuilderService::CreateEnvironment(const LocationData& locationData) {
    _environment = Instantiate(locationData.LocationEnvironmentPrefab, *EnvironmentParent)
                       .RequireComponent<plonx::LocationEnvironment>();
    // Initialised as soon as it is made, before the grid is looked up in it and the materials are
    // set.
    _environment->Initialize(locationData);
}

void LocationOnSceneBuilderService::BindGrid() {
    // Inactive nodes are searched too, so a grid that is switched off at this point is still
    // found.
    _grid = _environment->GetNode().GetComponentInChildren<LocationGrid>(Inactive::Include);
    if (!_grid) {
        // A location without a grid is still built: nothing is bound in the container, and later
        // colour changes are skipped.
        Log::Error("Grid not found on location {0}", _environment->GetNode().Name());
        return;
    }
    // From here on, whatever resolves a LocationGrid from this container gets the one in the new
    // environment.
    _container->BindInstance(*_grid);
}

void LocationOnSceneBuilderService::UpdateMaterials(const EnvironmentViewData& environmentViewData) {
    // Every listed part gets the same sprite shape.
    for (const auto& part : _environment->EnvironmentLocationParts) {
        part->UpdateMaterials(environmentViewData.SpriteShape);
    }
}

void LocationOnSceneBuilderService::SetAudioClip(AudioClipPtr clip) {
    _audioSource->SetClip(std::move(clip));
    // Setting the clip is followed by an explicit start, both in the build and when a view brings
    // its own sound.
    _audioSource->Play();
}

void LocationOnSceneBuilderService::UpdateGridColor(Color color) {
    // Without a grid the colour is dropped and not kept for later.
    if (_grid) {
        _grid->ChangeColor(color);
    }
}

void LocationOnSceneBuilderService::SetDecals(const std::shared_ptr<EnvironmentViewData>& environmentViewData) {
    _environment->EnvironmentLocationDecals->ChangeActiveDecals(environmentViewData);
}

}  // namespace plonx
