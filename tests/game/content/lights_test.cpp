/*
 * Lights candles and lamps, disturbs or reloads them, and reads whether they still burn; a glow's
 * outline is measured around its object as well. Lighting, going out and the glow's shape are
 * given steps or frames to settle before they are read. Both loops clear the scene after a case,
 * so that its objects do not disturb the next.
 */
#include "authored/catalogue/lights/lamps.h"
#include "game/content/lights/candle_light.h"
#include "game/content/lights/glow_light.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using LightsTest = ObjectWorld;

TEST_F(LightsTest, ALampThatWasSwitchedOffLoadsOffButACandleLightsItself) {
    for (const auto& [id, loadsLit] :
         {std::pair("desk_lamp", false), {"lantern", false}, {"torch", false}, {"candle", true}}) {
        const ObjectController& lamp = Spawn(id, {0, 0.25f});
        RunFor(2);
        EXPECT_TRUE(PartOf<Light>(lamp).IsEnabled()) << id;
        EXPECT_NEAR(lamp.GetNode().Rotation(), 0, 15) << id;
        // The candle is switched off here like the lamps, so a lit candle after loading is one
        // that lit itself again.
        PartOf<FlashLight>(lamp).ChangeActivatedState(false);

        const Ref<ObjectController> loaded = SaveAndLoad().at(0);
        RunFrames(2);
        EXPECT_EQ(PartOf<Light>(*loaded).IsEnabled(), loadsLit) << id;
        Destruction().DestroyAllObjects();
    }
}

TEST_F(LightsTest, ACandleGoesOutWhenItIsTippedThrownOrTouched) {
    const std::function<void(Node&)> mishaps[] = {
        [](Node& candle) { candle.SetRotation(95); },
        [](Node& candle) { candle.RequireComponent<Body>().SetVelocity({11, 0}); },
        [this](Node& candle) { SpawnBox(candle.Position() + Vec2(0, 0.65f)); },
    };
    for (const auto& mishap : mishaps) {
        const ObjectController& candle = Spawn("candle", {0, 5});
        RunSteps(2);
        EXPECT_TRUE(PartOf<CandleLight>(candle).IsActivated());
        mishap(candle.GetNode());
        RunSteps(2);
        EXPECT_FALSE(PartOf<CandleLight>(candle).IsActivated());
        Destruction().DestroyAllObjects();
        RunFrames();
    }

    const ObjectController& level = Spawn("candle", {0, 5});
    RunSteps(2);
    // Exactly 90 degrees still burns, while the 95 above puts it out, so the limit lies beyond
    // level.
    level.GetNode().SetRotation(90);
    RunSteps(2);
    EXPECT_TRUE(PartOf<CandleLight>(level).IsActivated());
}

TEST_F(LightsTest, ACandleLitUnderSomethingStaysOutAndSmokes) {
    SpawnBox({0, 5.65f});
    const ObjectController& candle = Spawn("candle", {0, 5});
    RunSteps(2);
    const auto& flame = PartOf<CandleLight>(candle);
    EXPECT_FALSE(flame.IsActivated());
    EXPECT_FALSE(PartOf<Light>(candle).IsEnabled());
    EXPECT_TRUE(flame._smokeParticleSystem->GetNode().IsActiveSelf());
    EXPECT_FALSE(flame._temperatureChanger->GetNode().IsActiveSelf());
}

TEST_F(LightsTest, AGlowReachesOneUnitBeyondItsObjectWhateverTheScaleAndFollowsItsParts) {
    const ObjectController& box = SpawnBox();
    box.GetNode().SetLocalScale({3, 1, 0});
    auto& glow = Spawner().InstantiatePrefab<GlowLight>(GlowLightPrefab(), &box.GetNode());
    glow.Initialize(nullptr, nullptr);
    glow.SetGlovColor({1.2f, -0.1f, 0.5f, 1});
    RunFrames();

    EXPECT_FALSE(glow.IsActive());
    // Channels are clamped and rounded: 1.2 becomes 255, -0.1 becomes 0, and 0.5 gives 127.5,
    // stored as 128.
    EXPECT_EQ(glow.RuntimeModel()->Color, (Color32{255, 0, 128, 255}));
    // Scales the local corner but adds no position, so the result is the corner's offset from the
    // box's origin in world units.
    const auto farCorner = [&glow] { return glow.GetNode().TransformVector(glow._glowLight->ShapePath.at(2)); };
    // Half of 3 plus 1 is 2.5 across, and half of 1 plus 1 is 1.5 up, so the margin isn't scaled
    // with the box.
    EXPECT_LT(Distance(farCorner(), {2.5f, 1.5f}), 0.01f);

    Node& added = SpawnBox(box.GetNode().Position() + Vec2(4, 0)).GetNode();
    added.SetParent(&box.GetNode());
    EXPECT_LT(Distance(farCorner(), {2.5f, 1.5f}), 0.01f);
    RunFrames();
    // The added box is centred 4 to the right: 4 plus its half width of 0.5 plus the margin of 1.
    EXPECT_NEAR(farCorner().x, 5.5f, 0.05f);
    added.SetParent(nullptr);
    RunFrames();
    EXPECT_LT(Distance(farCorner(), {2.5f, 1.5f}), 0.01f);

    box.GetNode().SetLocalScale({3, 3, 0});
    RunFrames(2);
    EXPECT_LT(Distance(farCorner(), {2.5f, 2.5f}), 0.01f) << "after a resize";
}

}  // namespace
}  // namespace plonx
