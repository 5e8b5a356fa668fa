/*
 * Records short made-up videos into a temporary folder, reads the files back and compares codec,
 * size, length and frame count with what was handed over. An encoder is used in one order: Start
 * with the settings, then AddFrame and AddSound, then Finish, after which the file can be read.
 * Encoding runs behind the caller, so most loops watch FramesWritten before they hand over more,
 * while one test leaves that out to have pictures dropped. The player tests move the clock by hand
 * with Advance, so no real time has to pass.
 */
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/platform/screen_recorder.h"
#include "engine/platform/video_encoder.h"
#include "engine/platform/video_player.h"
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
        // The kind is printed as its number, so that a failure tells which row of the table it
        // belongs to.
        EXPECT_EQ(FormatOf(item.Kind).Codec, item.Codec) << static_cast<int>(item.Kind);
        EXPECT_EQ(FormatOf(item.Kind).Extension, item.Extension) << static_cast<int>(item.Kind);
    }
}

TEST(RecordingBitRate, TakesTheProductInSixtyFourBits) {
    // 1920 × 1080 × 30 × 4 is 248,832,000, and 0.15 of that is 37,324,800. The larger case below
    // needs a tolerance: 0.15f lies about 6e-9 above 0.15, which makes 47 over a product of
    // 7,962,624,000, and floats near 1.2e9 are 128 apart.
    EXPECT_EQ(RecordingBitRate(1920, 1080, 30, 4, 0.15f), 37'324'800);
    // 7680 × 4320 × 60 × 4 is past 2^32: a 32-bit product would wrap to a small or negative rate.
    EXPECT_NEAR(static_cast<double>(RecordingBitRate(7680, 4320, 60, 4, 0.15f)), 1'194'393'600.0, 200.0);
}

// Gives each test a folder of its own, made before it and removed with all its files after it.
class VideoEncoderTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs that go on at the same time out of each
        // other's folders.
        _folder = std::filesystem::temp_directory_path() /
                  ("plonx-video-" + std::to_string(getpid()) + "-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier process with the same id may have left; a folder that does not
        // exist is no error here.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    VideoEncoderSettings Settings(const std::string& name, VideoEncoderKind kind = VideoEncoderKind::H264) {
        // The bit rate is worked out for 64 × 48. A test that changes Width and Height afterwards
        // keeps this rate unless it sets BitRate again too.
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
        // The picture is fixed at 64 × 48 with four bytes a pixel, so this helper fits only
        // settings that keep that size. The sound is 44100 / 30 = 1470 samples, exactly one
        // frame's worth, so 45 frames carry 1.5 s of it.
        std::vector<std::uint8_t> picture(64 * 48 * 4);
        std::vector<float> sound(44100 / 30);
        for (int frame = 0; frame < frames; ++frame) {
            for (std::size_t i = 0; i < picture.size(); ++i) {
                // The pattern moves on by 7 with each frame, so neighbouring pictures differ and
                // the encoder has something to encode. The cast wraps the sum at 256.
                picture[i] = static_cast<std::uint8_t>(i + static_cast<std::size_t>(frame) * 7);
            }
            encoder.AddFrame(picture, frame);
            if (withSound) {
                for (std::size_t i = 0; i < sound.size(); ++i) {
                    // A tone of about 421 Hz (0.06 × 44100 / 2π) at half of full scale. It begins
                    // again at phase zero with each frame.
                    sound[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
                }
                encoder.AddSound(sound);
            }
            // A real frame takes a while; without a pause the queue's cap would drop frames.
            while (encoder.FramesWritten() + static_cast<std::int64_t>(VideoEncoder::QueueCap) <= frame + 1) {
                // The wait ends once fewer than QueueCap of the pictures handed over are still
                // unwritten, so the next AddFrame finds room. It depends on FramesWritten rising
                // while no new picture comes in.
                std::this_thread::yield();
            }
        }
    }

    std::filesystem::path _folder;
};

TEST_F(VideoEncoderTest, WritesEveryFrameWithTheSoundInStep) {
    for (const bool withSound : {true, false}) {
        const auto encoder = MakeVideoEncoder();
        // WithAudio stays true in both rounds. The second only hands over no sound, which is not
        // the same as asking for none.
        const VideoEncoderSettings settings = Settings(withSound ? "sound.mp4" : "silent.mp4");
        ASSERT_TRUE(encoder->Start(settings));
        Play(*encoder, 45, withSound);
        ASSERT_TRUE(encoder->Finish());
        // Play waits for room in the queue, so a dropped picture here would mean that the cap is
        // applied too early.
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
        // AAC packs sound in blocks of 1024 samples, about 23 ms at 44100 Hz, so the two tracks
        // need not end together. One frame, about 33 ms, leaves room for that.
        EXPECT_NEAR(facts.AudioSeconds, facts.VideoSeconds, 1.0 / 30);
    }
}

TEST_F(VideoEncoderTest, LeavesTheSoundOutWhenAskedTo) {
    const auto encoder = MakeVideoEncoder();
    VideoEncoderSettings settings = Settings("mute.webm", VideoEncoderKind::VP8);
    settings.WithAudio = false;
    ASSERT_TRUE(encoder->Start(settings));
    // Sound is handed over on purpose: with WithAudio off, AddSound must be harmless and must not
    // bring a track into the file.
    Play(*encoder, 10, true);
    ASSERT_TRUE(encoder->Finish());
    const VideoFacts facts = ReadBack(settings.Path);
    EXPECT_EQ(facts.VideoCodec, "vp8");
    EXPECT_EQ(facts.Frames, 10);
    EXPECT_EQ(facts.AudioCodec, "");
}

TEST_F(VideoEncoderTest, PicturesPastTheCapAreDroppedAndCountedAndTheRestWritten) {
    // A game that hands over 1280 × 720 pictures far faster than they can be encoded.
    const auto encoder = MakeVideoEncoder();
    VideoEncoderSettings settings = Settings("behind.mp4");
    settings.Width = 1280;
    settings.Height = 720;
    settings.BitRate = RecordingBitRate(1280, 720, 30, 4, 0.15f);
    settings.WithAudio = false;
    ASSERT_TRUE(encoder->Start(settings));
    // The first factor is a size_t, so the whole product, 3,686,400 bytes, is taken in that type.
    const std::vector<std::uint8_t> picture(std::size_t{1280} * 720 * 4, 200);
    constexpr int Handed = 60;
    for (int frame = 0; frame < Handed; ++frame) {
        // Nothing waits for FramesWritten here, unlike in Play, so the queue reaches its cap.
        encoder->AddFrame(picture, frame);
    }
    // Read before Finish, so that the check below can show that Finish writes what is still queued
    // instead of dropping it.
    const std::int64_t dropped = encoder->FramesDropped();
    ASSERT_TRUE(encoder->Finish());
    EXPECT_GT(dropped, 0) << "the game did not wait for the encoder";
    EXPECT_EQ(encoder->FramesDropped(), dropped);
    // Each of the 60 pictures is either written or counted as dropped, and none is lost without a
    // count.
    EXPECT_EQ(encoder->FramesWritten() + dropped, Handed);
    EXPECT_EQ(ReadBack(settings.Path).Frames, encoder->FramesWritten());
}

TEST_F(VideoEncoderTest, AFailedStartLeavesNoFile) {
    const auto encoder = MakeVideoEncoder();
    // No folder to write into.
    EXPECT_FALSE(encoder->Start(Settings("missing/a.mp4")));
    // The H.263 encoder takes only a few picture sizes, and 64 × 48 is none of them.
    EXPECT_FALSE(encoder->Start(Settings("small.3gp", VideoEncoderKind::H263)));
    EXPECT_FALSE(encoder->IsRunning());
    // An empty folder shows two things: the refused H.263 file was not left behind, and Start did
    // not make the missing folder for itself.
    EXPECT_TRUE(std::filesystem::is_empty(_folder));
    // It starts again after a failure.
    ASSERT_TRUE(encoder->Start(Settings("after.mp4")));
    Play(*encoder, 3, false);
    EXPECT_TRUE(encoder->Finish());
}

TEST_F(VideoEncoderTest, AFileThatStopsGrowingPartWayIsAFailureAndIsRemoved) {
    // The process may write files of 16 KB at most: past that a write fails, as on a disk that has filled up.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, and the encoder gets to see it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    // Only the soft limit is lowered. The hard one stays as it was, so the process may raise the
    // soft limit again afterwards.
    limited.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto encoder = MakeVideoEncoder();
    const VideoEncoderSettings settings = Settings("filling.mp4");
    // The outcome is kept in variables until the limit is lifted: an ASSERT that failed in between
    // would return at once and leave the limit on for the tests that follow.
    const bool started = encoder->Start(settings);
    if (started) {
        // The settings ask for 64 × 48 × 30 × 4 × 0.15 = 55,296 bits a second. Ninety frames last
        // 3 s, which makes about 20 KB of picture alone, more than the 16 KB allowed.
        Play(*encoder, 90, true);
    }
    const bool finished = started && encoder->Finish();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(started) << "the header fits";
    EXPECT_FALSE(finished);
    EXPECT_FALSE(std::filesystem::exists(settings.Path)) << "no half-written file is left";
}

TEST_F(VideoEncoderTest, ThePlayerShowsEachPictureAtItsTimeAndHoldsItWhilePaused) {
    // Ten red frames, then ten blue ones.
    const VideoEncoderSettings settings = Settings("colours.mp4");
    {
        // The block ends the encoder's life before the player opens the file.
        const auto encoder = MakeVideoEncoder();
        ASSERT_TRUE(encoder->Start(settings));
        std::vector<std::uint8_t> picture(64 * 48 * 4);
        for (int frame = 0; frame < 20; ++frame) {
            const bool red = frame < 10;
            for (std::size_t i = 0; i < picture.size(); i += 4) {
                // The bytes of a pixel are red, green, blue and alpha, which isRed relies on when
                // it reads R and B.
                picture[i] = red ? 230 : 20;
                picture[i + 1] = 20;
                picture[i + 2] = red ? 20 : 230;
                picture[i + 3] = 255;
            }
            encoder->AddFrame(picture, frame);
            while (encoder->FramesWritten() + static_cast<std::int64_t>(VideoEncoder::QueueCap) <= frame + 1) {
                std::this_thread::yield();
            }
        }
        ASSERT_TRUE(encoder->Finish());
    }
    const auto player = MakeVideoPlayer();
    ASSERT_TRUE(player->Open(settings.Path));
    EXPECT_FALSE(player->IsPlaying()) << "it opens paused, on the first picture";
    ASSERT_NE(player->Picture(), nullptr);
    EXPECT_EQ(player->Picture()->Width(), 64);
    EXPECT_EQ(player->Picture()->Height(), 48);
    EXPECT_NEAR(player->Duration(), 20.0 / 30, 1e-6);
    EXPECT_NEAR(player->SoundSeconds(), player->Duration(), 1.0 / 30) << "the silent track that the encoder pads";
    // The limits lie far from the 230 and 20 that were drawn, because the codec and its colour
    // conversion shift values a little. The pixel is the middle of the picture.
    const auto isRed = [&player] {
        const Color32 pixel = player->Picture()->Pixel(32, 24);
        return pixel.R > 180 && pixel.B < 70;
    };
    EXPECT_TRUE(isRed());
    // One second is more than the whole video of 20/30 s, so a player that moved while paused
    // could not go unnoticed.
    player->Advance(1);
    EXPECT_EQ(player->Position(), 0) << "nothing moves while paused";

    player->Play();
    // Nine steps reach 9/30 s, where the tenth picture, the last red one, is due. FramesShown is
    // then 10, because the picture shown on opening counts as the first.
    for (int step = 0; step < 9; ++step) {
        player->Advance(1.0 / 30);
    }
    EXPECT_TRUE(isRed());
    EXPECT_EQ(player->FramesShown(), 10);
    player->Advance(1.0 / 30);
    EXPECT_FALSE(isRed()) << "the eleventh picture is due at 10/30 s";
    player->Pause();
    // The revision stands for the picture's content. The 0.1 s that follow span three frames, so
    // running on would replace the picture.
    const std::uint32_t held = player->Picture()->Revision();
    player->Advance(0.1);
    EXPECT_EQ(player->Picture()->Revision(), held);

    player->Play();
    // A single step far past the end. Eleven pictures have been shown by now, and the count of 20
    // below means that the nine passed over in this step are counted as well.
    player->Advance(5);
    EXPECT_FALSE(player->IsPlaying()) << "it stops at the end";
    EXPECT_EQ(player->FramesShown(), 20);
    player->Play();
    EXPECT_TRUE(isRed()) << "and starts again from the first picture";
    player->Close();
    EXPECT_FALSE(player->IsOpen());
    EXPECT_EQ(player->Picture(), nullptr);
}

TEST_F(VideoEncoderTest, ThePlayerOpensNothingThatIsNoVideo) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the player opens the file.
    std::ofstream(_folder / "notes.mp4") << "not a video at all";
    const auto player = MakeVideoPlayer();
    for (const auto& path : {_folder / "notes.mp4", _folder / "missing.mp4"}) {
        EXPECT_FALSE(player->Open(path)) << path;
        EXPECT_FALSE(player->IsOpen());
        EXPECT_EQ(player->Picture(), nullptr);
        // Play on a player that has nothing open must do nothing. The same player then tries the
        // second path, so a failed Open must not get in the way of another.
        player->Play();
        EXPECT_FALSE(player->IsPlaying());
    }
}

