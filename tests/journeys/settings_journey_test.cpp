/*
 * Checks that the settings take effect at once, are stored and come back after a restart, and that
 * leaving through the save panel ends in the right scene. The tests press the same buttons and
 * sliders as a player, then compare the stored preferences with the live canvas, light, grid and
 * audio. A second Launch() or Play() within a test serves as the restart, with the preferences as
 * the state carried over. The save and exit tests also follow an exit that is called off, which
 * must not affect a later save.
 */
#include "engine/audio/audio.h"
#include "engine/render/lights/light.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_dropdown.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/settings/coloring_ui.h"
#include "game/hud/settings/settings.h"
#include "game/hud/settings/u_control_scheme.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/grid/location_grid.h"
#include "game/saves/panels/save_panel.h"
#include "harness/game_journey.h"

namespace plonx {

namespace {

class SettingsJourney : public GameJourney {
protected:
    // Can be called again in the middle of a test to start the game anew and return to a location.
    void Play() {
        Launch();
        EnterLocation();
    }

    /// Drags a slider's handle past one of its ends.
    void PushSlider(std::string_view name, float direction) {
        // The finger ends one pixel from the screen's edge at the handle's own height, so the
        // slider is pushed to its end whatever its width or current value.
        const Vec2 handle = Find<UiSlider>(name).Handle->WorldCenter();
        _player.Drag(handle, {direction < 0 ? 1 : _player.Options().Width - 1, handle.y});
    }

    // Sets the text directly and confirms with Enter, so the save panel must already exist. The
    // wait gives the panel a second to react.
    void SubmitName(std::string name) {
        Find<SavePanel>().nameField->SetText(std::move(name));
        _player.PressKey(Key::Enter);
        _player.Wait(1);
    }

    static float InterfaceScale() { return Find<Canvas>("Windows").ScaleFactor(); }
    static std::size_t GridLines() {
        return Find<LocationGrid>().GetNode().GetComponentsInChildren<LineRenderer>().size();
    }
};

TEST_F(SettingsJourney, TheFirstStartSuitsTheInterfaceToTheScreen) {
    struct Case {
        int Width;
        float Stored;
    };
    // The expected scale is 1 plus 0.35 times the stored value: -0.667 gives about 0.767, -0.25
    // gives 0.9125, and 0 leaves it at 1.
    for (const Case screen : {Case{1440, -0.667f}, Case{1890, -0.25f}, Case{1920, 0}}) {
        _player.Options().Width = screen.Width;
        // Each round drops the stored value, or the second and third widths would start with the
        // choice made for the one before.
        _prepare = [] { Preferences::DeleteKey("ScaleFactor"); };
        Play();
        // The fallback of 1 matches none of the expected values, so a preference that was not
        // stored fails the check.
        EXPECT_NEAR(Preferences::GetFloat("ScaleFactor", 1), screen.Stored, 0.001f) << screen.Width;
        EXPECT_NEAR(InterfaceScale(), 1 + (0.35f * screen.Stored), 0.001f) << screen.Width;
    }
}

TEST_F(SettingsJourney, ChoicesApplyAtOnceAndAgainAfterARestartWithoutOpeningTheSettings) {
    Play();
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Preferences::GetInt("ControlScheme", -1), 0);
    EXPECT_EQ(GridLines(), 0);
    OpenSettings();
    Choose("Controls");
    Choose("ThreeFingers");
    Find<UiToggle>("AutoInject").SetOn(true);
    Choose("Sound");
    Choose("SoundOff");
    Choose("Graphics");
    Choose("GridDropdown");
    Choose("1");
    PushSlider("BrightnessSlider", 1);
    PushSlider("InterfaceSizeSlider", -1);
    EXPECT_EQ(Preferences::GetInt("ControlScheme"), 1);
    EXPECT_FLOAT_EQ(Find<GlobalLight>().Intensity, 1.4f);

