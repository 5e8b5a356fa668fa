#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/screen_recorder.h"
#include "engine/render/screen.h"
#include "game/common/signals.h"
#include "game/common/the.h"
#include "game/services/recording/recorder_controller.h"
#include "harness/game_journey.h"
#include "harness/video_facts.h"

namespace plonx {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class RecordingJourney : public GameJourney {
protected:
    void SetUp() override {
        GameJourney::SetUp();
        _videos = _player.DataFolder() / "videos";
        setenv("XDG_VIDEOS_DIR", _videos.c_str(), 1);
        Launch();
        EnterLocation();
        Choose("Time");
    }
    void TearDown() override {
        unsetenv("XDG_VIDEOS_DIR");
        GameJourney::TearDown();
    }

    std::vector<std::filesystem::path> Videos() const {
        std::vector<std::filesystem::path> found;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_videos, ignored)) {
            if (entry.is_regular_file()) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    /// Presses record, plays five seconds and presses stop.
    void RecordFiveSeconds() {
        Choose("Record");
        _player.Wait(RecorderController::StartDelay + 0.05f);
        ASSERT_TRUE(_player.CanPress("StopRecording"));
        _player.Wait(5);
        Choose("StopRecording");
    }

    std::filesystem::path _videos;
};

TEST_F(RecordingJourney, RecordsFiveSecondsOfTheScreenWithItsSound) {
    _player.Tap("Record");
    _player.RunFrames(2);
    EXPECT_FALSE(_player.CanPress("StopRecording")) << "the start waits 0.15 s of game time";
    EXPECT_FALSE(engine::ScreenRecorder::Shared().IsRecording());
    _player.Wait(RecorderController::StartDelay);
    EXPECT_TRUE(_player.CanPress("StopRecording"));
    EXPECT_FALSE(_player.CanPress("Record"));
    _player.Wait(5);
    _player.Tap("StopRecording");

    ASSERT_EQ(Videos().size(), 1u);
    const std::filesystem::path video = Videos().front();
    EXPECT_EQ(video.parent_path(), _videos / "PLONX");
    EXPECT_THAT(video.filename().string(), StartsWith("Record_"));
    EXPECT_EQ(video.extension(), ".mp4");
    EXPECT_TRUE(Shows("Video saved successfully at : " + video.string()));
    EXPECT_TRUE(_player.CanPress("Record"));

    const auto facts = engine::video_facts::ReadBack(video);
    EXPECT_EQ(facts.VideoCodec, "h264");
    EXPECT_EQ(facts.Width, Screen::Width());
    EXPECT_EQ(facts.Height, Screen::Height());
    EXPECT_DOUBLE_EQ(facts.FramesPerSecond, 30);
    EXPECT_NEAR(facts.VideoSeconds, 5, 0.1);
    EXPECT_EQ(facts.Frames, static_cast<int>(std::lround(facts.VideoSeconds * 30))) << "every frame is in the file";
    EXPECT_EQ(facts.AudioCodec, "aac");
    EXPECT_NEAR(facts.AudioSeconds, facts.VideoSeconds, 1.0 / 30);

    Choose("Share");
    EXPECT_EQ(_player.Device().ClipboardText, "Video from PLONX #plonx #wobblewood\nfile://" + video.string());
    EXPECT_EQ(_player.Device().ShownFiles, std::vector{video});
    EXPECT_TRUE(Shows("Copied to the clipboard, and shown in the file manager"));
    Choose("Close");
    EXPECT_FALSE(Shows("Video saved successfully"));
}

TEST_F(RecordingJourney, TheFirstRecordPressAndTheFirstShareAfterItAreReportedOnce) {
    const auto steps = [this](std::string_view step) { return _events.Count(fmt::format("step step={}", step)); };
    Choose("Record");
    _player.RunFrames(2);
    EXPECT_EQ(steps("030"), 1);
    EXPECT_EQ(steps("035"), 0);
    _player.Wait(5);
    Choose("StopRecording");
    EXPECT_EQ(steps("035"), 0) << "stopping is no share";
    Choose("Share");
    _player.RunFrames(2);
    EXPECT_EQ(steps("035"), 1);
    Choose("Share");
    Choose("Close");

    RecordFiveSeconds();
    Choose("Share");
    _player.RunFrames(2);
    EXPECT_EQ(steps("030"), 1);
    EXPECT_EQ(steps("035"), 1);
}

TEST_F(RecordingJourney, AStartWaitsWhileTimeIsPaused) {
    Choose("StartStopToggle");
    Choose("Record");
    _player.Wait(1);
    EXPECT_FALSE(_player.CanPress("StopRecording"));
    Choose("StartStopToggle");
    _player.Wait(RecorderController::StartDelay + 0.05f);
    EXPECT_TRUE(_player.CanPress("StopRecording"));
    Choose("StopRecording");
}

TEST_F(RecordingJourney, TheNextLocationRecordsAloneAfterTheFirstIsLeft) {
    LeaveLocation();
    EnterLocation();
    Choose("Time");
    // The first location's controller is gone: only the second one hears the press.
    EXPECT_EQ(Scenes::FindComponents<RecorderController>(Inactive::Include).size(), 1u);
    RecordFiveSeconds();
    EXPECT_EQ(Videos().size(), 1u);
    EXPECT_TRUE(Shows("Video saved successfully at : "));
}

TEST_F(RecordingJourney, AFolderThatCannotBeMadeIsReportedAndTheGameGoesOn) {
    // A file stands where the videos' folder would go.
    std::filesystem::create_directories(_videos);
    std::ofstream(_videos / "PLONX") << "in the way";
    Choose("Record");
    _player.Wait(RecorderController::StartDelay + 0.05f);
    EXPECT_TRUE(Shows("Error occured. Can not record video"));
    EXPECT_FALSE(_player.CanPress("Share"));
    EXPECT_FALSE(_player.CanPress("StopRecording"));
    EXPECT_TRUE(_player.CanPress("Record"));
    EXPECT_EQ(Videos().size(), 1u) << "only the file that was in the way";
    Choose("Close");
    EXPECT_FALSE(The::SceneSwitcher().IsMainMenu());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RecordingJourney, AnEncoderThatFailsIsReportedAndLeavesNoFile) {
    // The H.263 encoder takes only a few small picture sizes, and the screen's is none of them.
    Find<RecorderController>()._videoEncoder = VideoEncoderKind::H263;
    Choose("Record");
    _player.Wait(RecorderController::StartDelay + 0.05f);
    EXPECT_TRUE(Shows("Error occured. Can not record video"));
    EXPECT_FALSE(_player.CanPress("Share"));
    EXPECT_TRUE(Videos().empty());
    Choose("Close");

    Find<RecorderController>()._videoEncoder = VideoEncoderKind::H264;
    RecordFiveSeconds();
    EXPECT_EQ(Videos().size(), 1u);
}

}  // namespace
}  // namespace plonx
