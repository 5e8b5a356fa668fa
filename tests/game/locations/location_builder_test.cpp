/*
 * Checks how a location is put together from its data: backdrop, ground, music, ornaments, camera,
 * weather and grid. ExpectLook compares the live scene with the view data of an id, both after a
 * location is opened and after views are swapped in place. Tests that start a build themselves
 * first replace the active scene with an empty one, then step frames or await the returned
 * routine. Stored preferences and log captures have to be in place before the build that they
 * concern.
 */
#include "authored/locations/location_library.h"
#include "authored/locations/scenery.h"
#include "authored/scenes/location_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/shape_renderer.h"
#include "engine/storage/preferences.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/environment/environment_location_decals.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/grid/location_grid.h"
#include "game/locations/parallax/parallax_controller.h"
#include "game/locations/parallax/parallax_layer.h"
#include "game/locations/weather/environment_conditions_builder.h"
#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/wind.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

class LocationBuilder : public LocationTest {
protected:
    static LocationOnSceneBuilderService& Builder() { return Service<LocationOnSceneBuilderService>(); }

    static std::vector<LineRenderer*> GridLines() {
        return Service<LocationGrid>().GetNode().GetComponentsInChildren<LineRenderer>();
    }

    static void ExpectLook(const std::string& id) {
        const SceneViewData& view = SceneView(id);
        const auto backgrounds = Scenes::FindComponents<ParallaxController>();
        ASSERT_EQ(backgrounds.size(), 1);
        EXPECT_TRUE(backgrounds[0]->GetNode().Name().starts_with(view.ParallaxData->Name));
        // Layers are counted over the whole scene, so one left behind by an earlier backdrop would
        // make the numbers differ.
        EXPECT_EQ(Scenes::FindComponents<ParallaxLayer>().size(), backgrounds[0]->ParallaxLayers.size());
        EXPECT_EQ(Find<EnvironmentLocationPart>().GetNode().RequireComponent<ShapeRenderer>().Profile,
                  view.EnvironmentViewData->SpriteShape);
        EXPECT_EQ(Service<AudioSource>().Clip(), view.AudioData->AudioClip);
        EXPECT_TRUE(Service<AudioSource>().IsPlaying());

        const auto& ornaments = Find<EnvironmentLocationDecals>().decalsSpawnParent->Children();
        ASSERT_EQ(ornaments.size(), 1);
        EXPECT_TRUE(ornaments[0]->Name().starts_with(view.ParallaxData->Name));
    }

    /// A location scene in which nothing has been built yet.
    void OpenEmptyScene() {
        Game.Await(Scenes::Unload(Scenes::Active()));
        Scenes::SetActive(Scenes::LoadNow(SandboxSceneName));
    }
};

TEST_F(LocationBuilder, EveryLocationOpensInItsOwnLookWithGroundUnderTheStartView) {
    for (const auto& container : LocationLibrary()->DataContainers) {
        const LocationData& location = *container->Data;
        SCOPED_TRACE(location.Name);
        Shortcuts.Open(location.LocationId);
        ExpectLook(location.LocationBackgroundData->ID);
        EXPECT_EQ(Builder().CurrentSceneViewData(), nullptr);
        EXPECT_EQ(Vec2(Service<CameraMovement>().CurrentPos()), location.CameraStartPosition);
        EXPECT_EQ(Service<CameraZoom>().CurrentZoom(), location.CameraStartZoom);
        EXPECT_FALSE(Service<Wind>().IsEnabled() || Service<Rain>().IsEnabled());
        EXPECT_EQ(Service<Snow>().IsEnabled(), location.LocationId == "snowy_peak");

        // In a location that opens paused the crate would hang at 0.6 however long the wait, so
        // the ground check is skipped there.
        if (Time::Scale() > 0) {
            const Node& crate = Spawn("crate", {-0.5f, 0.6f}).GetNode();
            Game.Wait(1);
            EXPECT_NEAR(crate.Position().y, 0.1875f, 0.01f);
        }
    }
}

TEST_F(LocationBuilder, BuildsOneStepInEachOfSixFramesEvenInAPause) {
    OpenEmptyScene();
    Time::SetScale(0);
    float progress = 0;
    const Routine build = Builder().BuildFromLocationDataRoutine(LocationLibrary()->DefaultStartLocation(),
                                                                 {.Progress = [&](float value) { progress = value; }});
    // Each condition has to be false before its frame and true after it, so two steps done in one
    // frame fail just as a late one does. A condition is asked only around its own frame, which is
    // why the second may demand a progress of exactly 0.9.
    const std::function<bool()> steps[] = {
        [] { return Scenes::FindComponent<ParallaxController>() != nullptr; },
        [&] { return progress == 0.9f && Scenes::Active().Services().TryResolve<LocationGrid>(); },
        [] { return Service<AudioSource>().IsPlaying(); },
        [] { return Service<CameraMovement>().CurrentPos().y > 0; },
        [&] { return build.HasSucceeded(); },
    };
    for (const auto& isDone : steps) {
        EXPECT_FALSE(isDone());
        Game.RunFrames(1);
        EXPECT_TRUE(isDone());
    }
}

