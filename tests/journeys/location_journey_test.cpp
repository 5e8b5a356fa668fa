#include "engine/physics/body.h"
#include "engine/render/lights/light.h"
#include "game/app/common/the.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/weather/precipitation.h"
#include "game/objects/decals/decal.h"
#include "game/saves/registers/save_register.h"
#include "game/saves/service/save_service.h"
#include "authored/locations/location_library.h"
#include "harness/open_location.h"

namespace plonx {
namespace {

class LocationJourney : public OpenLocationTest {
protected:
    void Save() { player.Await(Service<SaveService>().SaveToSaveFile("Mine", nullptr, false)); }

    void Load() {
        auto& saves = Service<SaveRegister>();
        const auto meta = saves.MetaDataList().at(0);
        for (const auto& location : LocationLibrary()->DataContainers) {
            if (location->Data->LocationId == meta->LocationId) {
                player.Await(The::CustomSceneManager().LoadLocationScene(
                    {.LocationData = location->Data, .SaveMeta = meta, .SaveDataProvider = &saves, .ApplySaveMeta = true}));
            }
        }
        player.RunFrames(5);
    }

    void StainTheGround(float x) {
        game.Spawn("tomato", {x, 0.5f}).GetNode().RequireComponent<Body>().SetVelocity({0, -12});
        player.Wait(0.3f);
    }

    static std::size_t StainCount() { return Find<LocationEnvironment>().GetNode().GetComponentsInChildren<Decal>().size(); }
};

TEST_F(LocationJourney, LookLightWeatherStainsAndCameraComeBackWithASave) {
    game.Open("meadow");
    Service<LocationOnSceneBuilderService>().SetSceneView("winter");
    Service<EnvironmentLocationLightService>().SetLightIntensity(1);
    Service<Snow>().Enable();
    StainTheGround(0);
    player.TurnWheel(-3, EmptySpace);
    player.Drag(EmptySpace, EmptySpace - Vec2(300, 50));
    const Vec3 position = Service<CameraMovement>().CurrentPos();
    const float zoom = Service<CameraZoom>().CurrentZoom();
    Save();

    player.Restart();
    game.FinishStarting();
    Load();
    EXPECT_EQ(Service<LocationOnSceneBuilderService>().CurrentSceneViewData()->Id, "winter");
    EXPECT_FLOAT_EQ(Light::Ambient().R, 1.4f);
    EXPECT_TRUE(Service<Snow>().IsEnabled());
    EXPECT_LT(Length(Service<CameraMovement>().CurrentPos() - position), 1e-3f);
    EXPECT_FLOAT_EQ(Service<CameraZoom>().CurrentZoom(), zoom);
    EXPECT_EQ(StainCount(), 1);

    StainTheGround(2);
    ASSERT_EQ(StainCount(), 2);
    Load();
    EXPECT_EQ(StainCount(), 1);
}

TEST_F(LocationJourney, ASaveOfALocationWithAPresetReopensWithTheSameObjects) {
    game.Open("night_yard");
    const std::size_t count = GameShortcuts::Objects().size();
    Save();
    Load();
    EXPECT_EQ(GameShortcuts::Objects().size(), count);
}

}  // namespace
}  // namespace plonx
