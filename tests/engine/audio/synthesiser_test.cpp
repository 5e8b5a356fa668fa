/*
 * Renders recipes given as text and measures the samples instead of comparing them with stored
 * sound. Between cuts out a stretch by time, and Peak and Frequency reduce it to one number that a
 * test can bound.
 */
#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/audio/sound_recipe.h"
#include "engine/audio/synthesiser.h"

namespace engine {
namespace {

std::vector<float> Render(std::string_view recipe) {
    return Synthesise(SoundRecipe::Parse(recipe));
}

// The span only views the samples, so the vector must outlive it, and the stretch must lie within
// it.
std::span<const float> Between(const std::vector<float>& samples, float from, float to) {
    return std::span(samples).subspan(SampleCount(from), SampleCount(to) - SampleCount(from));
}

float Peak(std::span<const float> samples) {
    // The projection finds the sample furthest from zero but returns it with its sign, hence the
    // outer abs.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Counts the rises through zero, one per period of a tone: 220 rises in half a second give 440.
// For noise it is an average rate.
float Frequency(std::span<const float> samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    }
    return static_cast<float>(rises) * SampleRate / static_cast<float>(samples.size());
}

TEST(Synthesiser, PlaysNotesAtTheirPitchAndTime) {
    // At tempo 120 a beat lasts 0.5 s: A4 fills the first, the rest the second, and Bb5 the two
    // beats from 1 s to 2 s.
    const auto samples = Render("length 2\nlevel 0.5\ntempo 120\nsine\nnotes A4 - | Bb5:2");

    EXPECT_NEAR(Frequency(Between(samples, 0, 0.5f)), 440, 3);
    EXPECT_EQ(Peak(Between(samples, 0.55f, 0.95f)), 0);
    EXPECT_NEAR(Frequency(Between(samples, 1, 2)), 932, 3);
    EXPECT_FLOAT_EQ(Peak(samples), 0.5f);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Synthesiser, FiltersAndDecaysNoise) {
    const auto dull = Render("length 0.5\nnoise lowpass=300 decay=0.1");
    const auto bright = Render("length 0.5\nnoise highpass=6000");

    EXPECT_LT(Frequency(dull), 600);
    EXPECT_GT(Frequency(bright), 6000);
    EXPECT_LT(Peak(Between(dull, 0.4f, 0.5f)), 0.05f);
}

TEST(Synthesiser, LoopHasNoStepAndNoGapAtItsSeam) {
    // Neither pitch fits the length a whole number of times, and the second strike runs past the end.
    const auto samples = Render("length 1\nloop\nsine pitch=100.3\nsine pitch=77.7 at=0.9 for=0.3 attack=0.02");

    // A loop goes from the last sample straight to the first, so the two must nearly meet.
    EXPECT_NEAR(samples.back(), samples.front(), 0.02f);
    EXPECT_GT(Peak(Between(samples, 0, 0.05f)), 0.5f);
}

TEST(SoundRecipe, RefusesWhatItCannotRead) {
    // Among these are a missing length, notes with no sound before them, a note name outside A to
    // G and a note without its octave.
    for (const char* text : {"sine", "length 0", "length 999", "length 1\nflute", "length 1\nsine colour=3",
                             "length 1\nsine pitch=0>5", "length 1\nsine gain=nan", "length 1\nsine at=-1",
                             "length 1\nnotes C4", "length 1\nsine\nnotes H4", "length 1\nsine\nnotes C#"}) {
        EXPECT_THROW(SoundRecipe::Parse(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace engine
