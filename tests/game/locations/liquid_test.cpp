/*
 * Plays falling and submerged objects against the liquid of two locations, the lagoon and the
 * volcano. Waves are read from the points of the drawn shape while the game runs, and splashes
 * from the pool's list of particle systems. Heights are compared with one rest height, so an
 * object floats if it settles near it and sinks if it ends far below.
 */
#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/shape_renderer.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/liquids/liquid_shape_controller.h"
#include "game/locations/liquids/liquid_spring.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

class Liquids : public LocationTest {
protected:
    static constexpr float Waterline = -0.12f;

    static LiquidShapeController& Pool() { return Find<LiquidShapeController>(); }

    /// How far the drawn waterline strays from its rest.
    static float TallestWave() {
        const ShapeRenderer& shape = *Pool()._shapeController;
        float tallest = 0;
        // Both end points are left out. Writing i + 1 < size instead of i < size - 1 keeps an
        // empty spline from wrapping the unsigned size round to a huge bound.
        for (std::size_t i = 1; i + 1 < shape.Spline.Points.size(); ++i) {
            const float height = shape.GetNode().TransformPoint(shape.Spline.Points[i].Position).y;
            tallest = std::max(tallest, std::abs(height - Waterline));
        }
        return tallest;
    }

    float TallestWaveDuring(float seconds) {
        float tallest = 0;
        // The surface is read once in 0.05 seconds, so 0.5 seconds gives about ten readings, of
        // which the highest is returned.
        for (float time = 0; time < seconds; time += 0.05f) {
            Game.Wait(0.05f);
            tallest = std::max(tallest, TallestWave());
        }
        return tallest;
    }
};

TEST_F(Liquids, ACrateSplashesAndFloatsAnAnvilSinksAndTheWavesSettle) {
    Shortcuts.Open("lagoon");
    const Node& crate = Spawn("crate", {4, 0.6f}).GetNode();
    const Node& anvil = Spawn("anvil", {7, 0.6f}).GetNode();
    EXPECT_GT(TallestWaveDuring(0.5f), 0.03f);
    EXPECT_GE(Pool()._splashParticles.front()->Bursts.front().Count, 5);

    Game.Wait(6);
    EXPECT_LT(TallestWave(), 0.02f);
    EXPECT_NEAR(crate.Position().y, Waterline, 0.1f);
    EXPECT_LT(anvil.Position().y, -2.4f);
}

TEST_F(Liquids, CharactersFloatWhileStoneAndGunsSink) {
    Shortcuts.Open("lagoon");
    // All three start below the waterline, so the ragdoll has to rise to pass, while the other two
    // must go down by at least one more unit.
    const ObjectController& human = Spawn("human_ragdoll", {5, -1});
    const Node& block = Spawn("concrete_block", {9, -1}).GetNode();
    const Node& rifle = Spawn("heavy_rifle", {11, -1}).GetNode();
    Game.Wait(7);
    EXPECT_GT(PartOf<Body>(human).Position().y, -0.45f);
    EXPECT_LT(block.Position().y, -2);
    EXPECT_LT(rifle.Position().y, -2);
}

TEST_F(Liquids, ASplashGrowsWithTheSpeedOfTheFall) {
    Shortcuts.Open("lagoon");
    struct Case {
        float SpeedY;
        int Droplets;
        float Gravity;
    };
    std::size_t turn = 0;
    for (const Case& impact : {Case{-3, 6, 8}, {-30, 60, 4}, {0, 5, 10}}) {
        // Splash is called three times in a turn, but the index moves on by one. The figures
        // therefore hold only if the calls with -0.3 and 2 take no particle system from the list.
        // Droplets come to two for each unit of speed, 3 giving 6 and 30 giving 60, with 5 at a
        // speed of 0.
        Pool().Splash({5, 0}, -0.3f);
        Pool().Splash({5, 0}, 2);
        Pool().Splash({5, 0}, impact.SpeedY);
        Game.RunFrames(1);
        const ParticleSystem& splash = *Pool()._splashParticles[turn++];
        EXPECT_EQ(splash.Particles().size(), impact.Droplets) << impact.SpeedY;
        EXPECT_FLOAT_EQ(splash.GravityModifier, impact.Gravity) << impact.SpeedY;
    }
}

TEST_F(Liquids, ACrateThatFallsInThrowsUpDropletsByItsSpeed) {
    Shortcuts.Open("lagoon");
    struct Case {
        float SpeedY;
        int Droplets;
        float Gravity;
    };
    float x = 3;
    for (const Case& impact : {Case{-3, 6, 8}, {-30, 60, 4}}) {
        // It falls at the same speed all the way, so that it meets the water at exactly that speed.
        auto& body = PartOf<Body>(Spawn("crate", {x += 2, 1}));
        body.SetGravityScale(0);
        body.SetDrag(0);
        body.SetVelocity({0, impact.SpeedY});
        Game.WaitUntil([&] { return body.Position().y < Waterline; }, 1);
        const auto& splashes = Pool()._splashParticles;
        // The crates fall at x = 5 and x = 7, so in the second turn the bound of 6.5 passes over
        // the splash that the first crate left near 5.
        const auto splashed = std::ranges::find_if(
            splashes, [&](const Ref<ParticleSystem>& splash) { return splash->GetNode().Position().x > x - 0.5f; });
        ASSERT_NE(splashed, splashes.end()) << impact.SpeedY;
        EXPECT_EQ((*splashed)->Bursts.front().Count, impact.Droplets) << impact.SpeedY;
        EXPECT_FLOAT_EQ((*splashed)->GravityModifier, impact.Gravity) << impact.SpeedY;
    }
}

TEST_F(Liquids, AFingerOnWaterPans) {
    Shortcuts.Open("lagoon");
    for (const float y : {Waterline, -0.7f}) {
        const float before = Service<CameraMovement>().CurrentPos().x;
        // Worked out anew in each pass, since the drag before it has moved the camera.
        const Vec2 water = Game.ToScreen({2.5f, y});
        Game.Drag(water, water - Vec2(50, 0));
        EXPECT_GT(Service<CameraMovement>().CurrentPos().x, before) << y;
    }
}

TEST_F(Liquids, LavaIsStirredByItsOwnBallsWithoutBoilingOverAndHeatsWhatFallsIn) {
    Shortcuts.Open("volcano");
    // Measured before the anvil is dropped, so its splash cannot add to these waves.
    const float tallest = TallestWaveDuring(5);
    EXPECT_GT(tallest, 0.01f);
    EXPECT_LT(tallest, 0.2f);

    const auto& heat = Spawn("anvil", {4, 0.2f}).GetNode().RequireComponent<ObjectTemperatureController>();
    Game.Wait(1.5f);
    EXPECT_GT(heat.Temperature(), 250);
}

}  // namespace
}  // namespace plonx
