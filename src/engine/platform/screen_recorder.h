#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/video_encoder.h"

namespace engine {

class Mixer;

/// Records what the screen shows, with what the loudspeakers play, to a video file in the player's videos folder.
/// The game's thread offers it each drawn frame; it takes those that the frame rate asks for and never waits for the
/// encoder.
class ScreenRecorder {
public:
    using EncoderFactory = std::function<std::unique_ptr<VideoEncoder>()>;

    explicit ScreenRecorder(EncoderFactory makeEncoder = MakeVideoEncoder);
    ~ScreenRecorder();
    ScreenRecorder(const ScreenRecorder&) = delete;
    ScreenRecorder& operator=(const ScreenRecorder&) = delete;

    /// The one that the game records with.
    static ScreenRecorder& Shared();

    /// A folder below the videos folder.
    void SetStoredFolderName(std::string name) { _folderName = std::move(name); }
    void SetBitRate(std::int64_t bitsPerSecond) { _bitRate = bitsPerSecond; }
    void SetFrameRate(int framesPerSecond) { _framesPerSecond = framesPerSecond; }
    void SetVideoEncoder(VideoEncoderKind kind) { _kind = kind; }
    void SetVideoSize(Vec2Int size) { _size = size; }
    void SetAudioCapability(bool withAudio) { _withAudio = withAudio; }
    /// Without an extension: the encoder's container gives it.
    void SetVideoName(std::string name) { _videoName = std::move(name); }

    /// `XDG_VIDEOS_DIR`, else the videos folder of the player's user directories file, else the game's data folder.
    static std::filesystem::path VideosFolder();
    std::filesystem::path VideoPath() const;

    /// False, with nothing started and nothing on disk, when the folder or the encoder cannot be made.
    bool StartRecording();
    /// The finished file, or empty when there was no recording or its file could not be written.
    std::filesystem::path StopRecording();
    bool IsRecording() const;
    /// Whether the last start succeeded; true before any.
    bool IsRecordingAvailable() const { return _available; }

    /// Called once a frame on the game's thread, before the frame is shown: a frame that is due is read as it is
    /// shown, or, where no frames are shown, drawn for the recording.
    void OfferFrame();

    std::int64_t FramesDropped() const;
    double RealTimeFactor() const;

private:
    void Listen(Mixer* mixer);
    /// The picture itself when it has the recording's size, else scaled to it; empty when it is not whole.
    std::span<const std::uint8_t> AtRecordingSize(std::span<const std::uint8_t> rgba, int width, int height);

    EncoderFactory _makeEncoder;
    std::unique_ptr<VideoEncoder> _encoder;
    std::string _folderName;
    std::string _videoName = "Record";
    std::int64_t _bitRate = 0;
    int _framesPerSecond = 30;
    VideoEncoderKind _kind = VideoEncoderKind::H264;
    Vec2Int _size{0, 0};
    /// A picture of another size, scaled to the recording's: the window was resized while recording.
    std::vector<std::uint8_t> _resized;
    bool _withAudio = true;
    bool _available = true;
    double _startTime = 0;
    std::int64_t _nextFrame = 0;
    std::int64_t _lastDropped = 0;
    double _lastFactor = 0;
    Mixer* _listened = nullptr;
    /// Whether frames are being read as they are shown.
    bool _readsShownFrames = false;
    /// The graphics device's count of shown frames at the last offer.
    std::int64_t _framesShown = 0;
    std::mutex _encoderMutex;
};

}  // namespace engine
