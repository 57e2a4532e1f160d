#pragma once
// Owning handles of FFmpeg's objects: each frees its object the way FFmpeg asks.

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace media_core::ffmpeg {

struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
// A demuxer's context, opened with `avformat_open_input`.
struct InputClose {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
// A muxer's context, made with `avformat_alloc_output_context2`.
struct OutputFree {
    void operator()(AVFormatContext* f) const { avformat_free_context(f); }
};
struct ScaleFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using FormatInput = std::unique_ptr<AVFormatContext, InputClose>;
using FormatOutput = std::unique_ptr<AVFormatContext, OutputFree>;
using Scaler = std::unique_ptr<SwsContext, ScaleFree>;

}  // namespace media_core::ffmpeg
