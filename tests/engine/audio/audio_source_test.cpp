/*
 * Checks an AudioSource inside a running engine, with a mixer that the tests pull by hand in place
 * of a device. The fixture puts a source with a half-second clip into the persistent scene. Tests
 * that listen hand the mixer to Audio first and then draw samples through IsHeard. The last test
 * stands apart and loads the shipped recipes.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() { source.SetClip(std::make_shared<AudioClip>(SoundRecipe::Parse("length 0.5\nsine"))); }

    // Judges only the last 500 of 1000 samples, so a voice that fades out within the first 500
    // counts as silent. Each call moves the mixer on.
    bool IsHeard() {
        std::vector<float> output(1000);
        mixer.Mix(output);
        return std::ranges::any_of(output.begin() + 500, output.end(), [](float sample) { return sample != 0; });
    }

    // Declared first and so destroyed last: the mixer outlives the runtime whose audio may still
    // point to it.
    Mixer mixer;
    Runtime runtime;
    AudioSource& source = Scenes::Persistent().AddRoot("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForItsLengthInRealTimeWithoutADevice) {
    Time::SetScale(0);
    source.Play();
    runtime.RunFor(0.4f);
    Audio::SetPaused(true);
    runtime.RunFor(1);
    Audio::SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    // 0.4 s and 0.15 s make 0.55 s, past the clip's 0.5 s. The paused second does not count, and
    // the time scale of 0 holds nothing back.
    runtime.RunFor(0.15f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopIsHeardUnlessMutedUntilItsNodeGoes) {
    Audio::SetOutput(&mixer);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(IsHeard());
    source.SetMuted(true);
    runtime.RunFor(1);
    EXPECT_FALSE(IsHeard());
    EXPECT_TRUE(source.IsPlaying());
    source.SetMuted(false);
    EXPECT_TRUE(IsHeard());

    source.GetNode().Destroy();
    runtime.RunFrame();
    EXPECT_FALSE(IsHeard());
}

TEST_F(AudioSourceTest, EffectPlayedDuringAPauseIsNotHeardAfterIt) {
    Audio::SetOutput(&mixer);
    Audio::SetPaused(true);
    source.Play();
    Audio::SetPaused(false);
    EXPECT_FALSE(IsHeard());
}

TEST(AudioClip, EveryShippedRecipeLoads) {
    const std::filesystem::path folder = AssetPath("sounds");
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() == ".sound") {
            // Load takes a name relative to the folder and without extension: "a/b.sound" becomes
            // "a/b".
            EXPECT_NO_THROW(AudioClip::Load(file.path().lexically_relative(folder).replace_extension())) << file;
            ++count;
        }
    }
    // An empty folder would otherwise pass unnoticed.
    EXPECT_GT(count, 0);
    EXPECT_THROW(AudioClip::Load("no/such"), std::runtime_error);
}

}  // namespace
}  // namespace engine
