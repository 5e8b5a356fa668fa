/*
 * Lists the looks of the world and turns each one into a scene view with its background, ground,
 * sound and grid colour. The Id ties a look together: it names the folder of its pictures and is
 * the key by which SceneView finds it. The list and the library are each built on first use and
 * then shared by every caller.
 */
#include "authored/locations/scenery.h"

#include <algorithm>

#include "authored/locations/background.h"
#include "authored/screens/kit/theme.h"
#include "engine/render/renderers/shape_renderer.h"

namespace plonx {

namespace {

constexpr float FillPixelsPerUnit = 200;
constexpr float TopsoilDepth = 0.3f;
constexpr float SteepestTopsoil = 50;
constexpr float InkWidth = 0.018f;

// The library and the terrain's decals go through this list in the same order. An entry that does
// not mention HasFlyers has none.
std::vector<Scenery> ListSceneries() {
    return {
        {.Id = "meadow",
         .Name = "Meadow",
         .Ambience = "ambient/meadow",
         .GridColor = theme::Ink.WithAlpha(0.3f),
         .SunPosition = {24, 14},
         .HasFlyers = true,
         .Ornaments = {{"tree", 9}, {"fence", 14}, {"bush", 5}, {"flowers", 1.7f}, {"tuft", 0.8f}}},
        {.Id = "coast",
         .Name = "Coast",
         .Ambience = "ambient/water",
         .GridColor = theme::Ink.WithAlpha(0.3f),
         .SunPosition = {-22, 15},
         .HasFlyers = true,
         .Ornaments = {{"palm", 5}, {"parasol", 13}, {"rocks", 7}, {"grass", 1.9f}, {"shell", 2.1f}}},
        {.Id = "embers",
         .Name = "Embers",
         .Ambience = "ambient/lava",
         .GridColor = theme::Paper.WithAlpha(0.35f),
         .SunPosition = {-26, 9},
         .Ornaments = {{"dead_tree", 7}, {"columns", 5}, {"crystals", 3.5f}, {"stones", 1.3f}}},
        {.Id = "winter",
         .Name = "Winter",
         .Ambience = "ambient/wind",
         .GridColor = theme::Ink.WithAlpha(0.3f),
         .SunPosition = {27, 11},
         .Ornaments = {{"fir", 4}, {"snowman", 17}, {"drift", 3}, {"twigs", 2.2f}}},
        {.Id = "city",
         .Name = "City",
         .Ambience = "ambient/night",
         .GridColor = theme::Paper.WithAlpha(0.3f),
         .SunPosition = {25, 15},
         .HasFlyers = true,
         .Ornaments = {{"hoarding", 8}, {"lamp", 6}, {"hydrant", 11}, {"weeds", 2}}},
        // The last day of the daily rewards opens it.
        {.Id = "area51",
         .Name = "Area 51",
         .Ambience = "ambient/wind",
         .GridColor = theme::Paper.WithAlpha(0.3f),
         .SunPosition = {22, 15},
         .Ornaments = {{"sign", 13}, {"cactus", 5}, {"rocks", 2.5f}}},
    };
}

// The topsoil is a patterned band with a slope limit, and the ink line is a thin edge that sets no
// such limit.
std::shared_ptr<const ShapeProfile> GroundProfile(const Scenery& scenery) {
    return std::make_shared<ShapeProfile>(ShapeProfile{
        .Fill = scenery.Art("ground", {.PixelsPerUnit = FillPixelsPerUnit, .Wrap = TextureWrap::Repeat}),
        .Edges = {{.Pattern = scenery.Art("topsoil"),
                   .Thickness = TopsoilDepth,
                   .Offset = -0.5f,
                   .MaxSlope = SteepestTopsoil},
                  {.Color = theme::Ink, .Thickness = InkWidth, .Offset = -0.4f}},
    });
}

// Pictures are looked up in the look's own folder through Art, whereas Ambience is a whole path,
// so two looks can share a sound, as winter and area51 do.
std::shared_ptr<SceneViewData> MakeSceneView(const Scenery& scenery) {
    const auto background = std::make_shared<ParallaxData>();
    background->Name = scenery.Name;
    background->ID = scenery.Id;
    background->ParallaxControllerPrefab = BackgroundTemplate(scenery);
    background->ButtonView = scenery.Art("view");
    background->GridColor = scenery.GridColor;

    return std::make_shared<SceneViewData>(SceneViewData{
        .Id = scenery.Id,
        .ParallaxData = background,
        .EnvironmentViewData = std::make_shared<EnvironmentViewData>(GroundProfile(scenery)),
        .AudioData = std::make_shared<AudioData>(AudioClip::Load(scenery.Ambience)),
    });
}

}  // namespace

// For the look "meadow" the name "topsoil" loads "scenery/meadow/topsoil". A new look therefore
// needs at least the pictures "ground", "topsoil" and "view" in its folder.
SpritePtr Scenery::Art(const std::string& name, const SpriteSettings& settings) const {
    return Sprite::Load(fmt::format("scenery/{}/{}", Id, name), settings);
}

const std::vector<Scenery>& Sceneries() {
    return Once([] { return ListSceneries(); });
}

std::shared_ptr<SceneViewDataLibrary> SceneViewLibrary() {
    return Once([] {
        const auto library = std::make_shared<SceneViewDataLibrary>();
        for (const Scenery& scenery : Sceneries()) {
            library->ListSceneViewData.push_back(MakeSceneView(scenery));
        }
        return library;
    });
}

const SceneViewData& SceneView(const std::string& id) {
    // The pointer returned here is a temporary, but the list outlives it because Once keeps the
    // library.
    const auto& views = SceneViewLibrary()->ListSceneViewData;
    // The elements are pointers, and the projection reads the Id through them.
    const auto view = std::ranges::find(views, id, &SceneViewData::Id);
    if (view == views.end()) {
        throw std::out_of_range(fmt::format("There is no scene view '{}'", id));
    }
    // The first star takes the pointer out of the iterator and the second takes the view out of
    // the pointer. The caller gets the shared view itself, not a copy.
    return **view;
}

}  // namespace plonx
