/*
 * Turns plain level sheets into the data that describes a scenario level. MakeLibrary runs
 * MakeLevel over the sheets in order; MakeLevel joins a sheet's own values with the look that
 * SceneView finds for its Scenery, and wraps the result in a container. Entry stands apart from
 * that path and serves level builders that need a catalogue object by id.
 */
#include "authored/scenarios/level_kit.h"

#include "authored/catalogue/catalogue.h"
#include "authored/locations/scenery.h"
#include "authored/locations/terrain.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx::level_kit {

// Does not return null: an unknown id yields a new container with just the Id set, made afresh at
// every call, so two such results are different pointers.
std::shared_ptr<ObjectDataContainer> Entry(const std::string& id) {
    if (ObjectDataContainerPtr entry = Catalogue().GetDataContainerById(id)) {
        return entry;
    }
    auto named = std::make_shared<ObjectDataContainer>();
    named->Id = id;
    return named;
}

std::shared_ptr<ScenarioLocationDataContainer> MakeLevel(const Sheet& sheet) {
    const SceneViewData& view = SceneView(sheet.Scenery);
    auto data = std::make_shared<ScenarioLocationData>();
    data->Name = sheet.Name;
    data->ScenarioName = sheet.Name;
    data->LocationId = sheet.Id;
    data->SpriteImage = Sprite::Load("locations/meadow");
    // ParallaxData is dereferenced here, so a scenery must have it before a sheet can name it.
    data->BackgroundSprite = view.ParallaxData->ButtonView;
    data->SceneName = sheet.SceneName;
    data->LocationBackgroundData = view.ParallaxData;
    data->LocationEnvironmentPrefab = MakeTemplate(sheet.Name, sheet.Build);
    data->EnvironmentViewData = view.EnvironmentViewData;
    data->AudioData = view.AudioData;
    data->LocationSize = SandboxSize;
    data->CameraStartPosition = sheet.CameraStartPosition;
    data->CameraStartZoom = sheet.CameraStartZoom;
    auto container = std::make_shared<ScenarioLocationDataContainer>();
    container->ScenarioData = std::move(data);
    return container;
}

std::shared_ptr<ScenarioDataLibrary> MakeLibrary(ScenarioType type, const std::vector<Sheet>& sheets) {
    auto library = std::make_shared<ScenarioDataLibrary>();
    library->ScenarioType = type;
    library->SkipItPrizeForComplete = 15;
    for (const Sheet& sheet : sheets) {
        library->DataContainers.push_back(MakeLevel(sheet));
    }
    return library;
}

}  // namespace plonx::level_kit
