/*
 * Turns RGBA pictures and mono float samples into a compressed video file through FFmpeg. The
 * caller's thread opens the file and the codecs in Start and afterwards only queues data under
 * _mutex, while one worker thread takes it, converts it, encodes it and writes the packets. Finish
 * raises _stopping and joins the worker once the queues are empty; only then does the caller's
 * thread pad the sound, drain the encoders and write the trailer. The encoders are thus used by
 * one thread at a time and need no lock of their own.
 */
#include "engine/platform/video_encoder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/core/log.h"

namespace engine {

// The first string is FFmpeg's name of an encoder, which OpenVideo looks up and also compares to
// choose its speed options. OpenAudio recognises WebM by the extension. A name changed here has to
// be changed in those tests too.
VideoFormat FormatOf(VideoEncoderKind kind) {
    switch (kind) {
        case VideoEncoderKind::H263:
            return {"h263", ".3gp"};
        case VideoEncoderKind::MPEG_4_SP:
            return {"mpeg4", ".mp4"};
        case VideoEncoderKind::VP8:
            return {"libvpx", ".webm"};
        case VideoEncoderKind::HEVC:
            return {"libx265", ".mp4"};
        case VideoEncoderKind::DEFAULT:
        case VideoEncoderKind::H264:
            break;
    }
    // Also reached by a number outside the enum, such as a 9 cast from stored data, so the caller
    // gets a usable format for it.
    return {"libx264", ".mp4"};
}

std::int64_t RecordingBitRate(int width, int height, int framesPerSecond, int quality, float codecFactor) {
    // The widened first factor makes the whole chain 64-bit: 1920 × 1080 × 30 × 50 is
    // 3,110,400,000, more than an int holds. With a codec factor of 0.5 the result is
    // 1,555,200,000.
    const std::int64_t product = std::int64_t{width} * height * framesPerSecond * quality;
    return static_cast<std::int64_t>(codecFactor * static_cast<float>(product));
}

namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// One picture on its way to the worker. Its buffer comes from _spare when one is there and goes
// back after encoding, so a steady recording soon stops allocating.
struct Picture {
    std::vector<std::uint8_t> Rgba;
    std::int64_t Index = 0;
};

// Holds one recording at a time and can be started again after Finish. Start, AddFrame, AddSound
// and Finish belong to one thread; Work and the Encode methods run on the worker.
class CodecEncoder final : public VideoEncoder {
public:
    ~CodecEncoder() override {
        // A std::thread destroyed while joinable ends the process, so a recording still running is
        // finished here, which joins the worker.
        if (IsRunning()) {
            Finish();
        }
        Close();
    }

    bool Start(const VideoEncoderSettings& settings) override {
        if (IsRunning()) {
            return false;
        }
        _settings = settings;
        // Counters and flags are reset before the worker exists, so it cannot see values of an
        // earlier recording.
        _written = 0;
        _dropped = 0;
        _encodeSeconds = 0;
        _failed = false;
        _stopping = false;
        _soundSamplesWritten = 0;
        if (!Open()) {
            // Open can stop halfway, with some objects made and others null; Close accepts that
            // state. The file is closed before it is removed, since some systems refuse to delete
            // an open one.
            Close();
            RemoveFile();
            return false;
        }
        _running = true;
        _worker = std::thread([this] { Work(); });
        return true;
    }

    void AddFrame(std::span<const std::uint8_t> rgba, std::int64_t index) override {
        // Computed in size_t so that large sides do not overflow an int. A buffer of another
        // length is ignored without being counted as dropped, because EncodePicture reads Width ×
        // Height × 4 bytes unchecked.
        const auto size = static_cast<std::size_t>(_settings.Width) * static_cast<std::size_t>(_settings.Height) * 4;
        if (!IsRunning() || rgba.size() != size) {
            return;
        }
        Picture picture{.Index = index};
        {
            // Only this thread adds pictures, so the room seen here is still there once the picture is copied.
            const std::scoped_lock lock(_mutex);
            // A dropped picture leaves a gap in the indices, and as the index is the timestamp,
            // the picture before it stays on screen longer and later ones keep their time.
            if (_pictures.size() >= QueueCap) {
                ++_dropped;
                return;
            }
            if (!_spare.empty()) {
                picture.Rgba = std::move(_spare.back());
                _spare.pop_back();
            }
        }
        // Copied outside the lock, so that neither the worker nor the sound waits for it.
        picture.Rgba.assign(rgba.begin(), rgba.end());
        {
            const std::scoped_lock lock(_mutex);
            _pictures.push_back(std::move(picture));
        }
        _wake.notify_one();
    }

