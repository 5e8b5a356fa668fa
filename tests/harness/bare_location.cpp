/*
 * Registers a nearly empty scene and puts a location for it at the head of the library, so that a
 * test can start the game without authored scenery. The scene gets the data libraries first and
 * the object services next, then a camera and a builder that builds nothing.
 */
#include "harness/bare_location.h"

#include "authored/catalogue/catalogue.h"
#include "authored/locations/location_library.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/app/installers/data_libraries_installer.h"
#include "game/app/installers/object_services_installer.h"
#include "game/app/scenes/location_builder.h"

namespace plonx {
namespace {

// Meets the builder interface with no work at all: each routine ends as soon as it runs.
class BareBuilder final : public Component, public ILocationBuilder {
    Routine BuildFromLocationDataRoutine(std::shared_ptr<LocationData>, ProgressSegment) override { co_return; }
    Routine ApplySave(std::shared_ptr<SaveMeta>, ISaveDataProvider*, bool) override { co_return; }
    void ApplyMod(std::shared_ptr<SaveData>) override {}
};

void BuildBareScene(Scene& scene) {
    DataLibrariesInstaller{Catalogue()}.Install(scene.Services());
    ObjectServicesInstaller{}.Install(scene.Services());
    scene.AddRoot("Camera").AddComponent<Camera>();
    scene.AddRoot("Builder").AddComponent<BareBuilder>();
}

}  // namespace

void AddBareLocation() {
    Scenes::Register(BareLocationName, BuildBareScene);
    const auto container = std::make_shared<LocationDataContainer>();
    container->Data = std::make_shared<LocationData>();
    container->Data->Name = container->Data->LocationId = container->Data->SceneName = BareLocationName;
    container->Data->IsLoadingByDefault = true;
    auto& containers = LocationLibrary()->DataContainers;
    // Goes in at the front, ahead of any other location that is also marked as loading by default.
    containers.insert(containers.begin(), container);
}

}  // namespace plonx
