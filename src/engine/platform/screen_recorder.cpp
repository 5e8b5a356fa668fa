/*
 * Turns the game's frames and the mixer's samples into calls on a VideoEncoder. StartRecording
 * starts an encoder, sets the recording's clock to zero and listens to the mixer; OfferFrame then
 * picks the frames that are due, and StopRecording undoes this in reverse and finishes the file. A
 * set _encoder is what marks a recording as running. The game's thread sets and takes it under
 * _encoderMutex, because the mixer's listener reads it from the sound's thread.
 */
#include "engine/platform/screen_recorder.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/render/rendering.h"
#include "engine/render/textures/texture.h"
#include "engine/storage/storage.h"

namespace engine {

ScreenRecorder::ScreenRecorder(EncoderFactory makeEncoder) : _makeEncoder(std::move(makeEncoder)) {}

// The mixer's listener and pending frame reads hold a pointer to this object, so a running
// recording is ended before its members go.
ScreenRecorder::~ScreenRecorder() {
    if (IsRecording()) {
        StopRecording();
    }
}

ScreenRecorder& ScreenRecorder::Shared() {
    static ScreenRecorder recorder;
    return recorder;
}

namespace {

// An unset variable reads as empty, so callers treat the two alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// The videos folder that the desktop keeps in the player's user directories file, where a line reads
/// `XDG_VIDEOS_DIR="$HOME/Videos"` or names an absolute folder; empty when there is none.
std::filesystem::path VideosFolderOfUserDirectories() {
    const std::string home = Environment("HOME");
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) {
        config = home + "/.config";
    }
    if (config.empty()) {
        return {};
    }
    std::ifstream file(std::filesystem::path(config) / "user-dirs.dirs");
    constexpr std::string_view Key = "XDG_VIDEOS_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        // A line that holds only the key also ends in a quote, its opening one. Asking for one
        // character more keeps the length computed below from wrapping under zero.
        if (!line.starts_with(Key) || line.size() < Key.size() + 1 || line.back() != '"') {
            continue;
        }
        const std::string_view value(line.data() + Key.size(), line.size() - Key.size() - 1);
        if (value.starts_with("$HOME/") && !home.empty()) {
            // Six characters are "$HOME/", so with a home of /home/player the value $HOME/Videos
            // gives /home/player/Videos. A value that is neither under home nor absolute is passed
            // over, and the search goes on.
            return std::filesystem::path(home) / value.substr(6);
        }
        if (value.starts_with('/')) {
            return std::filesystem::path(value);
        }
    }
    return {};
}

}  // namespace

std::filesystem::path ScreenRecorder::VideosFolder() {
    const std::string videos = Environment("XDG_VIDEOS_DIR");
    if (!videos.empty()) {
        return videos;
    }
    if (std::filesystem::path folder = VideosFolderOfUserDirectories(); !folder.empty()) {
        return folder;
    }
    return Storage::DataFolder();
}

// The path is worked out anew from the current settings at each call. StopRecording uses it for
// its result, so the names and the encoder kind must stay as they are while recording.
std::filesystem::path ScreenRecorder::VideoPath() const {
    return VideosFolder() / _folderName / (_videoName + std::string(FormatOf(_kind).Extension));
}

bool ScreenRecorder::StartRecording() {
    if (IsRecording()) {
        return true;
    }
    // Stays false through each early return below, and turns true only once the encoder runs.
    _available = false;
    const std::filesystem::path path = VideoPath();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Log::Error("The folder {} for videos cannot be made: {}", path.parent_path().string(), error.message());
        return false;
    }
    auto encoder = _makeEncoder();
    const VideoEncoderSettings settings{.Path = path,
                                        .Width = _size.x,
                                        .Height = _size.y,
                                        .FramesPerSecond = _framesPerSecond,
                                        .BitRate = _bitRate,
                                        .Kind = _kind,
                                        .WithAudio = _withAudio,
                                        .SoundSampleRate = SampleRate};
    // The size is 0 by 0 until SetVideoSize is called, and such a start is refused. An encoder
    // that fails to start is dropped here and never reaches _encoder.
    if (encoder == nullptr || _size.x <= 0 || _size.y <= 0 || !encoder->Start(settings)) {
        return false;
    }
    {
        const std::scoped_lock lock(_encoderMutex);
        _encoder = std::move(encoder);
    }
    _available = true;
    _startTime = Time::UnscaledNow();
    _nextFrame = 0;
    // Taking the present count means that the first offer below sees no newly shown frame. It
    // therefore draws frame 0 at once instead of waiting for the window.
    _framesShown = GraphicsDevice::Current().FramesShown();
    if (_withAudio) {
        Listen(Audio::Output());
    }
    OfferFrame();
    return true;
}

