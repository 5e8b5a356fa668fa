/*
 * Plays a video file against a clock that the caller moves. Open decodes the whole sound track
 * into memory and shows the first picture; Play hands the sound from the current position to the
 * mixer; Advance moves the position and shows the pictures that have come due, holding one decoded
 * picture back until its time. The mixer's voice is started at the position and not moved
 * afterwards, so the seconds given to Advance have to keep the pace of the sound.
 */
#include "engine/platform/video_player.h"

#include <algorithm>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/log.h"

namespace engine {

namespace {

/// A demuxer and a decoder of one stream of a file.
class StreamReader {
public:
    StreamReader() = default;
    // The reader owns its FFmpeg objects through raw pointers, and a copy would free them twice.
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;
    ~StreamReader() { Close(); }

    // On failure, whatever was made so far stays until Close or the destructor, which both accept
    // a half-open reader.
    bool Open(const std::string& path, AVMediaType type) {
        if (avformat_open_input(&_format, path.c_str(), nullptr, nullptr) < 0 ||
            avformat_find_stream_info(_format, nullptr) < 0) {
            return false;
        }
        const AVCodec* codec = nullptr;
        _stream = av_find_best_stream(_format, type, -1, -1, &codec, 0);
        if (_stream < 0 || codec == nullptr) {
            return false;
        }
        _codec = avcodec_alloc_context3(codec);
        if (_codec == nullptr || avcodec_parameters_to_context(_codec, _format->streams[_stream]->codecpar) < 0) {
            return false;
        }
        _codec->thread_count = 2;
        _packet = av_packet_alloc();
        _frame = av_frame_alloc();
        return avcodec_open2(_codec, codec, nullptr) >= 0 && _packet != nullptr && _frame != nullptr;
    }

    void Close() {
        av_frame_free(&_frame);
        av_packet_free(&_packet);
        avcodec_free_context(&_codec);
        avformat_close_input(&_format);
        _stream = -1;
        _ended = false;
    }

    /// The next decoded frame, or null at the end of the stream or on a damaged one.
    AVFrame* Next() {
        // Asks the decoder first and feeds it another packet only when it answers EAGAIN, as one
        // packet may give no frame or several. The frame returned is the reader's own, and the
        // next call overwrites it.
        while (true) {
            const int received = avcodec_receive_frame(_codec, _frame);
            if (received >= 0) {
                return _frame;
            }
            if (received != AVERROR(EAGAIN) || _ended) {
                return nullptr;
            }
            if (av_read_frame(_format, _packet) < 0) {
                _ended = true;
                // An empty packet tells the decoder that the input is over, so that it releases
                // the frames it still holds for reordering. Without it the last pictures would be
                // lost.
                avcodec_send_packet(_codec, nullptr);
                continue;
            }
            // The file's other streams pass through here too, such as the sound when pictures are
            // read. Their packets are skipped but still have to be released below.
            if (_packet->stream_index == _stream) {
                avcodec_send_packet(_codec, _packet);
            }
            av_packet_unref(_packet);
        }
    }

    bool Rewind() {
        _ended = false;
        if (av_seek_frame(_format, _stream, 0, AVSEEK_FLAG_BACKWARD) < 0) {
            return false;
        }
        // Discards frames from before the seek, and lets a decoder that has reached its end accept
        // packets again.
        avcodec_flush_buffers(_codec);
        return true;
    }

