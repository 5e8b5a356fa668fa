#include "engine/physics/body.h"
#include "engine/render/lights/light.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/weather/precipitation.h"
#include "game/objects/decals/decal.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

class LocationJourney : public LocationTest {
protected:
    void StainTheGround(float x) {
        Spawn("tomato", {x, 0.5f}).GetNode().RequireComponent<Body>().SetVelocity({0, -12});
        Game.Wait(0.3f);
    }

    static std::size_t StainCount() {
        return Find<LocationEnvironment>().GetNode().GetComponentsInChildren<Decal>().size();
    }
};

TEST_F(LocationJourney, LookLightWeatherStainsAndCameraComeBackWithASave) {
    Service<LocationOnSceneBuilderService>().SetSceneView("winter");
    Service<EnvironmentLocationLightService>().SetLightIntensity(1);
    Service<Snow>().Enable();
    StainTheGround(0);
    Game.TurnWheel(-3, EmptySpace);
    Game.Drag(EmptySpace, EmptySpace - Vec2(300, 50));
    const Vec3 position = Service<CameraMovement>().CurrentPos();
    const float zoom = Service<CameraZoom>().CurrentZoom();
    Shortcuts.Save("Mine");

    Game.Restart();
    Shortcuts.FinishStarting();
    Shortcuts.Load("Mine");
    EXPECT_EQ(Service<LocationOnSceneBuilderService>().CurrentSceneViewData()->Id, "winter");
    EXPECT_FLOAT_EQ(Light::Ambient().R, 1.4f);
    EXPECT_TRUE(Service<Snow>().IsEnabled());
    EXPECT_LT(Length(Service<CameraMovement>().CurrentPos() - position), 1e-3f);
    EXPECT_FLOAT_EQ(Service<CameraZoom>().CurrentZoom(), zoom);
    EXPECT_EQ(StainCount(), 1);

    StainTheGround(2);
    ASSERT_EQ(StainCount(), 2);
    Shortcuts.Load("Mine");
    EXPECT_EQ(StainCount(), 1);
}

TEST_F(LocationJourney, ASaveOfALocationWithAPresetReopensWithTheSameObjects) {
    Shortcuts.Open("night_yard");
    const std::size_t count = GameShortcuts::Objects().size();
    Shortcuts.Save("Mine");
    Shortcuts.Load("Mine");
    Game.RunFrames(5);
    EXPECT_EQ(GameShortcuts::Objects().size(), count);
}

}  // namespace
}  // namespace plonx
