/*
 * Checks that pixels read back from the graphics device are those of the frame that was shown, at
 * the device itself and through a screen recording. A read is asked for, the next Present shows
 * its frame, and the sink gets the pixels at the Present after that or at FinishFrameReads. The
 * recording tests hand ScreenRecorder their own encoders: one keeps a pixel of each picture, the
 * other wraps the real encoder and waits for it.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "engine/platform/screen_recorder.h"
#include "engine/render/gl/graphics_device.h"
#include "harness/video_facts.h"
#include "render_fixture.h"

namespace engine {
namespace {

// Takes the first four bytes as red, green, blue and alpha, so the span must hold at least one
// pixel. A caller picks another pixel by passing a subspan that starts on a multiple of four.
Color32 FirstPixel(std::span<const std::uint8_t> rgba) {
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

TEST(ShownFrames, AreHandedOverAFrameLaterAsTheyWereShown) {
    GraphicsDevice& device = GraphicsDevice::Current();
    const auto solid = [](const Color& color) {
        auto list = std::make_unique<DrawList>();
        list->Reset({16, 8});
        list->BeginView({.Clear = color});
        return list;
    };
    const auto red = solid(colors::Red);
    const auto blue = solid(colors::Blue);
    std::vector<Color32> taken;
    const FrameSink take = [&taken](std::span<const std::uint8_t> rgba, int width, int height) {
        EXPECT_EQ(width, 16);
        EXPECT_EQ(height, 8);
        EXPECT_EQ(rgba.size(), 16u * 8 * 4);
        taken.push_back(FirstPixel(rgba));
    };

    // The read has to be asked for before its frame is presented. The sink runs only in the second
    // Present, yet gets the red frame of the first.
    device.ReadNextShownFrame(take);
    device.Present(*red, {0, 0, 16, 8});
    EXPECT_TRUE(taken.empty()) << "the game does not wait for the read";
    device.Present(*blue, {0, 0, 16, 8});
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].R, 255);
    EXPECT_EQ(taken[0].B, 0) << "the frame asked for, not the one after it";

    device.ReadNextShownFrame(take);
    device.Present(*blue, {0, 0, 16, 8});
    // No further Present follows, so it is the finish that hands over the blue frame and brings
    // the count to two.
    device.FinishFrameReads();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].B, 255);

    // A read whose frame is never shown is forgotten at the finish.
    device.ReadNextShownFrame(take);
    device.FinishFrameReads();
    // Two Presents are needed here: a read that was still pending would take the first frame and
    // reach the sink with the second.
    device.Present(*red, {0, 0, 16, 8});
    device.Present(*red, {0, 0, 16, 8});
    EXPECT_EQ(taken.size(), 2u);
}

/// Keeps the number and the colour of each picture that it is given.
class KeepingEncoder final : public VideoEncoder {
public:
    // Holds only a reference, so the vector must outlive the encoder; the test declares it before
    // the recorder for that reason.
    explicit KeepingEncoder(std::vector<std::pair<std::int64_t, Color32>>& kept) : _kept(kept) {}
    bool Start(const VideoEncoderSettings&) override { return _running = true; }
    void AddFrame(std::span<const std::uint8_t> rgba, std::int64_t index) override {
        // Half the bytes in is the start of the middle row: 100 by 100 pixels are 40000 bytes, and
        // byte 20000 is the first pixel of row 50.
        _kept.emplace_back(index, FirstPixel(rgba.subspan(rgba.size() / 2)));
    }
    void AddSound(std::span<const float>) override {}
    bool Finish() override { return !(_running = false); }
    bool IsRunning() const override { return _running; }
    std::int64_t FramesWritten() const override { return std::ssize(_kept); }
    std::int64_t FramesDropped() const override { return 0; }
    double RealTimeFactor() const override { return 1; }

private:
    std::vector<std::pair<std::int64_t, Color32>>& _kept;
    bool _running = false;
};

class RecordedFrames : public RenderTest {};

TEST_F(RecordedFrames, AreReadFromTheShownFrameWhereFramesAreShown) {
    std::vector<std::pair<std::int64_t, Color32>> kept;
    ScreenRecorder recorder([&kept] { return std::make_unique<KeepingEncoder>(kept); });
    recorder.SetStoredFolderName("frames");
    recorder.SetVideoSize({100, 100});
    recorder.SetFrameRate(30);
    recorder.SetAudioCapability(false);
    SpriteRenderer& box = AddBox(AddNode({50, 50}), {100, 100}, colors::Red);
    GraphicsDevice& device = GraphicsDevice::Current();
    const auto show = [&device] { device.Present(Rendering::Get().BuildFrame(), {0, 0, 100, 100}); };
    show();

    // Without a frame shown since the start, the first frame is drawn for the recording.
    ASSERT_TRUE(recorder.StartRecording());
    ASSERT_EQ(kept.size(), 1u);
    show();
    for (int frame = 1; frame < 8; ++frame) {
        _runtime.RunFrame(1.0f / 30);
        box.Color = frame % 2 == 0 ? colors::Red : colors::Blue;
        recorder.OfferFrame();
        // In pass 3 the count is 2: the picture from the start and that of pass 1, which arrived
        // when pass 2 was shown. Passes 1 and 2 still find just the first one.
        EXPECT_EQ(std::ssize(kept), std::max(1, frame - 1)) << "a frame reaches the encoder once the next is shown";
        show();
    }
    // Seven pictures have arrived by now. Stopping brings in that of the last pass, which has had
    // no later frame to push it out.
    EXPECT_FALSE(recorder.StopRecording().empty());
    ASSERT_EQ(kept.size(), 8u);
    for (std::size_t frame = 0; frame < kept.size(); ++frame) {
        EXPECT_EQ(kept[frame].first, static_cast<std::int64_t>(frame));
        EXPECT_EQ(kept[frame].second.R > 128, frame % 2 == 0) << frame;
    }
    std::filesystem::remove_all(ScreenRecorder::VideosFolder() / "frames");
}

/// The machine's encoder, given time to keep up as a frame of the game would give it.
class PatientEncoder final : public VideoEncoder {
public:
    bool Start(const VideoEncoderSettings& settings) override { return _inner->Start(settings); }
    void AddFrame(std::span<const std::uint8_t> rgba, std::int64_t index) override {
        _inner->AddFrame(rgba, index);
        ++_added;
        // Returns only when fewer than QueueCap pictures are still unwritten, so that the queue
        // does not fill up. With a cap of 4, the fourth picture would wait here until the first is
        // written.
        while (_inner->FramesWritten() + static_cast<std::int64_t>(QueueCap) <= _added) {
            std::this_thread::yield();
        }
    }
    void AddSound(std::span<const float> samples) override { _inner->AddSound(samples); }
    bool Finish() override { return _inner->Finish(); }
    bool IsRunning() const override { return _inner->IsRunning(); }
    std::int64_t FramesWritten() const override { return _inner->FramesWritten(); }
    std::int64_t FramesDropped() const override { return _inner->FramesDropped(); }
    double RealTimeFactor() const override { return _inner->RealTimeFactor(); }

private:
    std::unique_ptr<VideoEncoder> _inner = MakeVideoEncoder();
    std::int64_t _added = 0;
};

TEST_F(RecordedFrames, KeepTheSoundInStepWithThePicture) {
    // Half a second in, the screen turns white in the frame in which a tone starts, at 60 frames a second.
    Mixer mixer;
    Audio::SetOutput(&mixer);
    ScreenRecorder recorder([] { return std::make_unique<PatientEncoder>(); });
    recorder.SetStoredFolderName("in-step");
    recorder.SetVideoName("in-step");
    recorder.SetVideoSize({100, 100});
    recorder.SetFrameRate(30);
    recorder.SetBitRate(RecordingBitRate(100, 100, 30, 4, 0.15f));
    recorder.SetAudioCapability(true);
    SpriteRenderer& box = AddBox(AddNode({50, 50}), {100, 100}, colors::Black);
    auto tone = std::make_shared<std::vector<float>>(SampleRate);
    for (std::size_t i = 0; i < tone->size(); ++i) {
        (*tone)[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 441 * static_cast<float>(i) / SampleRate);
    }
    GraphicsDevice& device = GraphicsDevice::Current();
    const auto show = [&device] { device.Present(Rendering::Get().BuildFrame(), {0, 0, 100, 100}); };
    show();

    ASSERT_TRUE(recorder.StartRecording());
    std::vector<float> played(SampleRate / 60);
    for (int frame = 1; frame <= 60; ++frame) {
        _runtime.RunFrame(1.0f / 60);
        // Frame 30 is at 30 / 60 = 0.5 seconds, which is picture 15 of a video at 30 a second.
        // Colour and tone both change before the frame is offered, so they belong to the same
        // moment.
        if (frame == 30) {
            box.Color = colors::White;
            mixer.Start(tone, 1, true);
        }
        recorder.OfferFrame();
        show();
        // The sound device takes what the frame plays while it is shown.
        mixer.Mix(played);
    }
    const std::filesystem::path video = recorder.StopRecording();
    // The mixer is a local of this test, so the output must let go of it before it goes out of
    // scope.
    Audio::SetOutput(nullptr);
    ASSERT_FALSE(video.empty());
    EXPECT_EQ(recorder.FramesDropped(), 0);

    const video_facts::Onsets onsets = video_facts::FindOnsets(video, 0.1f);
    // The picture's onset can be held to 0.5 because that time falls exactly on a picture; the
    // sound may be off by one picture's length.
    EXPECT_NEAR(onsets.Picture, 0.5, 1e-6);
    EXPECT_NEAR(onsets.Sound, onsets.Picture, 1.0 / 30) << "the sound is within a frame of its picture";
    std::filesystem::remove_all(ScreenRecorder::VideosFolder() / "in-step");
}

}  // namespace
}  // namespace engine
