/*
 * Two readers look into a finished video file, each opening it through libavformat and closing it
 * again before returning. ReadBack goes through the packets without decoding them and gathers
 * codecs, size, frame count and stream ends. FindOnsets decodes the same kind of file and looks
 * for the first bright picture and the first loud sample. Both turn stream ticks into seconds
 * through Seconds, and both return the struct's defaults when the file cannot be opened, so a
 * caller tells a failure by empty names or by -1.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine::video_facts {

/// What a video file holds, as the codec libraries read it back.
struct VideoFacts {
    std::string VideoCodec;
    std::string AudioCodec;
    int Width = 0;
    int Height = 0;
    double FramesPerSecond = 0;
    int Frames = 0;
    double VideoSeconds = 0;
    double AudioSeconds = 0;
};

// Ticks count in the stream's own time base, which differs between the streams of one file: with a
// base of 1/15360, 30720 ticks are 2 seconds.
inline double Seconds(const AVStream* stream, std::int64_t ticks) {
    return static_cast<double>(ticks) * av_q2d(stream->time_base);
}

inline VideoFacts ReadBack(const std::filesystem::path& path) {
    VideoFacts facts;
    AVFormatContext* format = nullptr;
    // On failure libavformat frees the context itself, so the early return leaves nothing to
    // close.
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        return facts;
    }
    avformat_find_stream_info(format, nullptr);
    // One end per stream, in ticks of that stream. A stream without packets keeps 0 and so lasts 0
    // seconds.
    std::vector<std::int64_t> ends(format->nb_streams, 0);
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        const AVStream* stream = format->streams[packet->stream_index];
        // Packets come in decoding order, so with B-frames the last one read need not be the last
        // one shown. Timestamps 0, 3, 1, 2 of duration 1 must end at 4, where the last packet
        // alone would give 3.
        ends[packet->stream_index] = std::max(ends[packet->stream_index], packet->pts + packet->duration);
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            // Counts packets, not decoded pictures; libavformat hands out one video frame per
            // packet.
            ++facts.Frames;
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        const char* name = avcodec_get_name(stream->codecpar->codec_id);
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            facts.VideoCodec = name;
            facts.Width = stream->codecpar->width;
            facts.Height = stream->codecpar->height;
            facts.FramesPerSecond = av_q2d(stream->avg_frame_rate);
            // The end is measured from timestamp zero, not from the first packet: a stream that
            // starts at 1 second and runs for 2 reports 3.
            facts.VideoSeconds = Seconds(stream, ends[i]);
        } else if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            facts.AudioCodec = name;
            facts.AudioSeconds = Seconds(stream, ends[i]);
        }
    }
    avformat_close_input(&format);
    return facts;
}

/// The first moments, in seconds of the video, at which the picture's middle turns bright and the sound turns loud;
/// -1 for one that never does.
struct Onsets {
    double Picture = -1;
    double Sound = -1;
};

inline Onsets FindOnsets(const std::filesystem::path& path, float loudness) {
    Onsets onsets;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        return onsets;
    }
    avformat_find_stream_info(format, nullptr);
    // A null entry marks a stream that has no usable decoder; the loops below pass over it.
    std::vector<AVCodecContext*> decoders(format->nb_streams, nullptr);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* parameters = format->streams[i]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (codec == nullptr) {
            continue;
        }
        decoders[i] = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoders[i], parameters);
        // Gives the decoder the unit of the packets' timestamps, which it needs to move an audio
        // frame's time when it skips samples at the start.
        decoders[i]->pkt_timebase = format->streams[i]->time_base;
        if (avcodec_open2(decoders[i], codec, nullptr) < 0) {
            // Freeing also sets the entry back to null, so the stream counts as one without a
            // decoder.
            avcodec_free_context(&decoders[i]);
        }
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Empties the decoder of whatever frames are ready. One packet may yield none or several, so
    // it receives until the decoder reports that it wants more input or has ended.
    const auto take = [&](unsigned index) {
        AVCodecContext* decoder = decoders[index];
        const AVStream* stream = format->streams[index];
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            const double at = Seconds(stream, frame->best_effort_timestamp);
            if (decoder->codec_type == AVMEDIA_TYPE_VIDEO && onsets.Picture < 0) {
                // Rows lie linesize bytes apart, which may be more than the width because of
                // padding. With 1280x720 and a linesize of 1280 the middle is byte 360 * 1280 +
                // 640 = 461440. Reading one byte per pixel presumes eight-bit planar video whose
                // first plane is luma.
                const std::uint8_t luma = frame->data[0][frame->height / 2 * frame->linesize[0] + frame->width / 2];
                if (luma > 128) {
                    onsets.Picture = at;
                }
            } else if (decoder->codec_type == AVMEDIA_TYPE_AUDIO && onsets.Sound < 0 &&
                       decoder->sample_fmt == AV_SAMPLE_FMT_FLTP) {
                // Planar samples keep each channel apart, so this hears the first channel alone.
                // Audio in another sample format leaves Sound at -1.
                const auto* samples = reinterpret_cast<const float*>(frame->data[0]);
                for (int i = 0; i < frame->nb_samples; ++i) {
                    if (std::abs(samples[i]) > loudness) {
                        // The frame's time belongs to its first sample: a hit at sample 480 of a
                        // 48000 Hz frame that starts at 1 second is at 1.01.
                        onsets.Sound = at + static_cast<double>(i) / frame->sample_rate;
                        break;
                    }
                }
            }
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        const auto index = static_cast<unsigned>(packet->stream_index);
        if (decoders[index] != nullptr && avcodec_send_packet(decoders[index], packet) >= 0) {
            take(index);
        }
        av_packet_unref(packet);
    }
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (decoders[i] != nullptr) {
            // A null packet tells the decoder that the input has ended, and it gives out the
            // frames it held back for reordering. Without it, an onset in the last frames would be
            // missed.
            avcodec_send_packet(decoders[i], nullptr);
            take(i);
            avcodec_free_context(&decoders[i]);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
    return onsets;
}

}  // namespace engine::video_facts
