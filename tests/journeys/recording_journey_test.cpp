/*
 * Drives the game through its own buttons to record the screen, then reads the finished files back
 * to judge their name, length, picture and sound. The set-up points the videos folder into the
 * player's data folder, enters a location and opens the time panel, where the record button is.
 * From there a test presses record, lets game time run past RecorderController::StartDelay, plays
 * on and stops. The outcome is read from Videos(), from the texts on the screen and from the
 * ScreenRecorder, which is shared by all locations and so outlives the one that started it. The
 * failure tests put something in the way, and then expect a message, no new video and a game that
 * can still be played.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numbers>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/runtime.h"
#include "engine/platform/screen_recorder.h"
#include "engine/platform/video_player.h"
#include "engine/render/screen.h"
#include "game/common/signals.h"
#include "game/common/the.h"
#include "game/services/recording/recorder_controller.h"
#include "game/services/recording/video_preview.h"
#include "harness/game_journey.h"
#include "harness/video_facts.h"

namespace plonx {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class RecordingJourney : public GameJourney {
protected:
    // The order matters: the variable has to be set before Launch, so that the game cannot look up
    // the user's real videos folder first.
    void SetUp() override {
        GameJourney::SetUp();
        _videos = _player.DataFolder() / "videos";
        // The last argument replaces a value inherited from the environment; with 0 an existing
        // one would stay in force.
        setenv("XDG_VIDEOS_DIR", _videos.c_str(), 1);
        Launch();
        EnterLocation();
        Choose("Time");
    }
    // The variable belongs to the whole process, so without this it would reach later tests in the
    // same binary.
    void TearDown() override {
        unsetenv("XDG_VIDEOS_DIR");
        GameJourney::TearDown();
    }

    // Lists the regular files at any depth, whatever their names, in no particular order. A folder
    // that does not exist yet gives an empty list, because the error code keeps the iterator's
    // constructor from throwing. Links are followed when the kind of file is asked, so a link to a
    // device is not counted.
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

    /// Opens the time panel, which the record button closed, presses record, plays five seconds and presses stop.
    void RecordFiveSeconds() {
        OpenTimePanel();
        Choose("Record");
        // The small margin takes the wait past the frame in which the start falls. The recording
        // already runs during part of it, so the video comes out slightly longer than the time
        // played afterwards.
        _player.Wait(RecorderController::StartDelay + 0.05f);
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // still recorded.
        ASSERT_TRUE(_player.CanPress("StopRecording"));
        _player.Wait(5);
        Choose("StopRecording");
    }

    // Presses the entry only if the record button is out of reach, so a panel that is already open
    // is left as it is.
    void OpenTimePanel() {
        if (!_player.CanPress("Record")) {
            Choose("Time");
        }
    }

    // What the game takes for the user's videos folder. Recordings go into its PLONX subfolder,
    // and neither needs to exist before the first one.
    std::filesystem::path _videos;
};

TEST_F(RecordingJourney, RecordsFiveSecondsOfTheScreenWithItsSound) {
    _player.Tap("Record");
    // Two frames let the press take effect, yet end well before the delay does.
    _player.RunFrames(2);
    EXPECT_FALSE(_player.CanPress("ScaleSlider")) << "the time panel hides, so that the recording shows the game";
    EXPECT_FALSE(_player.CanPress("StopRecording")) << "the start waits 0.15 s of game time";
    EXPECT_FALSE(engine::ScreenRecorder::Shared().IsRecording());
    // Two frames of the delay have already passed, so waiting its full length again ends beyond
    // it.
    _player.Wait(RecorderController::StartDelay);
    EXPECT_TRUE(_player.CanPress("StopRecording"));
    EXPECT_FALSE(_player.CanPress("Record"));
    _player.Wait(5);
    _player.Tap("StopRecording");

    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(Videos().size(), 1u);
    const std::filesystem::path video = Videos().front();
    EXPECT_EQ(video.parent_path(), _videos / "PLONX");
    // The month, the day, the year and the hour run together, as the name has always been written.
    EXPECT_THAT(video.filename().string(), MatchesRegex("Record_[0-9]{2}_[0-9]{2}_[0-9]{6}_[0-9]{2}_[0-9]{2}[.]mp4"));
    EXPECT_TRUE(Shows("Video saved successfully at : " + video.string()));
    // The main list let go of its entry for time, so that one press opens the panel again.
    Choose("Time");
    EXPECT_TRUE(_player.CanPress("Record"));

    const auto facts = engine::video_facts::ReadBack(video);
    EXPECT_EQ(facts.VideoCodec, "h264");
    EXPECT_EQ(facts.Width, Screen::Width());
    EXPECT_EQ(facts.Height, Screen::Height());
    EXPECT_DOUBLE_EQ(facts.FramesPerSecond, 30);
    EXPECT_NEAR(facts.VideoSeconds, 5, 0.1);
    // At 30 frames a second a video of 5 s must hold 150 frames, and one of 5.1 s must hold 153; a
    // dropped picture would make the count fall short of the length.
    EXPECT_EQ(facts.Frames, static_cast<int>(std::lround(facts.VideoSeconds * 30))) << "every frame is in the file";
    EXPECT_EQ(facts.AudioCodec, "aac");
    // Sound and picture may end at most one frame apart, about 0.033 s.
    EXPECT_NEAR(facts.AudioSeconds, facts.VideoSeconds, 1.0 / 30);

    Choose("Share");
    EXPECT_EQ(_player.Device().ClipboardText, "Video from PLONX #plonx #wobblewood\nfile://" + video.string());
    EXPECT_EQ(_player.Device().ShownFiles, std::vector{video});
    EXPECT_TRUE(Shows("Copied to the clipboard, and shown in the file manager"));
    Choose("Close");
    EXPECT_FALSE(Shows("Video saved successfully"));
}

TEST_F(RecordingJourney, TwoRecordingsBegunInTheSameSecondKeepAFileEach) {
    // The whole-number division cuts off the fraction of the second, so 12.7 s becomes 12 s and
    // both rounds begin at the very start of a second.
    const std::int64_t second = Time::UtcTicks() / Time::TicksPerSecond * Time::TicksPerSecond;
    for (int recording = 0; recording < 2; ++recording) {
        // Set again in each round, since more than a second of play lies between the two presses
        // and the name would otherwise differ by itself.
        Time::SetUtcTicks(second);
        OpenTimePanel();
        Choose("Record");
        _player.Wait(RecorderController::StartDelay + 0.05f);
        _player.Wait(1);
        Choose("StopRecording");
        Choose("Close");
    }
    std::vector<std::string> names;
    for (const std::filesystem::path& video : Videos()) {
        names.push_back(video.filename().string());
        // Strictly more than the one second waited for, as the recording also ran during the end
        // of the 0.05 s margin.
        EXPECT_GT(engine::video_facts::ReadBack(video).VideoSeconds, 1) << video;
    }
    // Videos() promises no order. A dot sorts before an underscore, so the plain name comes ahead
    // of the one with the added number.
    std::ranges::sort(names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(names[0], MatchesRegex("Record_[0-9]{2}_[0-9]{2}_[0-9]{6}_[0-9]{2}_[0-9]{2}[.]mp4"));
    // Cutting four characters takes off ".mp4", so a name ending in "_09.mp4" is expected to have
    // a partner ending in "_09_2.mp4".
    EXPECT_EQ(names[1], names[0].substr(0, names[0].size() - 4) + "_2.mp4");
}

TEST_F(RecordingJourney, TheFirstRecordPressAndTheFirstShareAfterItAreReportedOnce) {
    // Counts over the whole test, and nothing resets it between the recordings.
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
    // A second share of the same result; together with the one after the next recording it must
    // add nothing to the count.
    Choose("Share");
    Choose("Close");

    RecordFiveSeconds();
    Choose("Share");
    _player.RunFrames(2);
    // Still 1 after two recordings and three shares: only the first of each kind is reported.
    EXPECT_EQ(steps("030"), 1);
    EXPECT_EQ(steps("035"), 1);
}

/// The loudest of the mixer's next samples.
float Loudest(engine::Mixer& mixer, std::size_t count) {
    // Mixing takes the samples out of the mixer, so each call also moves its sound on; several
    // callers want only that and ignore the result. The count must be above zero, as an empty
    // range has no largest element.
    std::vector<float> output(count);
    mixer.Mix(output);
    return std::ranges::max(output, {}, [](float sample) { return std::abs(sample); });
}

TEST_F(RecordingJourney, PreviewPlaysTheVideoInsideTheGameWithItsSoundAndPausesAndCloses) {
    // The game's sound: a steady tone, taken from the mixer as the sound device would take it, a frame at a time.
    engine::Mixer mixer;
    Audio::SetOutput(&mixer);
    // One second of samples. Exactly 441 waves fit into it, so its end meets its beginning without
    // a jump.
    auto tone = std::make_shared<std::vector<float>>(engine::SampleRate);
    for (std::size_t i = 0; i < tone->size(); ++i) {
        (*tone)[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 441 * static_cast<float>(i) / engine::SampleRate);
    }
    const engine::Mixer::VoiceId playing = mixer.Start(tone, 1, true);
    double heard = 0;
    // Runs the game and the mixer side by side, since the mixer moves on only when samples are
    // taken from it. The exact total due is kept in heard, and each frame takes the difference
    // between two rounded totals, so rounding errors do not add up. If 367.5 samples were due per
    // frame, the totals would round to 368, 735, 1103 and 1470, and the frames would take 368,
    // 367, 368 and 367.
    const auto play = [&](float seconds) {
        for (long frame = 0; frame < std::lround(seconds / Runtime::DefaultFrameTime); ++frame) {
            _player.RunFrames(1);
            const double due = heard + engine::SampleRate * static_cast<double>(Runtime::DefaultFrameTime);
            Loudest(mixer, static_cast<std::size_t>(std::lround(due) - std::lround(heard)));
            heard = due;
        }
    };
    _player.Tap("Record");
    play(RecorderController::StartDelay + 0.05f);
    play(3);
    _player.Tap("StopRecording");
    mixer.Stop(playing);
    // Lets a tenth of a second pass, so that what is left of the tone has gone before the silence
    // is measured. Without that silence the check during the preview could be hearing the game's
    // tone instead of the video's.
    Loudest(mixer, engine::SampleRate / 10);
    ASSERT_LT(Loudest(mixer, 1024), 1e-4f);

    _player.Tap("Preview");
    const engine::VideoPlayer* player = Find<VideoPreview>().Player();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->FramesShown(), 1);
    EXPECT_EQ(player->Picture()->Width(), Screen::Width());
    // Three seconds of play and the 0.05 s margin.
    EXPECT_NEAR(player->Duration(), 3.05, 0.1);
    EXPECT_NEAR(player->SoundSeconds(), player->Duration(), 0.1);
    EXPECT_TRUE(Shows("0:00 / 0:03"));
    _player.Wait(1);
    EXPECT_NEAR(player->Position(), 1, 0.02);
    EXPECT_NEAR(player->FramesShown(), 31, 1) << "the first picture, then 30 a second";
    EXPECT_TRUE(Shows("0:01 / 0:03"));
    EXPECT_GT(Loudest(mixer, 1024), 0.3f) << "the video's sound is played through the mixer";

    Choose("PreviewPause");
    // All three values are read after the press, so time that the press itself may take does not
    // count against the pause.
    const std::uint32_t held = player->Picture()->Revision();
    const std::int64_t shown = player->FramesShown();
    const double at = player->Position();
    _player.Wait(1);
    EXPECT_EQ(player->Picture()->Revision(), held) << "a paused video holds its picture";
    EXPECT_EQ(player->FramesShown(), shown);
    EXPECT_EQ(player->Position(), at);
    Loudest(mixer, engine::SampleRate / 10);
    EXPECT_LT(Loudest(mixer, 1024), 1e-4f);

    _player.Tap("PreviewPlay");
    _player.Wait(0.5f);
    // Half a second at 30 pictures a second adds 15 to the count held during the pause.
    EXPECT_NEAR(player->FramesShown(), shown + 15, 1);
    // About 1.5 s of the 3.05 s have been played, so three more seconds run well past the end.
    _player.Wait(3);
    EXPECT_FALSE(player->IsPlaying()) << "it stops at the end";
    EXPECT_EQ(player->Position(), player->Duration());
    ASSERT_TRUE(_player.CanPress("PreviewPlay"));
    _player.Tap("PreviewPlay");
    EXPECT_TRUE(player->IsPlaying()) << "and plays again from the start";
    EXPECT_LT(player->Position(), 0.1);

    Choose("PreviewClose");
    // The same player is asked after the press: closing the preview lets go of the video, while
    // the player object stays.
    EXPECT_FALSE(player->IsOpen());
    EXPECT_FALSE(_player.CanPress("PreviewClose"));
    EXPECT_TRUE(_player.CanPress("Share")) << "back to the result";
    Loudest(mixer, engine::SampleRate / 10);
    EXPECT_LT(Loudest(mixer, 1024), 1e-4f);
    // The mixer is a local variable, so the audio output must let go of it before the test
    // returns.
    Audio::SetOutput(nullptr);
}

TEST_F(RecordingJourney, AStartWaitsWhileTimeIsPaused) {
    Choose("StartStopToggle");
    Choose("Record");
    // Much longer than the start delay, so a delay that ran on real time would have ended here and
    // shown the stop button.
    _player.Wait(1);
    EXPECT_FALSE(_player.CanPress("StopRecording"));
    Choose("StartStopToggle");
    _player.Wait(RecorderController::StartDelay + 0.05f);
    EXPECT_TRUE(_player.CanPress("StopRecording"));
    Choose("StopRecording");
}

TEST_F(RecordingJourney, TheNextLocationRecordsAloneAfterTheFirstIsLeft) {
    // Counted with a location entered and its time panel open, the same state in which it is
    // compared later. A subscription left behind by the first location would make the second count
    // higher.
    const std::size_t listening = The::SignalBus().SubscriberCount();
    LeaveLocation();
    EnterLocation();
    Choose("Time");
    // The first location's controller is gone: only the second one hears the press.
    EXPECT_EQ(Scenes::FindComponents<RecorderController>(Inactive::Include).size(), 1u);
    EXPECT_EQ(The::SignalBus().SubscriberCount(), listening) << "the first location left nobody listening";
    RecordFiveSeconds();
    EXPECT_EQ(Videos().size(), 1u);
    EXPECT_TRUE(Shows("Video saved successfully at : "));
}

TEST_F(RecordingJourney, TwoPressesArmTwoStartsAndMakeOneRecording) {
    // Each press arms its own start; the second finds the recording running and leaves it as it is.
    The::SignalBus().Fire<UiSignals::OnRecordButtonClick>();
    _player.RunFrames(1);
    // Fired as a signal and not tapped, because the panel with the button hides after the first
    // press.
    The::SignalBus().Fire<UiSignals::OnRecordButtonClick>();
    _player.Wait(RecorderController::StartDelay + 0.05f);
    ASSERT_TRUE(_player.CanPress("StopRecording"));
    _player.Wait(2);
    Choose("StopRecording");
    EXPECT_FALSE(engine::ScreenRecorder::Shared().IsRecording());
    EXPECT_FALSE(_player.CanPress("StopRecording"));
    ASSERT_EQ(Videos().size(), 1u);
    EXPECT_TRUE(Shows("Video saved successfully at : " + Videos().front().string()));
    // The length is counted from the first start: one frame and 0.2 s, less the 0.15 s delay, plus
    // 2 s, which is a little over 2.05 s. A recording begun anew by the second start would have
    // left a second file or a broken one.
    EXPECT_NEAR(engine::video_facts::ReadBack(Videos().front()).VideoSeconds, 2.1, 0.15);
}

TEST_F(RecordingJourney, WithoutAudioTheVideoHasNoSoundTrack) {
    // Changed before the press, so that the setting is in place when the recording starts.
    Find<RecorderController>()._isAudioRecording = false;
    RecordFiveSeconds();
    ASSERT_EQ(Videos().size(), 1u);
    const auto facts = engine::video_facts::ReadBack(Videos().front());
    EXPECT_EQ(facts.VideoCodec, "h264");
    EXPECT_EQ(facts.AudioCodec, "");
}

TEST_F(RecordingJourney, LeavingTheLocationWhileRecordingKeepsAWholeVideo) {
    OpenTimePanel();
    Choose("Record");
    _player.Wait(RecorderController::StartDelay + 2);
    ASSERT_TRUE(engine::ScreenRecorder::Shared().IsRecording());
    // Nobody presses stop here, so leaving has to end the recording and finish the file by itself.
    LeaveLocation();
    EXPECT_FALSE(engine::ScreenRecorder::Shared().IsRecording());
    ASSERT_EQ(Videos().size(), 1u);
    const auto facts = engine::video_facts::ReadBack(Videos().front());
    EXPECT_EQ(facts.VideoCodec, "h264");
    // It runs on until the location is gone, and the file is closed whole.
    EXPECT_GE(facts.VideoSeconds, 2);
    EXPECT_EQ(facts.Frames, static_cast<int>(std::lround(facts.VideoSeconds * 30)));
    EXPECT_EQ(facts.AudioCodec, "aac");
    // The next location starts idle: its record button shows, and no stop button.
    EnterLocation();
    Choose("Time");
    EXPECT_TRUE(_player.CanPress("Record"));
    EXPECT_FALSE(_player.CanPress("StopRecording"));
}

TEST_F(RecordingJourney, ARecordingStartedWhileTheResultShowsCanBeStopped) {
    RecordFiveSeconds();
    ASSERT_TRUE(Shows("Video saved successfully at : "));
    // The player records again without closing the result of the last one.
    RecordFiveSeconds();
    // That the second recording could be stopped is checked inside the helper, which needs the
    // stop button within reach while the earlier result is still open.
    EXPECT_EQ(Videos().size(), 2u);
    EXPECT_FALSE(engine::ScreenRecorder::Shared().IsRecording());
}

TEST_F(RecordingJourney, AWindowResizedWhileRecordingKeepsTheVideoGoing) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    Choose("Record");
    _player.Wait(RecorderController::StartDelay + 1);
    // Multiplying first matters in whole numbers: 1920 * 2 / 3 is 1280, while 2 / 3 taken first
    // would be 0.
    Screen::SetSize(width * 2 / 3, height * 2 / 3);
    _player.Wait(2);
    Choose("StopRecording");
    // The size is held statically, so it would otherwise stay changed for whatever runs next.
    Screen::SetSize(width, height);
    ASSERT_EQ(Videos().size(), 1u);
    const auto facts = engine::video_facts::ReadBack(Videos().front());
    // A second of recording before the resize and two after it; without the later pictures it would end at one.
    EXPECT_GE(facts.VideoSeconds, 3) << "the pictures after the resize are in the video";
    // An encoder that falls behind on a busy machine may drop pictures, but counts each one.
    EXPECT_GE(facts.Frames + engine::ScreenRecorder::Shared().FramesDropped(), std::lround(facts.VideoSeconds * 30));
}

TEST_F(RecordingJourney, AFolderThatCannotBeMadeIsReportedAndTheGameGoesOn) {
    // A file stands where the videos' folder would go.
    std::filesystem::create_directories(_videos);
    // The stream is a temporary, so the file is written and closed by the end of this statement. A
    // regular file under this name keeps a folder of the same name from being created.
    std::ofstream(_videos / "PLONX") << "in the way";
    Choose("Record");
    _player.Wait(RecorderController::StartDelay + 0.05f);
    EXPECT_TRUE(Shows("Error occured. Can not record video"));
    EXPECT_FALSE(_player.CanPress("Share"));
    EXPECT_FALSE(_player.CanPress("Preview"));
    EXPECT_FALSE(_player.CanPress("StopRecording"));
    OpenTimePanel();
    EXPECT_TRUE(_player.CanPress("Record"));
    EXPECT_EQ(Videos().size(), 1u) << "only the file that was in the way";
    Choose("Close");
    EXPECT_FALSE(The::SceneSwitcher().IsMainMenu());
    // The failure has not left the game paused.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RecordingJourney, AFullDiskIsReportedAndLeavesNoHalfWrittenFile) {
    // Made in advance, so that the link below has a folder to stand in.
    std::filesystem::create_directories(_videos / "PLONX");
    _player.Tap("Record");
    // The name is taken at the press and the file opened at the start: meanwhile a device that is always full comes to
    // stand in its place.
    const std::filesystem::path full = engine::ScreenRecorder::Shared().VideoPath();
    ASSERT_EQ(full.parent_path(), _videos / "PLONX");
    // On Linux /dev/full opens like any file and refuses each write for lack of space. The link
    // has to be in place before the delay ends, because the file is opened then.
    std::filesystem::create_symlink("/dev/full", full);
    _player.Wait(RecorderController::StartDelay + 0.05f);
    // The file opens, and its first write finds no room.
    EXPECT_TRUE(Shows("Error occured. Can not record video"));
    EXPECT_FALSE(_player.CanPress("StopRecording"));
    EXPECT_FALSE(engine::ScreenRecorder::Shared().IsRecording());
    EXPECT_FALSE(_player.CanPress("Preview"));
    EXPECT_FALSE(_player.CanPress("Share"));
    EXPECT_TRUE(Videos().empty());
    // Videos() counts regular files only and would pass over a link to a device, so the link is
    // asked for by itself; is_symlink does not follow it.
    EXPECT_FALSE(std::filesystem::is_symlink(full)) << "the one written into is removed";
    Choose("Close");
    EXPECT_FALSE(The::SceneSwitcher().IsMainMenu());
    EXPECT_EQ(Time::Scale(), 1);

    // A recording after the failure shows that the shared recorder has been left fit for use.
    RecordFiveSeconds();
    EXPECT_EQ(Videos().size(), 1u);
    EXPECT_TRUE(Shows("Video saved successfully at : "));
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

    // The same controller records again with a fitting encoder, so the failed attempt must not
    // have left it stuck.
    Find<RecorderController>()._videoEncoder = VideoEncoderKind::H264;
    RecordFiveSeconds();
    EXPECT_EQ(Videos().size(), 1u);
}

}  // namespace
}  // namespace plonx