    AVCodecContext* Codec() const { return _codec; }
    // For an open reader only: neither the format nor the stream number is checked.
    AVStream* Stream() const { return _format->streams[_stream]; }
    double Seconds(std::int64_t timestamp) const {
        // Timestamps count in the stream's own unit: with a time base of 1/15360, 7680 is 0.5
        // seconds.
        return static_cast<double>(timestamp) * av_q2d(Stream()->time_base);
    }
    double Duration() const {
        if (Stream()->duration > 0) {
            return Seconds(Stream()->duration);
        }
        // Some containers state a length only for the whole file, in microseconds. The result is 0
        // when neither length is known.
        return _format->duration > 0 ? static_cast<double>(_format->duration) / AV_TIME_BASE : 0;
    }

private:
    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    AVPacket* _packet = nullptr;
    AVFrame* _frame = nullptr;
    int _stream = -1;
    bool _ended = false;
};

/// Decodes the whole sound track at once into the mixer's form, mono at its rate: it is small beside the pictures,
/// and the mixer then plays it as any other sound.
std::vector<float> ReadSound(const std::string& path) {
    StreamReader reader;
    std::vector<float> sound;
    // A file without a sound track ends up here as well; the empty result makes the video play
    // silently.
    if (!reader.Open(path, AVMEDIA_TYPE_AUDIO)) {
        return sound;
    }
    AVCodecContext* codec = reader.Codec();
    AVChannelLayout mono;
    av_channel_layout_default(&mono, 1);
    SwrContext* resampler = nullptr;
    if (swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_FLT, SampleRate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0) {
        swr_free(&resampler);
        return sound;
    }
    while (const AVFrame* frame = reader.Next()) {
        const int room = swr_get_out_samples(resampler, frame->nb_samples);
        const std::size_t at = sound.size();
        // Grows by the most that the resampler could give, then shrinks to what it made, so the
        // samples stay in one unbroken run.
        sound.resize(at + static_cast<std::size_t>(std::max(room, 0)));
        std::uint8_t* output[] = {reinterpret_cast<std::uint8_t*>(sound.data() + at)};
        const int made = swr_convert(resampler, output, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                     frame->nb_samples);
        sound.resize(at + static_cast<std::size_t>(std::max(made, 0)));
    }
    swr_free(&resampler);
    return sound;
}

class CodecPlayer final : public VideoPlayer {
public:
    ~CodecPlayer() override { Close(); }

    bool Open(const std::filesystem::path& path) override {
        // Lets one player open file after file, and clears the state even if the new file then
        // fails.
        Close();
        const std::string name = path.string();
        if (!_video.Open(name, AVMEDIA_TYPE_VIDEO)) {
            Log::Error("The video {} cannot be played", name);
            Close();
            return false;
        }
        const AVCodecContext* codec = _video.Codec();
        // The sides come from the file, so they are checked before a texture of that size is made.
        if (codec->width <= 0 || codec->height <= 0 || codec->width > Texture::MaxSide ||
            codec->height > Texture::MaxSide) {
            Close();
            return false;
        }
        _picture = Texture::Create(codec->width, codec->height);
        _pending = av_frame_alloc();
        _duration = _video.Duration();
        _sound = std::make_shared<const std::vector<float>>(ReadSound(name));
        _isOpen = true;
        // Shows the first picture at position 0 without starting playback, and proves that the
        // file can be decoded at all.
        if (!ShowNext()) {
            Log::Error("The video {} has no picture that can be read", name);
            Close();
            return false;
        }
        return true;
    }

    void Close() override {
        StopSound();
        av_frame_free(&_pending);
        _hasPending = false;
        _video.Close();
        sws_freeContext(_scaler);
        _scaler = nullptr;
        _picture = nullptr;
        _sound = nullptr;
        _isOpen = false;
        _isPlaying = false;
        _position = 0;
        _duration = 0;
        _shown = 0;
        _atEnd = false;
    }

    bool IsOpen() const override { return _isOpen; }

    void Play() override {
        if (!_isOpen || _isPlaying) {
            return;
        }
        // At the end, Play starts over from the beginning. _atEnd matters on its own because the
        // pictures can run out before the stated duration is reached.
        if (_position >= _duration || _atEnd) {
            if (!_video.Rewind()) {
                return;
            }
            _position = 0;
            _atEnd = false;
            // Also drops a picture left pending from before the rewind, which would otherwise
            // appear at the wrong time.
            ShowNext();
        }
        _isPlaying = true;
        StartSound();
    }

    void Pause() override {
        _isPlaying = false;
        StopSound();
    }

    bool IsPlaying() const override { return _isPlaying; }

    void Advance(double seconds) override {
        if (!_isPlaying) {
            return;
        }
        // Negative steps count as zero, and the position stops at the duration.
        _position = std::min(_position + std::max(seconds, 0.0), _duration);
        // Catches up with the clock. At 25 pictures a second, a first step of 0.1 seconds shows
        // those at 0.04 and 0.08 and keeps the one at 0.12 pending.
        while (!_atEnd) {
            if (!_hasPending) {
                AVFrame* frame = _video.Next();
                if (frame == nullptr) {
                    // The clock runs on without pictures: the last one stays visible and the sound
                    // continues until the position reaches the duration.
                    _atEnd = true;
                    break;
                }
                // Takes the data out of the reader's frame, which the next call of Next reuses, so
                // that the picture can wait through several calls of Advance.
                av_frame_move_ref(_pending, frame);
                _hasPending = true;
            }
            // The margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1, and a
            // picture due at 1 second should not wait another step.
            if (FrameTime(_pending) > _position + 1e-6) {
                break;
            }
            Show(_pending);
            av_frame_unref(_pending);
            _hasPending = false;
        }
        if (_position >= _duration) {
            Pause();
            _atEnd = true;
        }
    }

