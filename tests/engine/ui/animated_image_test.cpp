/*
 * Plays lists of sprites with delays on an image and, by running the engine frame by frame, checks
 * which one is shown and how the image is tinted. Play sets the first sprite at once; the rest
 * depends on the time that the run frames add up to.
 */
#include "engine/ui/graphics/animated_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "harness/ui_test.h"

namespace engine {
namespace {

class AnimatedImageTest : public UiTest {
protected:
    AnimatedImageTest()
        : Image(Root.AddChild("Player").AddComponent<UiImage>()),
          Player(Image.GetNode().AddComponent<AnimatedImage>()) {}

    static std::vector<AnimationFrame> Frames(std::initializer_list<float> delays) {
        std::vector<AnimationFrame> frames;
        for (const float delay : delays) {
            frames.push_back({Sprite::White(), delay});
        }
        return frames;
    }

    void Wait(float seconds) {
        // Runs whole frames, so the time that passes is rounded up to the next one.
        for (float t = 0; t < seconds; t += Runtime::DefaultFrameTime) {
            Run.RunFrame();
        }
    }

    // Declared before the player, whose initializer already uses it.
    UiImage& Image;
    AnimatedImage& Player;
};

TEST_F(AnimatedImageTest, EachFrameStaysForItsDelayAndTheLoopStartsAgainFadingInFromBlack) {
    auto frames = Frames({0.1f, 0.2f, 0.1f});
    frames[1].Sprite = Sprite::Disc();
    Player.Play(frames);
    EXPECT_EQ(Player.CurrentFrame(), 0);
    EXPECT_EQ(Image.Sprite, frames[0].Sprite);
    Run.RunFrame();
    EXPECT_LT(Image.Color.R, 0.2f);
    // Frame 0 to 0.1 s, frame 1 to 0.3 s, frame 2 to 0.4 s, and round again.
    Wait(0.042f);
    EXPECT_EQ(Player.CurrentFrame(), 0);
    Wait(0.1f);
    EXPECT_EQ(Player.CurrentFrame(), 1);
    EXPECT_EQ(Image.Sprite, frames[1].Sprite);
    Wait(0.1f);
    EXPECT_EQ(Player.CurrentFrame(), 1);
    Wait(0.1f);
    EXPECT_EQ(Player.CurrentFrame(), 2);
    EXPECT_EQ(Image.Color, (Color{1, 1, 1, 1}));
    Wait(0.1f);
    EXPECT_EQ(Player.CurrentFrame(), 0);

    // A second play starts the new animation from its start, alone.
    Wait(0.1f);
    ASSERT_EQ(Player.CurrentFrame(), 1);
    Player.Play(Frames({0.5f, 0.5f}));
    EXPECT_EQ(Player.CurrentFrame(), 0);
    // Long enough for the first animation to have moved on, had it still been running.
    Wait(0.3f);
    EXPECT_EQ(Player.CurrentFrame(), 0);
}

TEST_F(AnimatedImageTest, OneFrameJustStays) {
    Player.Play(Frames({0.1f}));
    Wait(0.5f);
    EXPECT_EQ(Player.CurrentFrame(), 0);
    EXPECT_EQ(Image.Color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace engine
