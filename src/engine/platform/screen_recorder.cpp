#include "engine/platform/screen_recorder.h"

#include <cmath>
#include <cstdlib>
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

ScreenRecorder::~ScreenRecorder() {
    if (IsRecording()) {
        StopRecording();
    }
}

ScreenRecorder& ScreenRecorder::Shared() {
    static ScreenRecorder recorder;
    return recorder;
}

std::filesystem::path ScreenRecorder::VideosFolder() {
    const char* videos = std::getenv("XDG_VIDEOS_DIR");
    if (videos != nullptr && *videos != '\0') {
        return videos;
    }
    return Storage::DataFolder();
}

std::filesystem::path ScreenRecorder::VideoPath() const {
    return VideosFolder() / _folderName / (_videoName + std::string(FormatOf(_kind).Extension));
}

bool ScreenRecorder::StartRecording() {
    if (IsRecording()) {
        return true;
    }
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
    Listen(nullptr);
    if (std::exchange(_readsShownFrames, false)) {
        GraphicsDevice::Current().FinishFrameReads();
    }
    std::unique_ptr<VideoEncoder> encoder;
    {
        const std::scoped_lock lock(_encoderMutex);
        encoder = std::move(_encoder);
    }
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
    const auto due =
        static_cast<std::int64_t>(std::floor((Time::UnscaledNow() - _startTime) * _framesPerSecond + 1e-6));
    if (due < _nextFrame) {
        return;
    }
    _nextFrame = due + 1;
    if (showsFrames) {
        // Read as the window shows it, and handed to the encoder a frame later, so that nothing is drawn twice and
        // nobody waits for the graphics device.
        _readsShownFrames = true;
        device.ReadNextShownFrame([this, due](std::span<const std::uint8_t> rgba, int width, int height) {
            // The encoder is set and taken on this thread, so only the sound's thread needs the lock to read it.
            if (width == _size.x && height == _size.y && _encoder != nullptr) {
                _encoder->AddFrame(rgba, due);
            }
        });
        return;
    }
    // Where nothing is shown, the frame is drawn for the recording alone.
    const TexturePtr picture = Rendering::Get().CaptureScreen();
    if (picture != nullptr && picture->Width() == _size.x && picture->Height() == _size.y) {
        _encoder->AddFrame(picture->Bytes(), due);
    }
}

std::int64_t ScreenRecorder::FramesDropped() const {
    return _encoder ? _encoder->FramesDropped() : _lastDropped;
}

double ScreenRecorder::RealTimeFactor() const {
    return _encoder ? _encoder->RealTimeFactor() : _lastFactor;
}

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