TEST_F(LocationBuilder, ALocationWithoutAGridOrDecorationIsStillBuilt) {
    OpenEmptyScene();
    // The data is copied so that swapping the prefab leaves the shared library entry as it was.
    const auto bare = std::make_shared<LocationData>(*LocationLibrary()->DefaultStartLocation());
    bare->LocationEnvironmentPrefab = MakeTemplate("Bare", [](Node& root) {
        // The right side of the assignment runs first, so the decals component exists before the
        // environment that points to it. It is given no parent node for ornaments.
        root.AddComponent<LocationEnvironment>().EnvironmentLocationDecals =
            root.AddComponent<EnvironmentLocationDecals>();
    });
    const LogCapture log;
    Game.Await(Builder().BuildFromLocationDataRoutine(bare, {}));
    // A later change of view also has to get by without a grid to colour or a parent for
    // ornaments.
    Builder().SetSceneView("winter");
    EXPECT_EQ(log.Count("Grid not found on location Bare"), 1);
}

TEST_F(LocationBuilder, TheLaterOfTwoPresetWeathersHoldsAndASaveWithoutItsMetaLoadsNothing) {
    auto& conditions = Scenes::Active().AddRoot("Weather").AddComponent<PreloadedEnvironmentConditions>();
    // Rain stands on both sides of the wind: 0.6 has to replace 0.2 without the entry between them
    // being lost.
    conditions.Presets = {
        {PrecipitationType::Rain, 0.2f}, {PrecipitationType::Wind, 1}, {PrecipitationType::Rain, 0.6f}};
    Service<EnvironmentConditionsBuilder>().Build(conditions);
    EXPECT_TRUE(Service<Rain>().IsEnabled());
    EXPECT_EQ(Service<Rain>().IntensityMultiplier(), 0.6f);
    EXPECT_EQ(Service<Wind>().RelativeForce(), 1);
    EXPECT_FALSE(Service<Snow>().IsEnabled());

    Spawn("crate", {0, 1});
    // With neither a save nor its meta the routine still takes one frame to end, and the crate
    // spawned before must outlast it.
    const Routine applying = Builder().ApplySave(nullptr, nullptr, true);
    EXPECT_FALSE(applying.HasSucceeded());
    Game.RunFrames(1);
    EXPECT_TRUE(applying.HasSucceeded());
    EXPECT_EQ(GameShortcuts::Objects().size(), 1);
}

TEST_F(LocationBuilder, AViewReplacesTheWholeLookAndAnUnknownOneNothing) {
    // Gives the grid its lines, without which the colour check at the end would have nothing to
    // read.
    Service<LocationGrid>().ChangeStep(5);
    Builder().SetSceneView("coast");
    Builder().SetSceneView("city");
    Builder().SetSceneView("nowhere");
    Game.RunFrames(1);
    ExpectLook("city");
    EXPECT_EQ(GridLines().at(0)->StartColor, SceneView("city").ParallaxData->GridColor);
}

TEST_F(LocationBuilder, TheGridIsBuiltWithTheStoredSpacingAndKeepsItsColour) {
    EXPECT_TRUE(GridLines().empty());
    // Stored before the location opens, since the build takes the spacing from here. Step(), which
    // ChangeStep sets, still reads 0 afterwards although lines have been drawn.
    Preferences::SetFloat(LocationGrid::StepPreference, 10);
    Shortcuts.Open("meadow");
    auto& grid = Service<LocationGrid>();
    grid.ChangeColor(colors::Red);
    EXPECT_EQ(grid.Step(), 0);
    ASSERT_EQ(GridLines().size(), 2 * 16);
    // The end is drawn in by half the line width, so a stroke centred on it has its outer edge at
    // exactly 150.
    EXPECT_EQ(GridLines().back()->Points.back(), Vec2(150 - grid._lineWidth / 2, 150));

    // Both 0 and 1e-9 have to give no lines at all: filling 150 units at a spacing of 1e-9 would
    // take some 150 billion. The red set earlier must outlive these rebuilds.
    for (const auto [step, lines] : {std::pair(0.0f, 0), {1e-9f, 0}, {1.0f, 2 * 146}, {0.995f, 2 * 146}}) {
        Preferences::SetFloat(LocationGrid::StepPreference, step);
        grid.ChangeStep(step);
        Game.RunFrames(1);
        EXPECT_EQ(grid.Step(), step);
        EXPECT_EQ(GridLines().size(), lines) << step;
    }
    EXPECT_EQ(GridLines().at(0)->EndColor, colors::Red);
}

}  // namespace
}  // namespace plonx