TEST_F(VideoEncoderTest, EachKindWritesAVideoWithItsSoundThatReadsBack) {
    // The codecs are the names found in the finished file, "h264" for instance, not those of the
    // encoders such as "libx264". WebM takes Opus or Vorbis and no AAC, so the VP8 row expects
    // another sound codec than the rest.
    const struct {
        VideoEncoderKind Kind;
        const char* Name;
        int Width;
        int Height;
        std::string_view VideoCodec;
        std::string_view AudioCodec;
    } cases[] = {
        {VideoEncoderKind::DEFAULT, "default.mp4", 64, 48, "h264", "aac"},
        {VideoEncoderKind::HEVC, "hevc.mp4", 64, 48, "hevc", "aac"},
        {VideoEncoderKind::VP8, "vp8.webm", 64, 48, "vp8", "opus"},
        {VideoEncoderKind::MPEG_4_SP, "mpeg4.mp4", 64, 48, "mpeg4", "aac"},
        // The H.263 encoder takes only a few picture sizes.
        {VideoEncoderKind::H263, "h263.3gp", 176, 144, "h263", "aac"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.Name);
        VideoEncoderSettings settings = Settings(item.Name, item.Kind);
        settings.Width = item.Width;
        settings.Height = item.Height;
        const auto encoder = MakeVideoEncoder();
        ASSERT_TRUE(encoder->Start(settings));
        const std::vector<std::uint8_t> picture(static_cast<std::size_t>(item.Width) * item.Height * 4, 90);
        const std::vector<float> sound(44100 / 30, 0.25f);
        for (int frame = 0; frame < 15; ++frame) {
            encoder->AddFrame(picture, frame);
            encoder->AddSound(sound);
            // Stricter than the wait in Play: each picture must be counted as written before the
            // next is handed over, even if the codec would like to look ahead.
            while (encoder->FramesWritten() < frame + 1) {
                std::this_thread::yield();
            }
        }
        ASSERT_TRUE(encoder->Finish());
        const auto facts = video_facts::ReadBack(_folder / item.Name);
        EXPECT_EQ(facts.VideoCodec, item.VideoCodec);
        EXPECT_EQ(facts.AudioCodec, item.AudioCodec);
        EXPECT_EQ(facts.Width, item.Width);
        EXPECT_EQ(facts.Frames, 15);
        // Fifteen frames at 30 a second last 0.5 s. The tolerance is a little more than one frame,
        // 0.033 s.
        EXPECT_NEAR(facts.VideoSeconds, 0.5, 0.04);
    }
}

