#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/screen_recorder.h"
#include "engine/render/gl/graphics_device.h"
#include "render_fixture.h"

namespace engine {
namespace {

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

    device.ReadNextShownFrame(take);
    device.Present(*red, {0, 0, 16, 8});
    EXPECT_TRUE(taken.empty()) << "the game does not wait for the read";
    device.Present(*blue, {0, 0, 16, 8});
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].R, 255);
    EXPECT_EQ(taken[0].B, 0) << "the frame asked for, not the one after it";

    device.ReadNextShownFrame(take);
    device.Present(*blue, {0, 0, 16, 8});
    device.FinishFrameReads();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].B, 255);

    // A read whose frame is never shown is forgotten at the finish.
    device.ReadNextShownFrame(take);
    device.FinishFrameReads();
    device.Present(*red, {0, 0, 16, 8});
    device.Present(*red, {0, 0, 16, 8});
    EXPECT_EQ(taken.size(), 2u);
}

/// Keeps the number and the colour of each picture that it is given.
class KeepingEncoder final : public VideoEncoder {
public:
    explicit KeepingEncoder(std::vector<std::pair<std::int64_t, Color32>>& kept) : _kept(kept) {}
    bool Start(const VideoEncoderSettings&) override { return _running = true; }
    void AddFrame(std::span<const std::uint8_t> rgba, std::int64_t index) override {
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
        EXPECT_EQ(std::ssize(kept), std::max(1, frame - 1)) << "a frame reaches the encoder once the next is shown";
        show();
    }
    EXPECT_FALSE(recorder.StopRecording().empty());
    ASSERT_EQ(kept.size(), 8u);
    for (std::size_t frame = 0; frame < kept.size(); ++frame) {
        EXPECT_EQ(kept[frame].first, static_cast<std::int64_t>(frame));
        EXPECT_EQ(kept[frame].second.R > 128, frame % 2 == 0) << frame;
    }
    std::filesystem::remove_all(ScreenRecorder::VideosFolder() / "frames");
}

}  // namespace
}  // namespace engine
