/*
 * Drives the settings of a location through their sliders, switches and pickers, and checks what
 * reaches the wind, rain, snow, scenery and camera. Effects are read from the services and from
 * the scene, such as the force on the rain's particles, and not only from the controls. The last
 * tests save, change or restart the game, and load, to show that the look and the objects come
 * back without leftovers or doubles.
 */
#include "engine/physics/body.h"
#include "engine/render/lights/light.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/parallax/parallax_controller.h"
#include "game/locations/settings/parallax_button.h"
#include "game/locations/settings/scene_view_select_tab.h"
#include "game/locations/settings/weather_tab_settings.h"
#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/wind.h"
#include "game/objects/decals/decal.h"
#include "harness/location_test.h"
#include "support/settings_player.h"

namespace plonx {
namespace {

class LocationJourney : public LocationTest {
protected:
    // The tomato is thrown down at speed 12 from half a unit up, and the wait gives it time to
    // hit. Time has to be running, or no stain appears.
    void StainTheGround(float x) {
        Spawn("tomato", {x, 0.5f}).GetNode().RequireComponent<Body>().SetVelocity({0, -12});
        Game.Wait(0.3f);
    }

    // Counts every decal below the environment's node, whatever made it.
    static std::size_t StainCount() {
        return Find<LocationEnvironment>().GetNode().GetComponentsInChildren<Decal>().size();
    }

    // Takes the first particle system of the rain and needs the list to hold at least one.
    static ParticleSystem& Drops() { return *Find<RainVFX>().Elements.front(); }