TEST_F(VideoEncoderTest, AWindowOfOddSizeIsRecorded) {
    // A window can be dragged to any size; its video must still be written.
    for (const auto [width, height] : {std::pair{65, 48}, std::pair{64, 49}, std::pair{1281, 721}}) {
        // All rounds write to the same name, so Start must also replace a video that is already
        // there.
        VideoEncoderSettings settings = Settings("odd.mp4");
        settings.Width = width;
        settings.Height = height;
        const auto encoder = MakeVideoEncoder();
        ASSERT_TRUE(encoder->Start(settings)) << width << "x" << height;
        // The picture keeps the window's own size, 65 × 48 × 4 = 12,480 bytes for the first. Any
        // fitting to a size that the codec takes is the encoder's work.
        const std::vector<std::uint8_t> picture(static_cast<std::size_t>(width) * height * 4, 128);
        for (int frame = 0; frame < 3; ++frame) {
            encoder->AddFrame(picture, frame);
            while (encoder->FramesWritten() < frame + 1) {
                std::this_thread::yield();
            }
        }
        ASSERT_TRUE(encoder->Finish());
        const auto facts = video_facts::ReadBack(_folder / "odd.mp4");
        EXPECT_EQ(facts.Frames, 3);
        // Video with halved colour planes needs even sides, so 65 may come out as 64 or 66.
        EXPECT_NEAR(facts.Width, width, 1);
        EXPECT_NEAR(facts.Height, height, 1);
    }
}

TEST_F(VideoEncoderTest, VideosGoToThePlayersVideosFolderFromTheUserDirectories) {
    // The desktop names the videos folder in its user directories file, not in the environment.
    const std::filesystem::path config = _folder / "config";
    std::filesystem::create_directories(config);
    // $HOME stands in the file as text, and VideosFolder has to put the variable's value in its
    // place. The desktop entry comes first, so taking the first line would give the wrong folder.
    std::ofstream(config / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_VIDEOS_DIR=\"$HOME/Clips\"\n";
    const char* home = std::getenv("HOME");
    // Copied into a string, because the setenv below may make the pointer from getenv invalid.
    const std::string savedHome = home != nullptr ? home : "";
    setenv("HOME", _folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // A value left in the environment could hide what the file says.
    unsetenv("XDG_VIDEOS_DIR");
    const std::filesystem::path folder = ScreenRecorder::VideosFolder();
    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(folder, _folder / "Clips");
}

}  // namespace
}  // namespace engine
