#pragma once

#include <algorithm>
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

inline double Seconds(const AVStream* stream, std::int64_t ticks) {
    return static_cast<double>(ticks) * av_q2d(stream->time_base);
}

inline VideoFacts ReadBack(const std::filesystem::path& path) {
    VideoFacts facts;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        return facts;
    }
    avformat_find_stream_info(format, nullptr);
    std::vector<std::int64_t> ends(format->nb_streams, 0);
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        const AVStream* stream = format->streams[packet->stream_index];
        ends[packet->stream_index] = std::max(ends[packet->stream_index], packet->pts + packet->duration);
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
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
            facts.VideoSeconds = Seconds(stream, ends[i]);
        } else if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            facts.AudioCodec = name;
            facts.AudioSeconds = Seconds(stream, ends[i]);
        }
    }
    avformat_close_input(&format);
    return facts;
}

}  // namespace engine::video_facts