std::filesystem::path ScreenRecorder::StopRecording() {
    if (!IsRecording()) {
        return {};
    }
    // The order matters: the sound stops first, then pending frame reads are finished while
    // _encoder is still there to take them, and only then is the encoder taken away.
    Listen(nullptr);
    if (std::exchange(_readsShownFrames, false)) {
        GraphicsDevice::Current().FinishFrameReads();
    }
    std::unique_ptr<VideoEncoder> encoder;
    {
        const std::scoped_lock lock(_encoderMutex);
        encoder = std::move(_encoder);
    }
    // Finished outside the lock, so the sound's thread does not wait on it. The figures are copied
    // because the encoder goes at the end of this method.
    const bool written = encoder->Finish();
    _lastDropped = encoder->FramesDropped();
    _lastFactor = encoder->RealTimeFactor();
    return written ? VideoPath() : std::filesystem::path();
}

bool ScreenRecorder::IsRecording() const {
    return _encoder != nullptr;
}

void ScreenRecorder::OfferFrame() {
    if (!IsRecording()) {
        return;
    }
    GraphicsDevice& device = GraphicsDevice::Current();
    // Frames are shown when one was shown since the last call.
    const std::int64_t shown = device.FramesShown();
    const bool showsFrames = shown != std::exchange(_framesShown, shown);
    // The number of the frame that belongs to this moment: at 30 frames a second, 0.05 seconds
    // give 1.5 and so frame 1. The small addition lets a product that rounding left just under 3
    // count as 3.
    const auto due =
        static_cast<std::int64_t>(std::floor((Time::UnscaledNow() - _startTime) * _framesPerSecond + 1e-6));
    if (due < _nextFrame) {
        return;
    }
    // At 60 offers and 30 recorded frames a second, about every other offer is skipped. After a
    // slow stretch numbers are left out: if 2 was next and 5 is due, 5 is added and 6 comes next.
    _nextFrame = due + 1;
    if (showsFrames) {
        // Read as the window shows it, and handed to the encoder a frame later, so that nothing is drawn twice and
        // nobody waits for the graphics device.
        _readsShownFrames = true;
        device.ReadNextShownFrame([this, due](std::span<const std::uint8_t> rgba, int width, int height) {
            // The encoder is set and taken on this thread, so only the sound's thread needs the lock to read it.
            if (_encoder != nullptr) {
                _encoder->AddFrame(AtRecordingSize(rgba, width, height), due);
            }
        });
        return;
    }
    // Where nothing is shown, the frame is drawn for the recording alone.
    const TexturePtr picture = Rendering::Get().CaptureScreen();
    if (picture != nullptr) {
        _encoder->AddFrame(AtRecordingSize(picture->Bytes(), picture->Width(), picture->Height()), due);
    }
}

// The result points into the given picture or into _resized, so it holds only until either
// changes; the next call may overwrite _resized.
std::span<const std::uint8_t> ScreenRecorder::AtRecordingSize(std::span<const std::uint8_t> rgba, int width,
                                                              int height) {
    if (width == _size.x && height == _size.y) {
        return rgba;
    }
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return {};
    }
    // The nearest pixel: this happens only from a resize to the end of the recording, and keeps the video going.
    _resized.resize(static_cast<std::size_t>(_size.x) * _size.y * 4);
    for (int y = 0; y < _size.y; ++y) {
        // Whole-number division picks the source row, and the column below likewise: from 320
        // pixels to 640, column 101 takes column 50. The last index stays below the source's size.
        const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(y * height / _size.y) * width * 4;
        std::uint8_t* to = _resized.data() + static_cast<std::size_t>(y) * _size.x * 4;
        for (int x = 0; x < _size.x; ++x) {
            std::memcpy(to + static_cast<std::size_t>(x) * 4, from + static_cast<std::size_t>(x * width / _size.x) * 4,
                        4);
        }
    }
    return _resized;
}

std::int64_t ScreenRecorder::FramesDropped() const {
    return _encoder ? _encoder->FramesDropped() : _lastDropped;
}

double ScreenRecorder::RealTimeFactor() const {
    return _encoder ? _encoder->RealTimeFactor() : _lastFactor;
}

// The former mixer is let go before the new one is taken, so at most one feeds the encoder. Null
// only lets go, which also covers a game without sound output.
void ScreenRecorder::Listen(Mixer* mixer) {
    if (_listened != nullptr) {
        _listened->SetListener(nullptr);
    }
    _listened = mixer;
    if (mixer != nullptr) {
        mixer->SetListener([this](std::span<const float> samples) {
            const std::scoped_lock lock(_encoderMutex);
            if (_encoder != nullptr) {
                _encoder->AddSound(samples);
            }
        });
    }
}

}  // namespace engine
