/*
 * Turns a table of sheets into the library of sandbox locations. LocationLibrary walks the table
 * in order, and MakeLocation fills one LocationData from each sheet. The sheet gives the texts,
 * the temperature and the ground, while the look that it names gives the background, the sounds
 * and the view data. All of them load the same scene and differ only in the data they bring to it.
 */
#include "authored/locations/location_library.h"

#include "authored/locations/environments.h"
#include "authored/locations/scenery.h"
#include "authored/locations/terrain.h"
#include "authored/scenes/location_scene.h"

namespace plonx {

namespace {

/// The character is a fifth of the screen's height, and the ground a quarter of the way up.
constexpr float StartZoom = 2.125f;
// The zoom is half the view's height, so the view runs from -1.0625 to 3.1875. The ground at
// height 0 is then 1.0625 up out of 4.25, which is a quarter.
constexpr Vec2 StartPosition{0, StartZoom / 2};

/// What sets one location apart. Its tile in the picker is `assets/art/locations/<Id>.svg`.
struct LocationSheet {
    /// Written into saves.
    std::string Id;
    std::string Name;
    std::string Description;
    /// The id of the look that it starts with.
    std::string Scenery;
    // Used when a sheet names no temperature, as the meadow does.
    float Temperature = 20;
    NodeTemplate::Builder Build;
    bool IsDefault = false;
};

// The order here is the order of the library's containers. One sheet alone is marked as the
// default.
std::vector<LocationSheet> ListLocations() {
    return {
        {.Id = "meadow",
         .Name = "Meadow",
         .Description = "Wide, flat and sunny, with room for anything.",
         .Scenery = "meadow",
         .Build = BuildMeadow,
         .IsDefault = true},
        {.Id = "lagoon",
         .Name = "Lagoon",
         .Description = "Warm sand and deep water. See what floats.",
         .Scenery = "coast",
         .Temperature = 28,
         .Build = BuildLagoon},
        {.Id = "volcano",
         .Name = "Volcano",
         .Description = "Black cliffs around a lake of lava. Mind the edge.",
         .Scenery = "embers",
         .Temperature = 55,
         .Build = BuildVolcano},
        {.Id = "snowy_peak",
         .Name = "Snowy Peak",
         .Description = "A long slope with a jump at its foot, in falling snow.",
         .Scenery = "winter",
         .Temperature = -15,
         .Build = BuildSnowyPeak},
        {.Id = "night_yard",
         .Name = "Night Yard",
         .Description = "A heavy weight, ready to swing. Start the clock to let it go.",
         .Scenery = "city",
         .Temperature = 12,
         .Build = BuildNightYard},
    };
}

std::shared_ptr<LocationData> MakeLocation(const LocationSheet& sheet) {
    // Several fields below are taken from this one look, so the picker's background always matches
    // the one in play.
    const SceneViewData& view = SceneView(sheet.Scenery);
    const auto location = std::make_shared<LocationData>();
    location->IsLoadingByDefault = sheet.IsDefault;
    location->Name = sheet.Name;
    location->LocationId = sheet.Id;
    location->SpriteImage = Sprite::Load("locations/" + sheet.Id);
    location->BackgroundSprite = view.ParallaxData->ButtonView;
    location->SceneName = SandboxSceneName;
    location->LocationBackgroundData = view.ParallaxData;
    location->LocationEnvironmentPrefab = MakeTemplate(sheet.Name, sheet.Build);
    location->EnvironmentViewData = view.EnvironmentViewData;
    location->AudioData = view.AudioData;
    location->LocationSize = SandboxSize;
    location->CameraStartPosition = StartPosition;
    location->CameraStartZoom = StartZoom;
    location->PresetDecription = sheet.Description;
    location->WeatherData.EnvironmentTemperature = sheet.Temperature;
    return location;
}

}  // namespace

std::shared_ptr<LocationDataLibrary> LocationLibrary() {
    return Once([] {
        const auto library = std::make_shared<LocationDataLibrary>();
        // The sheets live only until this loop ends, so MakeLocation has to copy what it needs
        // from them and keep no reference.
        for (const LocationSheet& sheet : ListLocations()) {
            library->DataContainers.push_back(std::make_shared<LocationDataContainer>(MakeLocation(sheet)));
        }
        return library;
    });
}

}  // namespace plonx