    void AddSound(std::span<const float> samples) override {
        if (!IsRunning() || _audio == nullptr) {
            return;
        }
        const std::scoped_lock lock(_mutex);
        // The worker is not woken for sound alone: it takes the samples along with the next
        // picture, at Finish, or when it next comes round its loop.
        _sound.insert(_sound.end(), samples.begin(), samples.end());
    }

    bool Finish() override {
        if (!IsRunning()) {
            return false;
        }
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        // Returns once the worker has emptied both queues. From here on this thread may use the
        // encoders, _pendingSound and _lastIndex without a lock.
        _worker.join();
        _running = false;
        bool ok = !_failed;
        if (ok) {
            // Has to come before the drain: an encoder that has been told of the end accepts no
            // more frames.
            PadSound();
            ok = Drain(_video, _videoStream) && (_audio == nullptr || Drain(_audio, _audioStream));
        }
        if (ok) {
            // The trailer completes the container's index, so it follows the last packet of both
            // streams and precedes the closing of the file.
            const int code = av_write_trailer(_format);
            ok = code >= 0;
            if (!ok) {
                Log::Error("The video's end could not be written: {}", ErrorText(code));
            }
        }
        // What is still buffered reaches the disk as the file closes, and may not fit.
        if (ok && avio_closep(&_format->pb) < 0) {
            Log::Error("The video {} could not be written to the end", _settings.Path.string());
            ok = false;
        }
        Close();
        if (!ok) {
            RemoveFile();
        }
        return ok;
    }

    bool IsRunning() const override { return _running; }
    std::int64_t FramesWritten() const override { return _written; }
    std::int64_t FramesDropped() const override { return _dropped; }
    double RealTimeFactor() const override {
        // Read once, so that the test and the division use the same value while the worker adds to
        // it. 300 frames at 30 a second, encoded in 2 seconds, give 10 / 2 = 5.
        const double seconds = _encodeSeconds;
        return seconds > 0 ? static_cast<double>(_written) / _settings.FramesPerSecond / seconds : 0;
    }

private:
    // The encoders are opened before the file is created, so a missing codec does not touch the
    // disk. The header comes last because it describes streams whose parameters must be known by
    // then.
    bool Open() {
        const std::string path = _settings.Path.string();
        // With no format given, FFmpeg picks the container by the path's extension, so the path
        // must carry the one from FormatOf.
        int code = avformat_alloc_output_context2(&_format, nullptr, nullptr, path.c_str());
        if (code < 0 || _format == nullptr) {
            Log::Error("No container for {}: {}", path, ErrorText(code));
            return false;
        }
        if (!OpenVideo() || (_settings.WithAudio && !OpenAudio())) {
            return false;
        }
        code = avio_open(&_format->pb, path.c_str(), AVIO_FLAG_WRITE);
        if (code < 0) {
            Log::Error("The video {} cannot be written: {}", path, ErrorText(code));
            return false;
        }
        _fileMade = true;
        code = avformat_write_header(_format, nullptr);
        if (code < 0) {
            Log::Error("The video's header could not be written: {}", ErrorText(code));
            return false;
        }
        return true;
    }