    SettingsPlayer Settings{Game};
};

TEST_F(LocationJourney, TheWindTabBlowsCratesAlongAndTheRainWithThem) {
    const Node& crate = Spawn("crate", {0, 0.19f}).GetNode();
    Game.Wait(1.5f);
    Settings.Open();
    Game.Tap("WindSwitch");
    Settings.Slide("WindDirection", 123.9f);
    Settings.Slide("WindForce", 1);

    const auto& wind = Service<Wind>();
    // The fraction is dropped, not rounded: 123.9 gives 123, where rounding would give 124.
    EXPECT_EQ(wind.Angle(), 123);
    EXPECT_NEAR(wind.Force(), wind.Data().MaxForce, 1e-3f);
    Game.Wait(0.5f);
    // An angle of 123 degrees points up and to the left, with a cosine of about -0.54, so the
    // crate has to move towards negative x.
    EXPECT_LT(crate.Position().x, -0.1f);
    // The rain's influence is still 1 here, which makes the force on the drops a tenth of the
    // wind's. At the influence of 2 set below it becomes two tenths.
    EXPECT_LT(Distance(Drops().Force, DirectionOf(123) * 0.1f * wind.Force()), 1e-4f);

    Game.Tap("RainTab");
    Settings.Slide("RainWindInfluence", 2);
    EXPECT_NEAR(Length(Drops().Force), 0.2f * wind.Force(), 1e-3f);
    Game.Tap("WindTab");
    Game.Tap("WindSwitch");
    // Switching the wind off has to clear the force on the drops even though the influence stays
    // at 2.
    EXPECT_EQ(Length(Drops().Force), 0);
}

TEST_F(LocationJourney, TheTabsShowTheWeatherAsItIsEachTimeTheyOpen) {
    Settings.Open();
    Game.Tap("RainTab");
    EXPECT_EQ(SettingsPlayer::Slider("RainIntensity").Value(), 0.1f);
    EXPECT_EQ(SettingsPlayer::Slider("RainWindInfluence").Value(), 1);
    Game.Tap("RainSwitch");
    EXPECT_FALSE(Drops().Particles().empty());
    EXPECT_FALSE(Service<Snow>().IsEnabled());
    Settings.Slide("RainIntensity", 0.4f);
    EXPECT_NEAR(Service<Rain>().IntensityMultiplier(), 0.4f, 0.001f);

    Game.Tap("SnowTab");
    // The rain is changed through its service while the snow tab is open. The rain tab can show
    // 0.7 and an off switch only if it reads the service again when it opens.
    Service<Rain>().ChangeIntensity(0.7f);
    Service<Rain>().Disable();
    Game.Tap("RainTab");
    EXPECT_EQ(SettingsPlayer::Slider("RainIntensity").Value(), 0.7f);
    EXPECT_FALSE(Find<RainTabSettings>()._enabledToggle->IsOn());
    EXPECT_TRUE(Drops().Particles().empty());
}

TEST_F(LocationJourney, ThePickerMarksAndAppliesOnlyTheViewPickedLast) {
    Settings.Open();
    // Gathers every marked button, so a mark left on the view picked earlier would show up as a
    // second id.
    const auto selected = [] {
        std::vector<std::string> ids;
        for (const auto* button : Scenes::FindComponents<ParallaxButton>()) {
            if (button->IsSelected()) {
                ids.push_back(button->SceneViewData()->Id);
            }
        }
        return ids;
    };
    EXPECT_TRUE(selected().empty());
    Game.Tap("WinterView");
    Game.Tap("CityView");
    EXPECT_EQ(selected(), std::vector<std::string>{"city"});
    EXPECT_EQ(Service<LocationOnSceneBuilderService>().CurrentSceneViewData()->Id, "city");
}

TEST_F(LocationJourney, ThePickersOwnButtonsApplyTheViewAgainHideItAndLeave) {
    Settings.Open();
    auto& picker = Find<SceneViewSelectTab>();
    picker.OnButtonSaveClick();
    // The Ref turns false once its object is destroyed, and the frame run below leaves time for
    // that. With no view picked, the button has to leave the present scenery standing.
    const Ref meadow = Find<ParallaxController>();
    Game.RunFrames(1);
    EXPECT_TRUE(meadow);

    Game.Tap("CityView");
    const Ref city = Find<ParallaxController>();
    picker.OnButtonSaveClick();
    Game.RunFrames(1);
    EXPECT_FALSE(city);
    // Applying the city again replaces its scenery: the old controller is gone and exactly one
    // stands in its place.
    EXPECT_EQ(Scenes::FindComponents<ParallaxController>().size(), 1);
    EXPECT_EQ(Service<LocationOnSceneBuilderService>().CurrentSceneViewData()->Id, "city");

    picker.OnButtonBackClick();
    EXPECT_FALSE(picker._window->IsActiveSelf());
    picker.OnButtonExitClick();
    Game.WaitUntil([] { return Scenes::Active().Name() == CustomSceneManager::MainMenuName; }, 5);
}

TEST_F(LocationJourney, LookLightWeatherStainsAndCameraComeBackWithASave) {
    Settings.Open();
    for (const char* control : {"WinterView", "SnowTab", "SnowSwitch", "Graphics"}) {
        Settings.Choose(control);
    }
    Settings.Slide("BrightnessSlider", 1);
    Settings.Close();
    StainTheGround(0);
    Game.TurnWheel(-3, EmptySpace);
    Game.Drag(EmptySpace, EmptySpace - Vec2(300, 50));
    // Read after the zoom and the drag but before the save, so these are the values that the load
    // has to bring back.
    const Vec3 position = Service<CameraMovement>().CurrentPos();
    const float zoom = Service<CameraZoom>().CurrentZoom();
    Shortcuts.Save("Mine");

    // The restart comes between save and load so that the checks cannot pass on state left over in
    // the running game.
    Game.Restart();
    Shortcuts.FinishStarting();
    Shortcuts.Load("Mine");
    EXPECT_EQ(Service<LocationOnSceneBuilderService>().CurrentSceneViewData()->Id, "winter");
    EXPECT_FLOAT_EQ(Light::Ambient().R, 1.4f);
    EXPECT_TRUE(Service<Snow>().IsEnabled());
    EXPECT_LT(Length(Service<CameraMovement>().CurrentPos() - position), 1e-3f);
    EXPECT_FLOAT_EQ(Service<CameraZoom>().CurrentZoom(), zoom);
    EXPECT_EQ(StainCount(), 1);

    // The second stain is made after the save. Loading has to bring the count from 2 back to 1, so
    // it must remove what is there and not add the saved stain to it.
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
    // A few frames let late spawns happen. If the preset's objects came in beside the saved ones,
    // the count would be higher than before.
    Game.RunFrames(5);
    EXPECT_EQ(GameShortcuts::Objects().size(), count);
}

}  // namespace
}  // namespace plonx
