#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

/// The kinds of video that a recording can be written as. The values are stored in scene templates.
enum class VideoEncoderKind {
    DEFAULT = 0,
    H263 = 1,
    H264 = 2,
    MPEG_4_SP = 3,
    VP8 = 4,
    HEVC = 5,
};

/// The codec and the container that a kind of video is written with.
struct VideoFormat {
    std::string_view Codec;
    std::string_view Extension;
};

/// DEFAULT is H264.
VideoFormat FormatOf(VideoEncoderKind kind);

/// The bits a second of a recording: width × height × frames × quality, taken as a 64-bit product so that large
/// screens do not wrap, then scaled by the codec's factor in single precision.
std::int64_t RecordingBitRate(int width, int height, int framesPerSecond, int quality, float codecFactor);

struct VideoEncoderSettings {
    /// Where the file goes; its extension is the format's.
    std::filesystem::path Path;
    int Width = 0;
    int Height = 0;
    int FramesPerSecond = 30;
    std::int64_t BitRate = 0;
    VideoEncoderKind Kind = VideoEncoderKind::H264;
    bool WithAudio = true;
    /// The sound given to `AddSound`: mono samples at this rate.
    int SoundSampleRate = 44100;
};

/// Writes pictures and sound to a video file. The game's thread hands them over and never waits: a worker thread
/// converts and encodes them. Pictures waiting for it are capped, and those past the cap are dropped and counted.
class VideoEncoder {
public:
    /// Pictures that may wait for the worker at once.
    static constexpr std::size_t QueueCap = 8;

    virtual ~VideoEncoder() = default;

    /// False, with nothing left on disk, when the file or the encoder cannot be made.
    virtual bool Start(const VideoEncoderSettings& settings) = 0;
    /// A picture of the settings' size, RGBA rows from the bottom as the screen is read, shown as frame `index`
    /// (counted from 0 at `Start`).
    virtual void AddFrame(std::span<const std::uint8_t> rgba, std::int64_t index) = 0;
    /// Mono samples in [-1, 1], as they were played. Ignored without audio.
    virtual void AddSound(std::span<const float> samples) = 0;
    /// Writes what waits and closes the file. False when writing failed: the half-written file is then removed.
    virtual bool Finish() = 0;

    virtual bool IsRunning() const = 0;
    virtual std::int64_t FramesWritten() const = 0;
    virtual std::int64_t FramesDropped() const = 0;
    /// Seconds of video encoded for each second the worker spent encoding; 0 before anything was written.
    virtual double RealTimeFactor() const = 0;
};

/// The encoder over the machine's codec libraries.
std::unique_ptr<VideoEncoder> MakeVideoEncoder();

}  // namespace engine