    // Run once right after the choices and once after the restart, so both moments are held to the
    // same values. The slider's lower end gives 1 - 0.35 = 0.65, and the grid counts 2 * 146 = 292
    // line renderers.
    const auto expectChoices = [] {
        EXPECT_FLOAT_EQ(InterfaceScale(), 0.65f);
        EXPECT_EQ(UControlScheme::CurrentRagdollWeaponInput(), RagdollWeaponInput::ThreeFingers);
        EXPECT_TRUE(UControlScheme::SyringsAutoInject());
        EXPECT_TRUE(Audio::IsPaused());
        EXPECT_EQ(GridLines(), 2 * 146);
    };
    expectChoices();
    // Launch() is used alone instead of Play(), to read the scale in the main menu before a
    // location is entered.
    Launch();
    EXPECT_FLOAT_EQ(InterfaceScale(), 0.65f) << "In the main menu";
    EnterLocation();
    expectChoices();

    OpenSettings();
    Choose("Graphics");
    Choose("GridDropdown");
    Choose("Off");
    Choose("CloseButton");
    EXPECT_TRUE(_player.CanPress("Library"));
    // Switching the grid off disables it in the running location; after the restart below it has
    // no lines at all.
    EXPECT_FALSE(Find<LocationGrid>().IsEnabled());
    Play();
    EXPECT_EQ(GridLines(), 0);
}

TEST_F(SettingsJourney, TheInterfaceSizeKnobStaysUnderTheFingerAndItsReadingIsApplied) {
    Play();
    OpenSettings();
    Choose("Graphics");
    const UiSlider& slider = Find<UiSlider>("InterfaceSizeSlider");
    // The order moves the knob to the right and then back to the left, each time from where the
    // last drag left it.
    for (const float fraction : {0.3f, 0.8f, 0.05f}) {
        // Corners 0 and 2 are opposite, so their x values span the track. On a track from 100 to
        // 300, a fraction of 0.3 puts the finger at 160.
        const auto track = slider.Handle->GetNode().Parent()->RequireComponent<UiRect>().WorldCorners();
        const Vec2 handle = slider.Handle->WorldCenter();
        const Vec2 finger{glm::mix(track[0].x, track[2].x, fraction), handle.y};
        _player.Down(0, handle);
        _player.Slide(0, finger, 0.3f);
        _player.Wait(0.1f);
        // Measured while the finger is still down; the value, its reading and the scale are
        // checked after release.
        EXPECT_NEAR(slider.Handle->WorldCenter().x, finger.x, 2) << fraction;
        _player.Up(0);
        _player.Wait(0.1f);
        EXPECT_NEAR(slider.NormalizedValue(), fraction, 0.01f) << fraction;
        // The reading is the value cut to a whole number, not rounded, while the scale uses the
        // full value. At 0.3 of the maximum the scale is 1 + 0.35 * (0.3 - 1) = 0.755.
        EXPECT_EQ(Find<Settings>().ScaleValue->Text(), std::to_string(static_cast<int>(slider.Value()))) << fraction;
        EXPECT_FLOAT_EQ(InterfaceScale(), 1 + (0.35f * ((slider.Value() / slider.Max()) - 1))) << fraction;
    }
}

TEST_F(SettingsJourney, TheLightOptionsShowWhatWasSetElsewhereAndChangeIt) {
    Play();
    auto& light = Find<EnvironmentLocationLightService>();
    const auto& options = Find<ColoringUI>();
    // Set through the service before the settings open, so the controls have to pick up values
    // they did not set.
    light.SetLightColor(options.ItemColor[2].color);
    light.SetLightIntensity(0.25f);

    OpenSettings();
    Choose("Graphics");
    EXPECT_EQ(options.Dropdown->Value(), 2);
    EXPECT_EQ(options.Image->Color, options.ItemColor[2].color);
    EXPECT_FLOAT_EQ(options.SliderIntencity->Value(), 0.25f);
    // A colour set while the options are open leaves the dropdown on its last entry.
    light.SetLightColor(colors::Green);
    EXPECT_EQ(options.Dropdown->Value(), 2);

    Choose("LightColorDropdown");
    EXPECT_EQ(Scenes::FindComponents<DropdownItem>().at(1)->Image->Color, options.ItemColor[1].color);
    Choose(options.ItemColor[1].name);
    EXPECT_EQ(light.LightColor(), options.ItemColor[1].color);
}

TEST_F(SettingsJourney, SaveAndExitLeadsToATileThatRestoresTheScene) {
    Play();
    _shortcuts.Spawn("Crate", {1, 1});
    OpenSettings();
    Choose("Main menu");
    EXPECT_TRUE(Shows("Quit to Main Menu ?"));
    Choose("Save & Exit");
    SubmitName("One crate");
    // The scene's name changes before loading is over, so FinishLoading() still has to follow.
    _player.WaitUntil([this] { return _player.SceneName() == "MainMenuScene"; });
    FinishLoading();

    Choose("PlayToggle");
    Choose("Saved scenes");
    Choose("One crate");
    FinishLoading();
    ASSERT_EQ(GameShortcuts::Objects().size(), 1);
    // Only x is compared, since the crate is free to fall after it is spawned.
    EXPECT_NEAR(GameShortcuts::Objects().front().Position.x, 1, 0.05f);
}

TEST_F(SettingsJourney, TheHudsOwnExitSavesUnderTheProposedName) {
    Play();
    Choose("Exit");
    EXPECT_TRUE(Shows("Quit to Main Menu ?"));
    Choose("Save & Exit");
    // Copied before the exit, because the name is needed again in the main menu. The pattern must
    // match in full: "Scene", a space and exactly twelve digits.
    const std::string name = Find<SavePanel>().nameField->Text();
    EXPECT_THAT(name, testing::MatchesRegex("Scene [0-9]{12}"));
    _player.PressKey(Key::Enter);
    _player.WaitUntil([this] { return _player.SceneName() == "MainMenuScene"; });
    FinishLoading();

    Choose("PlayToggle");
    Choose("Saved scenes");
    EXPECT_TRUE(_player.CanPress(name));
}

TEST_F(SettingsJourney, ASaveAfterADiscardedExitStaysInTheLocation) {
    Play();
    const std::string location = _player.SceneName();
    OpenSettings();
    Choose("Main menu");
    Choose("Save & Exit");
    // A tap near the corner dismisses the save panel and with it the pending exit.
    _player.Tap(Vec2(20, 20));
    _player.Wait(1);
    EXPECT_TRUE(_player.CanPress("Library"));
    EXPECT_FALSE(_player.CanPress("Graphics"));

    OpenSettings();
    Choose("SaveEntry");
    SubmitName("Staying");
    _player.WaitUntil([this] { return _player.CanPress("Library"); });
    // The HUD is back by now; the extra second gives a leftover exit time to show itself by
    // changing the scene.
    _player.Wait(1);
    EXPECT_EQ(_player.SceneName(), location);
}

TEST_F(SettingsJourney, ARefusedNameCallsOffTheExitAndLeavesNothingBehind) {
    Play();
    OpenSettings();
    Choose("Main menu");
    Choose("Save & Exit");
    // This name is refused, and the message has to be closed before another can be submitted. The
    // second save must then return to the settings instead of leaving.
    SubmitName("x");
    Choose("Close");
    SubmitName("Second try");
    _player.WaitUntil([this] { return _player.CanPress("SaveEntry"); });

    Choose("SaveEntry");
    // One tap must close the panel once and bring the HUD back.
    _player.Tap(Vec2(20, 20));
    _player.Wait(1);
    EXPECT_TRUE(_player.CanPress("Library")) << "The popup closed twice, which hides the HUD again";
}

}  // namespace

}  // namespace plonx
