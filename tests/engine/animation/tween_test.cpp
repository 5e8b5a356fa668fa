/*
 * Runs tweens on a single node and checks where it ends up and how often completion is reported.
 * Tweens do their work when frames run and not when they are created, which is why much here
 * depends on what happens between the call and the next frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/tween.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct TweenTest : testing::Test {
    Runtime Game;
    Node& Box = Scenes::Persistent().AddRoot("Box");
    int Completions = 0;
    std::function<void()> Count = [this] { ++Completions; };
};

TEST_F(TweenTest, ReadsItsStartLateAndRunsWhilePausedUnlessOnGameTime) {
    Time::SetScale(0);
    TweenLocalX(Box, 10, 1).SetEase(Ease::Linear);
    TweenLocalY(Box, 10, 1).OnGameTime();
    Box.SetPosition({4, 0});
    Game.RunFor(0.5f);
    // The start is read after the box was moved to 4, so halfway to 10 is 7.
    EXPECT_NEAR(Box.Position().x, 7, 1e-3f);
    EXPECT_NEAR(Box.Position().y, 0, 1e-3f);
}

// None of the three counted tweens may complete: the first is overruled on the same axis, the
// second is killed, and the third loses its node.
TEST_F(TweenTest, TheNewestWinsAndOnlyAnUnbrokenTweenCompletes) {
    TweenLocalX(Box, 10, 2).OnComplete(Count);
    TweenLocalX(Box, -5, 1);
    TweenLocalY(Box, 1, 1).OnComplete(Count).Kill();
    Node& doomed = Box.AddChild("Doomed");
    TweenScale(doomed, Vec3(2), 1).OnComplete(Count);
    doomed.Destroy();
    Game.RunFor(3);
    EXPECT_EQ(Box.Position(), Vec2(-5, 0));
    EXPECT_EQ(Completions, 0);

    TweenLocalY(Box, 3, 0).OnComplete(Count);
    // Even a tween of no length waits for the next frame to complete.
    EXPECT_EQ(Completions, 0);
    Game.RunFrame();
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Box.Position().y, 3);
}

TEST_F(TweenTest, OneThatIsOverruledInItsLastFrameDoesNotComplete) {
    // Lasts two frames, so the newer tween arrives just before the frame that would have finished
    // it.
    TweenLocalX(Box, 10, 2 * Runtime::DefaultFrameTime).OnComplete(Count);
    Game.RunFrame();
    TweenLocalX(Box, 0, 1);
    Game.RunFrame();
    EXPECT_EQ(Completions, 0);
    EXPECT_LT(Box.Position().x, 9);
}

TEST_F(TweenTest, ASequenceRunsItsPartsInTurnAndLoops) {
    Sequence(Box)
        .Append(TweenLocalX(Box, 2, 1))
        .Join(TweenLocalY(Box, 5, 0.5f))
        .AppendInterval(1)
        .Append(TweenLocalX(Box, 0, 1))
        .AppendCallback(Count)
        .SetLoops(2);
    // One round takes three seconds, and from 1 to 2 it rests at (2, 5). So 1.5 and 4.5 seconds
    // find the same place in both rounds, and by 6.5 both are over.
    Game.RunFor(1.5f);
    EXPECT_EQ(Box.Position(), Vec2(2, 5));
    Game.RunFor(3);
    EXPECT_EQ(Box.Position(), Vec2(2, 5));
    Game.RunFor(2);
    EXPECT_EQ(Box.Position(), Vec2(0, 5));
    EXPECT_EQ(Completions, 2);
}

TEST_F(TweenTest, AShakeSwingsWithinItsStrengthAndEndsAtRest) {
    float farthest = 0;
    Vec2 last;
    TweenShake(Box, {.Seconds = 1, .Strength = {2, 2}}, [&](Vec2 offset) {
        farthest = std::max({farthest, std::abs(offset.x), std::abs(offset.y)});
        last = offset;
    });
    // Runs a little longer than the shake, so the last offset given is the final one, which must
    // be exactly zero.
    Game.RunFor(1.1f);
    EXPECT_GT(farthest, 1);
    EXPECT_LE(farthest, 2.001f);
    EXPECT_EQ(last, Vec2());
}

}  // namespace
}  // namespace engine
