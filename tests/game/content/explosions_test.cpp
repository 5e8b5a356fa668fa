/*
 * Checks what ExplosionService does to nearby objects and how it spreads its work over frames. The
 * tests stop the time scale, spawn objects at known distances and request explosions. A small one
 * has full effect within the request, while a large one leaves part of its bodies, its camera
 * shake and the next request to later frames.
 */
#include "engine/render/camera.h"
#include "game/content/explosions/explosion_service.h"
#include "game/objects/health/damagable.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

struct ExplosionsTest : LocationTest {
    static void Explode(const ExplosionData& explosion) { Service<ExplosionService>().RequestExplosion(explosion); }

    static float DamageOf(const ObjectController& object) {
        const HealthModel& health = *PartOf<IDamagable>(object).RuntimeModel();
        return health.StartHp - health.CurrentHp;
    }
};

TEST_F(ExplosionsTest, PushAndDamageFallWithDistanceWhileHeatGrows) {
    // With time stopped the drums neither fall nor drift, so the distances stay exact.
    Time::SetScale(0);
    const ObjectController& centre = Spawn("oil_drum", {0, 5});
    const ObjectController& halfway = Spawn("oil_drum", {1, 5});
    const ObjectController& spared = Spawn("oil_drum", {-1, 5});
    const float temperature = PartOf<ObjectTemperatureController>(halfway).Temperature();
    const auto ignored = std::make_shared<std::vector<Ref<Node>>>(1, spared.GetNode());
    // The halfway drum is 1 from the centre, half of the radius. It gets 0.75 of the push and
    // damage, so 6 of 8 and 30 of 40, but 0.5 of the heat, 5 of 10. The push points away from the
    // centre, here along (1, 0), with the upward 3 added: (1, 3).
    Explode(
        {ignored, {0, 5, 0}, /*Radius*/ 2, /*Power*/ 8, /*TorquePower*/ 1, /*UpwardModifer*/ 3, /*MaxDamage*/ 40, 10});

    const Body& pushed = PartOf<Body>(halfway);
    EXPECT_LT(Distance(pushed.Velocity() * pushed.Mass(), Normalized({1, 3}) * 6.0f), 0.01f);
    EXPECT_LT(pushed.AngularVelocity(), 0);
    EXPECT_FLOAT_EQ(DamageOf(halfway), 30);
    EXPECT_FLOAT_EQ(PartOf<ObjectTemperatureController>(halfway).Temperature(), temperature + 5);
    // At the very centre there is no direction to push in, so the drum stays still but takes the
    // full damage.
    EXPECT_EQ(PartOf<Body>(centre).Velocity(), Vec2());
    EXPECT_FLOAT_EQ(DamageOf(centre), 40);
    EXPECT_EQ(DamageOf(spared), 0);

    // No radius is given here. The drum at the centre must take no further damage, and its
    // temperature must remain a finite number.
    Explode({.Position = {0, 5, 0}, .Power = 8, .MaxDamage = 40, .AdditionalTemperature = 1});
    EXPECT_FLOAT_EQ(DamageOf(centre), 40);
    EXPECT_TRUE(IsFinite(PartOf<ObjectTemperatureController>(centre).Temperature()));
}

TEST_F(ExplosionsTest, ALargeOneTakesTwentyBodiesInAFrameThenShakesTheCameraAndLetsTheNextGo) {
    Time::SetScale(0);
    std::vector<const ObjectController*> crates;
    // Fills a grid of five by five, from (0, 10) to (4, 14). The farthest corner is about 2.9 from
    // the blast at (2.1, 12), so all 25 crates lie within its radius of 5.
    for (int index = 0; index < 25; ++index) {
        crates.push_back(&Spawn("crate", Vec2(index % 5, 10 + index / 5)));
    }
    const auto hurt = [&] {
        return std::ranges::count_if(crates, [](const auto* crate) { return DamageOf(*crate) > 0; });
    };
    const Vec2 rest = Camera::Main()->GetNode().Position();

    // Stands far outside the first blast, so any damage to it comes from the second request.
    const ObjectController& next = Spawn("crate", {30, 10});
    Explode({.Position = {2.1f, 12, 0}, .Radius = 5, .Power = 10, .MaxDamage = 10});
    Explode({.Position = {30, 10, 0}, .Radius = 1, .Power = 10, .MaxDamage = 10});
    // Twenty crates are hit within the call. The other five, and the second explosion, need the
    // next frame, and the camera has not moved yet.
    EXPECT_EQ(hurt(), 20);
    EXPECT_EQ(DamageOf(next), 0);
    EXPECT_EQ(Camera::Main()->GetNode().Position(), rest);
    Game.RunFrames(1);
    EXPECT_EQ(hurt(), 25);
    EXPECT_GT(DamageOf(next), 0);
    Game.RunFrames(3);
    EXPECT_NE(Camera::Main()->GetNode().Position(), rest);
}

}  // namespace
}  // namespace plonx