    const TexturePtr& Picture() const override { return _picture; }
    double Position() const override { return _position; }
    double Duration() const override { return _duration; }
    std::int64_t FramesShown() const override { return _shown; }
    double SoundSeconds() const override { return _sound ? static_cast<double>(_sound->size()) / SampleRate : 0; }

private:
    // The picture's time from the start of its stream. With a time base of 1/90000, a start of
    // 126,000 and a stamp of 129,600, it is 3600 ticks or 0.04 seconds. A picture without a stamp
    // is taken as due now.
    double FrameTime(const AVFrame* frame) const {
        const std::int64_t stamp =
            frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        const std::int64_t start = _video.Stream()->start_time;
        return stamp == AV_NOPTS_VALUE ? _position : _video.Seconds(stamp - (start == AV_NOPTS_VALUE ? 0 : start));
    }

    /// Decodes and shows the next picture: the first, or the one that a rewind waits at.
    bool ShowNext() {
        av_frame_unref(_pending);
        _hasPending = false;
        AVFrame* frame = _video.Next();
        if (frame == nullptr) {
            return false;
        }
        Show(frame);
        return true;
    }

    void Show(const AVFrame* frame) {
        // Keeps the converter while the frame's size and format stay the same and rebuilds it when
        // they change within the stream. The output keeps the texture's size from Open.
        _scaler = sws_getCachedContext(_scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                       _picture->Width(), _picture->Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr);
        if (_scaler == nullptr) {
            return;
        }
        // The texture's rows run from the bottom, and the video's from the top.
        const int stride = _picture->Width() * 4;
        // Writes the first row to the end of the buffer and steps back: at 640 × 360 the stride is
        // 2560 and the start 919,040.
        std::uint8_t* planes[] = {_picture->Bytes().data() +
                                  static_cast<std::ptrdiff_t>(stride) * (_picture->Height() - 1)};
        const int strides[] = {-stride};
        sws_scale(_scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        _picture->Apply();
        ++_shown;
    }

    void StartSound() {
        Mixer* mixer = Audio::Output();
        if (mixer == nullptr || !_sound || _sound->empty()) {
            return;
        }
        // Position 2 skips 2 × SampleRate samples. A position past the end of a sound track
        // shorter than the pictures gives no voice at all.
        const auto from = std::min(static_cast<std::size_t>(_position * SampleRate), _sound->size());
        if (from == _sound->size()) {
            return;
        }
        // From the start the mixer shares the decoded track; from the middle it gets a copy of the
        // remainder, as it is handed a whole buffer and no offset.
        auto rest = from == 0 ? _sound
                              : std::make_shared<const std::vector<float>>(
                                    _sound->begin() + static_cast<std::ptrdiff_t>(from), _sound->end());
        // The voice's number belongs to this mixer, so StopSound goes back to it and does not ask
        // for the current output again.
        _mixer = mixer;
        _voice = mixer->Start(std::move(rest), 1, false);
    }

    void StopSound() {
        // Zero stands for no voice. Resetting both fields lets Pause and Close follow each other
        // without stopping a voice twice.
        if (_mixer != nullptr && _voice != 0) {
            _mixer->Stop(_voice);
        }
        _mixer = nullptr;
        _voice = 0;
    }

    StreamReader _video;
    SwsContext* _scaler = nullptr;
    TexturePtr _picture;
    Mixer::Samples _sound;
    Mixer* _mixer = nullptr;
    Mixer::VoiceId _voice = 0;
    bool _isOpen = false;
    bool _isPlaying = false;
    // No pictures are left to decode, or the clock has reached the duration; the next Play then
    // rewinds.
    bool _atEnd = false;
    /// The next picture, decoded and not yet due.
    AVFrame* _pending = nullptr;
    bool _hasPending = false;
    double _position = 0;
    double _duration = 0;
    // Counts the pictures converted since Open, including those shown again after a rewind.
    std::int64_t _shown = 0;
};

}  // namespace

std::unique_ptr<VideoPlayer> MakeVideoPlayer() {
    return std::make_unique<CodecPlayer>();
}

}  // namespace engine
