#include "ffmpeg/format_input.hpp"

#include <mutex>

#include <fmt/format.h>

namespace media_core::ffmpeg {

namespace {

// MPEG-4 and QuickTime, transport and program streams, Matroska and WebM, AVI, MXF, and
// the sound files the importer takes.
constexpr const char* kDemuxers = "mov,mpegts,mpeg,matroska,avi,mxf,wav,w64,aiff,caf,mp3,flac,ogg,aac";

int stop_requested(void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load(std::memory_order_relaxed); }

// A stopped open is an interruption, not a file the demuxers cannot read.
MediaError open_failed(int code, const std::atomic<bool>* stop) {
    if (code == AVERROR_EXIT || (stop && stop->load(std::memory_order_relaxed))) return MediaError::cancelled();
    return unsupported("the system cannot read this file");
}

struct Dictionary {
    AVDictionary* d = nullptr;
    ~Dictionary() { av_dict_free(&d); }
};

}  // namespace

void quiet_library() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::string error_text(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

tl::expected<FormatInput, MediaError> open_format_input(const MediaFile& file, const std::atomic<bool>* stop) {
    quiet_library();
    // The checked descriptor, named through /proc so the path cannot be swapped meanwhile.
    const std::string url = fmt::format("file:/proc/self/fd/{}", file.fd());
    Dictionary options;
    av_dict_set(&options.d, "protocol_whitelist", "file", 0);
    av_dict_set(&options.d, "format_whitelist", kDemuxers, 0);
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) return tl::unexpected(decode_failed("out of memory"));
    if (stop) raw->interrupt_callback = {stop_requested, const_cast<std::atomic<bool>*>(stop)};
    if (const int code = avformat_open_input(&raw, url.c_str(), nullptr, &options.d); code < 0)
        return tl::unexpected(open_failed(code, stop));
    FormatInput input(raw);
    if (const int code = avformat_find_stream_info(input.get(), nullptr); code < 0)
        return tl::unexpected(open_failed(code, stop));
    return input;
}

}  // namespace media_core::ffmpeg
