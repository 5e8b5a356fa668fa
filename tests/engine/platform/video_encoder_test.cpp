#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/video_encoder.h"
#include "harness/video_facts.h"

namespace engine {
namespace {

using namespace video_facts;

TEST(VideoFormat, EachKindPicksItsCodecAndContainer) {
    const struct {
        VideoEncoderKind Kind;
        std::string_view Codec;
        std::string_view Extension;
    } cases[] = {
        {VideoEncoderKind::DEFAULT, "libx264", ".mp4"}, {VideoEncoderKind::H264, "libx264", ".mp4"},
        {VideoEncoderKind::HEVC, "libx265", ".mp4"},    {VideoEncoderKind::VP8, "libvpx", ".webm"},
        {VideoEncoderKind::MPEG_4_SP, "mpeg4", ".mp4"}, {VideoEncoderKind::H263, "h263", ".3gp"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(FormatOf(item.Kind).Codec, item.Codec) << static_cast<int>(item.Kind);
        EXPECT_EQ(FormatOf(item.Kind).Extension, item.Extension) << static_cast<int>(item.Kind);
    }
}

TEST(RecordingBitRate, TakesTheProductInSixtyFourBits) {
    EXPECT_EQ(RecordingBitRate(1920, 1080, 30, 4, 0.15f), 37'324'800);
    // 7680 × 4320 × 60 × 4 is past 2^32: a 32-bit product would wrap to a small or negative rate.
    EXPECT_NEAR(static_cast<double>(RecordingBitRate(7680, 4320, 60, 4, 0.15f)), 1'194'393'600.0, 200.0);
}

class VideoEncoderTest : public testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("plonx-video-" + std::to_string(getpid()) + "-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    VideoEncoderSettings Settings(const std::string& name, VideoEncoderKind kind = VideoEncoderKind::H264) {
        return {.Path = _folder / name,
                .Width = 64,
                .Height = 48,
                .FramesPerSecond = 30,
                .BitRate = RecordingBitRate(64, 48, 30, 4, 0.15f),
                .Kind = kind,
                .WithAudio = true,
                .SoundSampleRate = 44100};
    }

    /// Hands over frames as the game would, each with the sound played while it showed, and waits for none.
    static void Play(VideoEncoder& encoder, int frames, bool withSound) {
        std::vector<std::uint8_t> picture(64 * 48 * 4);
        std::vector<float> sound(44100 / 30);
        for (int frame = 0; frame < frames; ++frame) {
            for (std::size_t i = 0; i < picture.size(); ++i) {
                picture[i] = static_cast<std::uint8_t>(i + static_cast<std::size_t>(frame) * 7);
            }
            encoder.AddFrame(picture, frame);
            if (withSound) {
                for (std::size_t i = 0; i < sound.size(); ++i) {
                    sound[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
                }
                encoder.AddSound(sound);
            }
            // A real frame takes a while; without a pause the queue's cap would drop frames.
            while (encoder.FramesWritten() + static_cast<std::int64_t>(VideoEncoder::QueueCap) <= frame + 1) {
                std::this_thread::yield();
            }
        }
    }

    std::filesystem::path _folder;
};

TEST_F(VideoEncoderTest, WritesEveryFrameWithTheSoundInStep) {
    for (const bool withSound : {true, false}) {
        const auto encoder = MakeVideoEncoder();
        const VideoEncoderSettings settings = Settings(withSound ? "sound.mp4" : "silent.mp4");
        ASSERT_TRUE(encoder->Start(settings));
        Play(*encoder, 45, withSound);
        ASSERT_TRUE(encoder->Finish());
        EXPECT_EQ(encoder->FramesDropped(), 0);
        EXPECT_GT(encoder->RealTimeFactor(), 0);

        const VideoFacts facts = ReadBack(settings.Path);
        EXPECT_EQ(facts.VideoCodec, "h264");
        EXPECT_EQ(facts.Width, 64);
        EXPECT_EQ(facts.Height, 48);
        EXPECT_DOUBLE_EQ(facts.FramesPerSecond, 30);
        EXPECT_EQ(facts.Frames, 45);
        EXPECT_NEAR(facts.VideoSeconds, 1.5, 1e-6);
        // Nothing played still gives a silent track as long as the picture.
        EXPECT_EQ(facts.AudioCodec, "aac");
        EXPECT_NEAR(facts.AudioSeconds, facts.VideoSeconds, 1.0 / 30);
    }
}

TEST_F(VideoEncoderTest, LeavesTheSoundOutWhenAskedTo) {
    const auto encoder = MakeVideoEncoder();
    VideoEncoderSettings settings = Settings("mute.webm", VideoEncoderKind::VP8);
    settings.WithAudio = false;
    ASSERT_TRUE(encoder->Start(settings));
    Play(*encoder, 10, true);
    ASSERT_TRUE(encoder->Finish());
    const VideoFacts facts = ReadBack(settings.Path);
    EXPECT_EQ(facts.VideoCodec, "vp8");
    EXPECT_EQ(facts.Frames, 10);
    EXPECT_EQ(facts.AudioCodec, "");
}

TEST_F(VideoEncoderTest, AFailedStartLeavesNoFile) {
    const auto encoder = MakeVideoEncoder();
    // No folder to write into.
    EXPECT_FALSE(encoder->Start(Settings("missing/a.mp4")));
    // The H.263 encoder takes only a few picture sizes, and 64 × 48 is none of them.
    EXPECT_FALSE(encoder->Start(Settings("small.3gp", VideoEncoderKind::H263)));
    EXPECT_FALSE(encoder->IsRunning());
    EXPECT_TRUE(std::filesystem::is_empty(_folder));
    // It starts again after a failure.
    ASSERT_TRUE(encoder->Start(Settings("after.mp4")));
    Play(*encoder, 3, false);
    EXPECT_TRUE(encoder->Finish());
}

}  // namespace
}  // namespace engine
