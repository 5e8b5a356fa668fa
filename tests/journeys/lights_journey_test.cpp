/*
 * Checks lamps and glow, and a candle's flame, by playing with them on screen. The first test has
 * no access to the lights themselves: it compares the brightness of captured pixels at fixed
 * points of the world, first by day, then in the dark, then with each light added. The second
 * reads the candle's own state before and after it is tipped over.
 */
#include "engine/render/rendering.h"
#include "game/content/lights/candle_light.h"
#include "harness/hud_test.h"
#include "support/settings_player.h"

namespace plonx {
namespace {

class LightsJourney : public HudTest {
protected:
    /// The sum of the colour bytes of the pixel that shows this point of the world.
    int BrightnessAt(Vec2 point) const {
        // Each call captures the screen anew, so a value belongs to the moment of the call. The
        // sum is an int from 0 to 765, so it does not wrap at 255.
        const Vec2 onScreen = Game.ToScreen(point);
        const Color32 pixel = Rendering::Get().CaptureScreen()->Pixel(RoundToInt(onScreen.x), RoundToInt(onScreen.y));
        return pixel.R + pixel.G + pixel.B;
    }
};

TEST_F(LightsJourney, InTheDarkALampAndAGlowLightWhatIsNearThem) {
    constexpr Vec2 ByTheLamp{0, -0.4f};
    constexpr Vec2 ByTheCrate{2.5f, -0.4f};
    const int daylight = BrightnessAt(ByTheCrate);
    SettingsPlayer settings(Game);
    settings.Open();
    settings.Choose("Graphics");
    settings.Slide("BrightnessSlider", 0);
    settings.Close();
    // Both dark values are taken before any light is placed. Each later check compares a point
    // with itself, so the colour of what is drawn there does not matter.
    const int darkByTheLamp = BrightnessAt(ByTheLamp);
    const int dark = BrightnessAt(ByTheCrate);
    EXPECT_LT(dark, daylight / 2);

    Hud.DragOut("Lantern", {ByTheLamp.x, 0.3f});
    // The open library covers the spot.
    Choose("Library");
    ObjectController& crate = Place("crate", ByTheCrate.x);
    EXPECT_GT(BrightnessAt(ByTheLamp), darkByTheLamp * 2);
    // Exact equality shows that the lantern, 2.5 units away, adds nothing here, so the rise
    // checked below has to come from the glow.
    EXPECT_EQ(BrightnessAt(ByTheCrate), dark);

    Hud.Select(crate);
    Hud.PressFunction("Glow");
    EXPECT_GT(BrightnessAt(ByTheCrate), dark * 3 / 2);
}

TEST_F(LightsJourney, ACandleThatIsKnockedOverGoesOut) {
    const ObjectController& candle = Hud.DragOut("Candle", {0, 0.2f});
    Game.Wait(1);
    EXPECT_TRUE(PartOf<CandleLight>(candle).IsActivated());

    // Hanging from its foot, it swings over.
    const Vec2 foot = Game.ToScreen(candle.GetNode().Position() + Vec2(0.02f, -0.08f));
    Game.Down(0, foot);
    Game.Slide(0, foot + Vec2(0, 200), 0.6f);
    // The y of the up vector is the cosine of the tilt, so below -0.1 means tipped about 96
    // degrees or more, past lying flat.
    Game.WaitUntil([&] { return candle.GetNode().Up().y < -0.1f; }, 3);
    EXPECT_FALSE(PartOf<CandleLight>(candle).IsActivated());
}

}  // namespace
}  // namespace plonx
