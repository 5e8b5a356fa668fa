/*
 * Runs particle systems for set spans of game time and compares them with results worked out by
 * hand. Most tests look at the list of live particles or at what the trigger event reports; one
 * takes a shot and checks pixels. The expected numbers follow from the settings at the top of each
 * test, so the two must change together.
 */
#include "engine/core/time.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/render/particles/particle_system.h"
#include "render_fixture.h"

namespace engine {
namespace {

using Particles = RenderTest;

TEST_F(Particles, RateAndBurstsFollowGameTimeAndEndWithTheCycle) {
    auto& system = AddNode().AddComponent<ParticleSystem>();
    system.Rate = 20;
    system.Bursts = {{5}, {7, 0.75f}};
    system.Lifetime = 2;
    system.SimulationSpeed = 2;
    system.Play();
    _runtime.RunFor(0.26f);
    // 0.26 seconds at double speed are 0.52 simulated ones: 10 particles by rate and 5 from the
    // first burst.
    EXPECT_EQ(system.Particles().size(), 15u);

    Time::SetScale(0);
    _runtime.RunFor(5);
    EXPECT_EQ(system.Particles().size(), 15u);

    Time::SetScale(1);
    _runtime.RunFor(0.5f);
    // 20 by rate with 5 and 7 from the bursts make 32. By now 1.52 simulated seconds have passed,
    // so the rate alone would have given 30 had emission not ended; the particles still alive keep
    // the system playing.
    EXPECT_NEAR(system.Particles().size(), 32, 1);
    EXPECT_TRUE(system.IsPlaying());
    _runtime.RunFor(1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, AreMovedSizedAndColouredOverTheirLife) {
    auto& system = AddNode({20, 50}).AddComponent<ParticleSystem>();
    system.Direction = system.Spread = 0;
    system.Speed = 40;
    system.Lifetime = 2;
    system.Force = {0, 40};
    system.Size = 10;
    system.SizeOverLife = {{0, 1}, {1, 3}};
    system.ColorOverLife = ColorGradient::Between(colors::Red, colors::Blue);
    system.Emit(1);
    _runtime.RunFor(1);
    Shoot();
    // After one second the centre is at x = 20 + 40 = 60 and y = 50 + 40 / 2 = 70. At half its
    // life the particle is 10 * 2 = 20 wide, so it ends at x = 70.
    EXPECT_TRUE(Shows(67, 70, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(72, 70, colors::Black));
}

TEST_F(Particles, OutliveTheirObjectAndThenRemoveThemselves) {
    Node& object = AddNode();
    const Ref<ParticleSystem> system = object.AddChild("Smoke").AddComponent<ParticleSystem>();
    system->Loop = true;
    system->Rate = 50;
    system->Play();
    _runtime.RunFor(0.5f);
    object.Destroy();
    // Has to be called before the next frame runs, while the system under the destroyed object can
    // still be reached.
    system->Outlive();
    _runtime.RunFor(0.5f);
    ASSERT_TRUE(system);
    EXPECT_FALSE(system->Particles().empty());
    _runtime.RunFor(0.6f);
    EXPECT_FALSE(system);
}

TEST_F(Particles, ReportEnteringATriggerOnce) {
    auto& pool = AddNode({0, -2}).AddComponent<BoxCollider>();
    auto& system = AddNode().AddComponent<ParticleSystem>();
    system.Speed = 0;
    system.GravityModifier = 1;
    system.Triggers = {pool};
    std::vector<Particle> entered;
    system.OnTriggerEntered.Subscribe(&pool, [&](std::span<const Particle> particles) {
        entered.insert(entered.end(), particles.begin(), particles.end());
    });
    system.Emit(3);
    _runtime.RunFor(0.9f);
    ASSERT_EQ(entered.size(), 3u);
    // The particles are reported at the top of the box, 1.5 below their start, where a fall from
    // rest has reached about 5.4 a second.
    EXPECT_NEAR(entered[0].Position.y, -1.5f, 0.06f);
    EXPECT_NEAR(entered[0].Velocity.y, -5.4f, 0.2f);
}

TEST_F(Particles, EndWhereTheyMeetASolidOfTheLayersTheyStopAt) {
    constexpr int GroundLayer = 3;
    for (const auto& [layer, isStopped] : {std::pair{GroundLayer, true}, std::pair{GroundLayer + 1, false}}) {
        Node& groundNode = AddNode({0, -2});
        groundNode.SetLayer(layer);
        auto& ground = groundNode.AddComponent<BoxCollider>();
        auto& system = AddNode().AddComponent<ParticleSystem>();
        system.Speed = 0;
        system.GravityModifier = 1;
        // Longer than the 0.9 seconds run below, so an empty system means that the particles were
        // stopped, not that they grew too old.
        system.Lifetime = 2;
        system.StopAt = MaskOf(GroundLayer);
        system.Emit(3);
        _runtime.RunFor(0.9f);
        EXPECT_EQ(system.Particles().empty(), isStopped) << layer;
        for (const Particle& particle : system.Particles()) {
            // Below the underside of the box, so the particles went through it.
            EXPECT_LT(particle.Position.y, -2.5f) << layer;
        }
        ground.GetNode().Destroy();
        system.GetNode().Destroy();
        _runtime.RunFrames(1);
    }
}

}  // namespace
}  // namespace engine