    bool OpenVideo() {
        const std::string name(FormatOf(_settings.Kind).Codec);
        const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
        if (codec == nullptr) {
            Log::Error("There is no {} encoder", name);
            return false;
        }
        _videoStream = avformat_new_stream(_format, nullptr);
        _video = avcodec_alloc_context3(codec);
        if (_videoStream == nullptr || _video == nullptr) {
            return false;
        }
        // Pictures in 4:2:0 colour have even sides: a window of odd size loses its last column or row.
        _video->width = _settings.Width & ~1;
        _video->height = _settings.Height & ~1;
        // One tick is one frame, so a picture's index serves as its timestamp: index 45 at 30
        // frames a second is shown at 1.5 seconds.
        _video->time_base = {1, _settings.FramesPerSecond};
        _video->framerate = {_settings.FramesPerSecond, 1};
        _video->pix_fmt = AV_PIX_FMT_YUV420P;
        _video->bit_rate = _settings.BitRate;
        // A key picture at least about every two seconds, 60 frames at a rate of 30, which bounds
        // how far a player must decode after a seek.
        _video->gop_size = _settings.FramesPerSecond * 2;
        _video->thread_count = 2;
        // These options give up some compression for speed, so that the worker can keep up and
        // fewer pictures are dropped at the queue's cap.
        if (name == "libx264" || name == "libx265") {
            av_opt_set(_video->priv_data, "preset", "veryfast", 0);
        } else if (name == "libvpx") {
            av_opt_set(_video->priv_data, "deadline", "realtime", 0);
            av_opt_set_int(_video->priv_data, "cpu-used", 8, 0);
        }
        // Containers such as MP4 keep the codec's setup data in their own header. The flag has to
        // be set before avcodec_open2, which produces that data.
        if ((_format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
            _video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        int code = avcodec_open2(_video, codec, nullptr);
        if (code < 0) {
            Log::Error("The {} encoder did not start at {}×{}: {}", name, _settings.Width, _settings.Height,
                       ErrorText(code));
            return false;
        }
        avcodec_parameters_from_context(_videoStream->codecpar, _video);
        // A wish only: avformat_write_header may choose another unit, which is why Send rescales
        // each packet's times.
        _videoStream->time_base = _video->time_base;
        _videoStream->avg_frame_rate = _video->framerate;
        _scaler = sws_getContext(_video->width, _video->height, AV_PIX_FMT_RGBA, _video->width, _video->height,
                                 AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        _frame = av_frame_alloc();
        if (_scaler == nullptr || _frame == nullptr) {
            return false;
        }
        // av_frame_get_buffer sizes its planes from the format and sides, so they are set first.
        _frame->format = _video->pix_fmt;
        _frame->width = _video->width;
        _frame->height = _video->height;
        return av_frame_get_buffer(_frame, 0) >= 0;
    }

    bool OpenAudio() {
        const bool isWebm = FormatOf(_settings.Kind).Extension == ".webm";
        const AVCodec* codec = avcodec_find_encoder_by_name(isWebm ? "libopus" : "aac");
        if (codec == nullptr) {
            Log::Error("There is no sound encoder for this video");
            return false;
        }
        _audioStream = avformat_new_stream(_format, nullptr);
        _audio = avcodec_alloc_context3(codec);
        if (_audioStream == nullptr || _audio == nullptr) {
            return false;
        }
        // Opus works at 48,000 samples a second and not at 44,100, so WebM sound is resampled; AAC
        // takes the rate of the incoming samples.
        _audio->sample_rate = isWebm ? 48000 : _settings.SoundSampleRate;
        // Packed for Opus, planar for AAC. With a single channel both are the same run of floats
        // in data[0], which SendWholeSoundFrames depends on; a second channel would break its
        // copy.
        _audio->sample_fmt = isWebm ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&_audio->ch_layout, 1);
        _audio->bit_rate = 128000;
        // One tick is one sample, so _soundSamplesWritten can be used as a timestamp directly.
        _audio->time_base = {1, _audio->sample_rate};
        if ((_format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
            _audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        int code = avcodec_open2(_audio, codec, nullptr);
        if (code < 0) {
            Log::Error("The sound encoder did not start: {}", ErrorText(code));
            return false;
        }
        avcodec_parameters_from_context(_audioStream->codecpar, _audio);
        _audioStream->time_base = _audio->time_base;
        AVChannelLayout mono;
        av_channel_layout_default(&mono, 1);
        code = swr_alloc_set_opts2(&_resampler, &_audio->ch_layout, _audio->sample_fmt, _audio->sample_rate, &mono,
                                   AV_SAMPLE_FMT_FLT, _settings.SoundSampleRate, 0, nullptr);
        if (code < 0 || swr_init(_resampler) < 0) {
            return false;
        }
        _soundFrame = av_frame_alloc();
        if (_soundFrame == nullptr) {
            return false;
        }
        _soundFrame->format = _audio->sample_fmt;
        _soundFrame->sample_rate = _audio->sample_rate;
        // An encoder with fixed frames tells its size once opened, for instance 1024 samples for
        // AAC. Zero means that it takes frames of different sizes, and 1024 is then used.
        _soundFrame->nb_samples = _audio->frame_size > 0 ? _audio->frame_size : 1024;
        av_channel_layout_copy(&_soundFrame->ch_layout, &_audio->ch_layout);
        return av_frame_get_buffer(_soundFrame, 0) >= 0;
    }

    // The worker's loop: takes at most one picture and all waiting sound under the lock, then
    // encodes both without it. After a failure it goes on emptying the queues without encoding, so
    // that Finish can still join it.
    void Work() {
        std::vector<float> sound;
        while (true) {
            Picture picture;
            bool hasPicture = false;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_pictures.empty() || !_sound.empty(); });
                if (!_pictures.empty()) {
                    picture = std::move(_pictures.front());
                    _pictures.pop_front();
                    hasPicture = true;
                }
                // Swapping exchanges two buffers and copies no samples, so the lock is held
                // briefly however much sound waits.
                sound.swap(_sound);
                _sound.clear();
                // Stopping alone is not enough to leave: with three pictures queued at Finish, the
                // loop runs three more times first.
                if (!hasPicture && sound.empty() && _stopping) {
                    return;
                }
            }
            // Taken after the wait, so that idle time does not count against the real-time factor.
            const auto began = std::chrono::steady_clock::now();
            if (!_failed && !sound.empty()) {
                _failed = !EncodeSound(sound);
            }
            sound.clear();
            if (!_failed && hasPicture) {
                _failed = !EncodePicture(picture);
            }
            // A separate read and write suffice on this atomic, since no other thread writes it
            // while the worker runs.
            _encodeSeconds =
                _encodeSeconds + std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            if (hasPicture) {
                const std::scoped_lock lock(_mutex);
                _spare.push_back(std::move(picture.Rgba));
            }
        }
    }

    // Converts one picture to the encoder's colour format, flips it and sends it. A picture counts
    // as written once the encoder has accepted it, though its packet may come out later.
    bool EncodePicture(const Picture& picture) {
        // The encoder may still hold the previous picture's buffer. This gives the frame a new one
        // in that case; otherwise the conversion would overwrite a picture being encoded.
        if (av_frame_make_writable(_frame) < 0) {
            return false;
        }
        // The rows come from the bottom, and the video's from the top.
        const int stride = _settings.Width * 4;
        // Starts at the last row in memory, the top of the screen, and steps back by a negative
        // stride. At 101 × 51 the stride is 404 and the start 20,200; the video takes 100 × 50, so
        // the row left out is the first in memory, the screen's bottom one.
        const std::uint8_t* planes[] = {picture.Rgba.data() +
                                        static_cast<std::ptrdiff_t>(stride) * (_settings.Height - 1)};
        const int strides[] = {-stride};
        sws_scale(_scaler, planes, strides, 0, _video->height, _frame->data, _frame->linesize);
        _frame->pts = picture.Index;
        if (!Send(_video, _videoStream, _frame)) {
            return false;
        }
        ++_written;
        return true;
    }

    /// Converts the played samples to the encoder's rate and hands them over a frame at a time.
    bool EncodeSound(std::span<const float> samples) {
        if (_audio == nullptr) {
            return true;
        }
        const std::uint8_t* input[] = {reinterpret_cast<const std::uint8_t*>(samples.data())};
        // An upper bound that includes samples held inside the resampler; the count really made
        // comes from swr_convert, and just that many are kept.
        const int room = swr_get_out_samples(_resampler, static_cast<int>(samples.size()));
        std::vector<float> converted(static_cast<std::size_t>(std::max(room, 0)));
        std::uint8_t* output[] = {reinterpret_cast<std::uint8_t*>(converted.data())};
        const int made = swr_convert(_resampler, output, room, input, static_cast<int>(samples.size()));
        if (made < 0) {
            return false;
        }
        _pendingSound.insert(_pendingSound.end(), converted.begin(), converted.begin() + made);
        return SendWholeSoundFrames();
    }

    // Sends as many full frames as _pendingSound holds and keeps the rest for the next call. With
    // 2500 samples and frames of 1024 it sends two and keeps 452.
    bool SendWholeSoundFrames() {
        const auto frameSize = static_cast<std::size_t>(_soundFrame->nb_samples);
        std::size_t used = 0;
        while (_pendingSound.size() - used >= frameSize) {
            if (av_frame_make_writable(_soundFrame) < 0) {
                return false;
            }
            std::copy_n(_pendingSound.begin() + static_cast<std::ptrdiff_t>(used), frameSize,
                        reinterpret_cast<float*>(_soundFrame->data[0]));
            _soundFrame->pts = _soundSamplesWritten;
            _soundSamplesWritten += static_cast<std::int64_t>(frameSize);
            used += frameSize;
            if (!Send(_audio, _audioStream, _soundFrame)) {
                return false;
            }
        }
        // Erased once after the loop, as removing each frame from the front would move the
        // remaining samples every time.
        _pendingSound.erase(_pendingSound.begin(), _pendingSound.begin() + static_cast<std::ptrdiff_t>(used));
        return true;
    }

    /// Fills the sound up to the picture's end with silence, so that the sound track lasts as long as the video even
    /// when nothing was played, or no sound device took the mixer's output.
    void PadSound() {
        if (_audio == nullptr || _failed) {
            return;
        }
        // Indices count from 0, so the picture track ends one frame after the last index. If no
        // picture was sent, _lastIndex is -1 and no sound is wanted.
        const std::int64_t lastFrame = _lastIndex + 1;
        // With a last index of 89 at 30 frames a second this is 90 frames, or 132,300 samples at
        // 44,100. Sound that is already longer is not cut.
        const std::int64_t wanted = av_rescale_q(lastFrame, _video->time_base, _audio->time_base);
        const std::int64_t have = _soundSamplesWritten + static_cast<std::int64_t>(_pendingSound.size());
        if (wanted > have) {
            _pendingSound.resize(_pendingSound.size() + static_cast<std::size_t>(wanted - have), 0.0f);
        }
        const auto frameSize = static_cast<std::size_t>(_soundFrame->nb_samples);
        if (_pendingSound.size() % frameSize != 0) {
            // Only whole frames are sent, so the tail is filled up too: 132,300 samples become 130
            // frames of 1024, or 133,120.
            _pendingSound.resize((_pendingSound.size() / frameSize + 1) * frameSize, 0.0f);
        }
        _failed = !SendWholeSoundFrames();
    }

    // Gives one frame to an encoder and writes the packets that are ready, which may be none or
    // several. A null frame announces the end and brings out what the encoder held back.
    bool Send(AVCodecContext* context, AVStream* stream, const AVFrame* frame) {
        if (frame != nullptr && context == _video) {
            _lastIndex = std::max(_lastIndex, frame->pts);
        }
        int code = avcodec_send_frame(context, frame);
        if (code < 0 && code != AVERROR_EOF) {
            Log::Error("A frame could not be encoded: {}", ErrorText(code));
            return false;
        }
        AVPacket* packet = av_packet_alloc();
        // Taking packets until there are none left keeps the encoder ready for the next frame;
        // left full, it would refuse that frame with EAGAIN, which counts as a failure above.
        while ((code = avcodec_receive_packet(context, packet)) >= 0) {
            av_packet_rescale_ts(packet, context->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const std::scoped_lock lock(_writeMutex);
            // Orders the packets of picture and sound by time and takes over the packet's data,
            // leaving the packet blank for the next round.
            code = av_interleaved_write_frame(_format, packet);
            if (code < 0) {
                av_packet_free(&packet);
                Log::Error("The video could not be written: {}", ErrorText(code));
                return false;
            }
        }
        av_packet_free(&packet);
        // EAGAIN means that the encoder wants more input and EOF that it is fully drained; any
        // other code is an error.
        return code == AVERROR(EAGAIN) || code == AVERROR_EOF;
    }

    bool Drain(AVCodecContext* context, AVStream* stream) { return Send(context, stream, nullptr); }

    // Frees everything in any state, half-open or already closed. It clears the queues without the
    // lock, so it may run only while there is no worker. The buffers in _spare are kept for the
    // next recording.
    void Close() {
        if (_format != nullptr && _format->pb != nullptr) {
            // Freeing the format context does not close its file, so this comes first.
            avio_closep(&_format->pb);
        }
        avformat_free_context(_format);
        _format = nullptr;
        avcodec_free_context(&_video);
        avcodec_free_context(&_audio);
        av_frame_free(&_frame);
        av_frame_free(&_soundFrame);
        sws_freeContext(_scaler);
        _scaler = nullptr;
        swr_free(&_resampler);
        // The streams belong to the format context and went with it; these pointers are only
        // forgotten.
        _videoStream = nullptr;
        _audioStream = nullptr;
        _pictures.clear();
        _sound.clear();
        _pendingSound.clear();
        _lastIndex = -1;
    }

    void RemoveFile() {
        if (_fileMade) {
            std::error_code ignored;
            // The overload with an error code does not throw, which matters because the destructor
            // can come here through Finish.
            std::filesystem::remove(_settings.Path, ignored);
            _fileMade = false;
        }
    }

    VideoEncoderSettings _settings;
    AVFormatContext* _format = nullptr;
    AVCodecContext* _video = nullptr;
    AVCodecContext* _audio = nullptr;
    AVStream* _videoStream = nullptr;
    AVStream* _audioStream = nullptr;
    AVFrame* _frame = nullptr;
    AVFrame* _soundFrame = nullptr;
    SwsContext* _scaler = nullptr;
    SwrContext* _resampler = nullptr;
    // Set once avio_open has succeeded, which creates the file or empties an existing one.
    bool _fileMade = false;

    std::thread _worker;
    // Guards _pictures, _spare, _sound and _stopping, which both threads use.
    std::mutex _mutex;
    std::mutex _writeMutex;
    std::condition_variable _wake;
    std::deque<Picture> _pictures;
    std::vector<std::vector<std::uint8_t>> _spare;
    std::vector<float> _sound;
    bool _stopping = false;

    // The worker's own; read by the game's thread only after it has ended.
    std::vector<float> _pendingSound;
    std::int64_t _soundSamplesWritten = 0;
    // The highest picture index sent to the encoder, -1 before the first.
    std::int64_t _lastIndex = -1;

    std::atomic<bool> _running = false;
    // Raised by the worker at the first error; Finish reads it after the join to decide whether
    // the file is kept.
    std::atomic<bool> _failed = false;
    std::atomic<std::int64_t> _written = 0;
    std::atomic<std::int64_t> _dropped = 0;
    std::atomic<double> _encodeSeconds = 0;
};

}  // namespace

std::unique_ptr<VideoEncoder> MakeVideoEncoder() {
    // Applies to the whole process, so FFmpeg's messages from other users of the library are
    // limited to errors as well.
    av_log_set_level(AV_LOG_ERROR);
    return std::make_unique<CodecEncoder>();
}

}  // namespace engine
