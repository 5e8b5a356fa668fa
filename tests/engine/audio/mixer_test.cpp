/*
 * Feeds short hand-made sample lists to a Mixer and compares what Pull draws from it, sample by
 * sample where the sum is exact and by bounds where voices fade or are turned down.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/synthesiser.h"

namespace engine {
namespace {

Mixer::Samples Share(std::vector<float> samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

std::vector<float> Pull(Mixer& mixer, std::size_t count) {
    // Filled with ones, so that a Mix which added to the buffer or left it alone would show.
    std::vector<float> output(count, 1.0f);
    mixer.Mix(output);
    return output;
}

TEST(Mixer, SumsVoicesLoopsThemAndKeepsTheirPlaceWhilePaused) {
    Mixer mixer;
    mixer.Start(Share({0.5f, 0.5f}), 0.5f, false);
    mixer.Start(Share({0.125f, 0.25f, 0.5f}), 1, true);
    // 0.5 * 0.5 + 0.125 * 1 = 0.375.
    EXPECT_EQ(Pull(mixer, 1), std::vector({0.375f}));

    mixer.SetPaused(true);
    EXPECT_EQ(Pull(mixer, 2), std::vector({0.0f, 0.0f}));
    mixer.SetPaused(false);
    // Both voices go on from their second sample: 0.25 + 0.25, then the loop alone with 0.5, then
    // its start again with 0.125.
    EXPECT_EQ(Pull(mixer, 3), std::vector({0.5f, 0.5f, 0.125f}));
}

TEST(Mixer, FadesAStoppedVoiceOut) {
    Mixer mixer;
    mixer.Stop(mixer.Start(Share({0.5f}), 1, true));

    const auto output = Pull(mixer, SampleCount(0.02f));
    EXPECT_GT(output.front(), 0.45f);
    EXPECT_EQ(output.back(), 0);
}

TEST(Mixer, TurnsACrowdDownInsteadOfClippingIt) {
    Mixer mixer;
    const auto tone = Share(Synthesise(SoundRecipe::Parse("length 0.2\nlevel 1\nsine pitch=200")));
    for (int i = 0; i < 40; ++i) {
        mixer.Start(tone, 1, false);
    }
    // The first 0.05 s is dropped, and the 0.1 s measured next still lies within the 0.2 s tone.
    Pull(mixer, SampleCount(0.05f));

    const auto output = Pull(mixer, SampleCount(0.1f));
    // Plain clipping of forty tones in step would hold nearly half of all samples at the upper
    // ceiling; less than a fifth may be there.
    const auto flattened = std::ranges::count_if(output, [](float sample) { return sample > Mixer::Ceiling - 1e-4f; });
    EXPECT_FLOAT_EQ(std::ranges::max(output), Mixer::Ceiling);
    EXPECT_GE(std::ranges::min(output), -Mixer::Ceiling);
    EXPECT_LT(flattened, std::ssize(output) / 5);
}

}  // namespace
}  // namespace engine
