// Sound files through FFmpeg's demuxers and decoders, Opus through libopus.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <opus/opus.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "ffmpeg/format_input.hpp"
#include "ffmpeg/handles.hpp"
#include "media-core/decode_audio.hpp"
#include "media-core/media_file.hpp"
#include "platform/scope_guard.hpp"
#include "sound_collector.hpp"

namespace media_core {

namespace {

// Upper bound on what check_head reads from the start of a file; a shorter file is read whole.
constexpr std::size_t kHeaderBytes = 262144;
// At 48 kHz this is 120 ms, the longest an Opus packet can be, so the buffer of decode_opus holds
// the output of one packet.
constexpr int kOpusFrames = 5760;
constexpr int kOpusLostFrames = 960;  // a packet that will not decode counts as 20 ms of silence

AudioError error_of(AudioError::Kind kind, std::string text) { return AudioError::of(kind, std::move(text)); }

// FFmpeg's failures as sound errors.
AudioError library_error(int code) {
    // The order of the tests matters: FFmpeg's own codes are large negative tags and are matched
    // first, while plain errno values are small. AVERROR(ENOMEM), for example, fails the first two
    // tests and becomes an I/O error through the 4096 bound. Whatever is left counts as damage.
    if (code == AVERROR_INVALIDDATA || code == AVERROR_BUG) {
        return error_of(AudioError::Kind::Damaged, ffmpeg::error_text(code));
    }
    if (code == AVERROR_PATCHWELCOME) return error_of(AudioError::Kind::Unsupported, ffmpeg::error_text(code));
    if (code < 0 && AVUNERROR(code) < 4096)
        return AudioError::io(std::error_code(AVUNERROR(code), std::generic_category()));
    return error_of(AudioError::Kind::Damaged, ffmpeg::error_text(code));
}

// Appends `n` samples taken every `stride` from `in`, each converted to a float in -1..1.
template <typename T, typename Convert>
void append_samples(AudioPlane& plane, const T* in, std::size_t stride, std::size_t n, Convert convert) {
    // The old size is kept because resize may move the storage; `out` is taken only afterwards.
    // Blocks appended earlier stay untouched.
    const std::size_t at = plane.size();
    plane.resize(at + n);
    float* out = plane.data() + at;
    for (std::size_t i = 0; i < n; ++i) out[i] = convert(in[i * stride]);
}

// One channel of a decoded frame, of any FFmpeg sample format.
void append_channel(AudioPlane& plane, const AVFrame& f, AVSampleFormat fmt, int channel, int channels) {
    // Planar formats keep each channel in its own plane, packed ones interleave all of them in
    // plane 0. For channel 1 of packed stereo, first is 1 and stride 2, so samples 1, 3, 5 are
    // read; planar stereo reads plane 1 from 0 with stride 1.
    const bool planar = av_sample_fmt_is_planar(fmt) != 0;
    // extended_data covers every plane, whereas the fixed data array of a frame ends after eight,
    // so planar sound with more channels needs it.
    const std::uint8_t* base = f.extended_data[planar ? channel : 0];
    const std::size_t first = planar ? 0 : std::size_t(channel);
    const std::size_t stride = planar ? 1 : std::size_t(channels);
    const auto n = std::size_t(f.nb_samples);
    switch (av_get_packed_sample_fmt(fmt)) {
        case AV_SAMPLE_FMT_U8:
            // Unsigned bytes rest at 128: 0 becomes -1, 128 becomes 0 and 255 about 0.992. The
            // signed formats below need only the division by their negative extreme.
            append_samples(plane, base + first, stride, n, [](std::uint8_t x) { return (float(x) - 128.0f) / 128.0f; });
            break;
        case AV_SAMPLE_FMT_S16:
            append_samples(plane, reinterpret_cast<const std::int16_t*>(base) + first, stride, n,
                           [](std::int16_t x) { return float(x) / 32768.0f; });
            break;
        case AV_SAMPLE_FMT_S32:
            append_samples(plane, reinterpret_cast<const std::int32_t*>(base) + first, stride, n,
                           [](std::int32_t x) { return float(double(x) / 2147483648.0); });
            break;
        case AV_SAMPLE_FMT_S64:
            append_samples(plane, reinterpret_cast<const std::int64_t*>(base) + first, stride, n,
                           [](std::int64_t x) { return float(double(x) / 9223372036854775808.0); });
            break;
        case AV_SAMPLE_FMT_FLT:
            // Floating-point samples are not scaled or clamped, so a value beyond 1 in the file
            // stays beyond 1.
            append_samples(plane, reinterpret_cast<const float*>(base) + first, stride, n, [](float x) { return x; });
            break;
        case AV_SAMPLE_FMT_DBL:
            append_samples(plane, reinterpret_cast<const double*>(base) + first, stride, n,
                           [](double x) { return float(x); });
            break;
        // An unhandled format still adds n samples, as silence, so that this plane grows by the
        // same length as in the other cases.
        default: plane.resize(plane.size() + n, 0.0f);
    }
}

// Adds a frame to the collector, one plane per channel. The block is announced with its rate,
// channels and length before any sample is written, and a refusal there leaves the planes alone
// and goes back to the caller. Frames without channels or samples are passed over as success.
tl::expected<void, AudioError> append_frame(SoundCollector& sound, const AVFrame& f) {
    const int channels = f.ch_layout.nb_channels;
    if (channels < 1 || f.nb_samples < 1) return {};
    // A negative rate is raised to 0 first, since the unsigned cast would turn it into a huge one.
    if (auto ok = sound.begin_block(std::uint32_t(std::max(f.sample_rate, 0)), std::uint64_t(channels),
                                    std::uint64_t(f.nb_samples));
        !ok) {
        return ok;
    }
    const auto fmt = AVSampleFormat(f.format);
    for (int c = 0; c < channels; ++c) append_channel(sound.plane(std::size_t(c)), f, fmt, c, channels);
    return {};
}

// Reads the next packet of `stream`; false at the end of the file.
tl::expected<bool, AudioError> next_packet(AVFormatContext* input, int stream, AVPacket* packet,
                                           SoundCollector& sound) {
    for (;;) {
        const int rc = av_read_frame(input, packet);
        if (rc == AVERROR_EOF) return false;
        if (rc < 0) return tl::unexpected(library_error(rc));
        // Packets of other streams are counted too, so a file full of foreign packets cannot keep
        // this loop running without the collector being asked.
        if (auto counted = sound.count_packet(); !counted) return tl::unexpected(std::move(counted.error()));
        // On true the packet still holds its data, and the caller has to unref it before the next
        // read.
        if (packet->stream_index == stream) return true;
        av_packet_unref(packet);
    }
}

// Takes out every frame the decoder has ready, since one packet may yield none, one or several.
// EAGAIN means that it wants another packet and AVERROR_EOF that it has been flushed; both are
// normal ends here.
tl::expected<void, AudioError> drain(AVCodecContext* codec, AVFrame* frame, SoundCollector& sound) {
    for (;;) {
        const int rc = avcodec_receive_frame(codec, frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return {};
        if (rc < 0) return tl::unexpected(library_error(rc));
        auto kept = append_frame(sound, *frame);
        // Released before the result is looked at, so the frame is empty on the failing path as
        // well.
        av_frame_unref(frame);
        if (!kept) return kept;
    }
}

// Runs the usual FFmpeg cycle of sending a packet and draining its frames until the file ends.
// Packets the decoder rejects as damaged are reported to the collector, which decides whether
// decoding may go on.
tl::expected<void, AudioError> decode_with_library(AVFormatContext* input, const AVStream& stream,
                                                   SoundCollector& sound) {
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!decoder)
        return tl::unexpected(error_of(AudioError::Kind::Unsupported, "core (codec): unsupported audio codec"));
    ffmpeg::Codec codec(avcodec_alloc_context3(decoder));
    if (!codec) return tl::unexpected(library_error(AVERROR(ENOMEM)));
    // The stream's parameters, including the codec's setup data, have to be in the context before
    // avcodec_open2 reads them.
    avcodec_parameters_to_context(codec.get(), stream.codecpar);
    if (int rc = avcodec_open2(codec.get(), decoder, nullptr); rc < 0) return tl::unexpected(library_error(rc));
    ffmpeg::Packet packet(av_packet_alloc());
    ffmpeg::Frame frame(av_frame_alloc());
    for (;;) {
        auto more = next_packet(input, stream.index, packet.get(), sound);
        if (!more) return tl::unexpected(std::move(more.error()));
        if (!*more) break;
        const int rc = avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        // A bad packet is skipped, not replaced by silence as in decode_opus, because its length
        // is unknown here.
        if (rc == AVERROR_INVALIDDATA || rc == AVERROR(EIO)) {
            if (auto ok = sound.damaged_packet(); !ok) return ok;
            continue;
        }
        if (rc < 0 && rc != AVERROR(EAGAIN)) return tl::unexpected(library_error(rc));
        sound.good_packet();
        if (auto ok = drain(codec.get(), frame.get(), sound); !ok) return ok;
    }
    // The null packet starts the flush. Without it, frames that a decoder with delay still holds
    // would be missing from the end of the sound.
    avcodec_send_packet(codec.get(), nullptr);
    return drain(codec.get(), frame.get(), sound);
}

// Decodes Opus packet by packet at 48 kHz and cuts off the frames that are not part of the sound:
// the encoder's padding at the start and the trims that the demuxer attaches to packets. Only what
// remains between `first` and `last` reaches the collector.
tl::expected<void, AudioError> decode_opus(AVFormatContext* input, const AVStream& stream, SoundCollector& sound) {
    const int channels = stream.codecpar->ch_layout.nb_channels;
    if (channels < 1) return tl::unexpected(error_of(AudioError::Kind::Damaged, "Opus track without channels"));
    // A plain libopus decoder takes one or two channels; more would need its multistream
    // interface.
    if (channels > 2) {
        return tl::unexpected(error_of(AudioError::Kind::Unsupported, "Opus files with more than two channels"));
    }
    int status = 0;
    OpusDecoder* decoder = opus_decoder_create(48000, channels, &status);
    if (!decoder || status != OPUS_OK) {
        return tl::unexpected(
            error_of(AudioError::Kind::Damaged, fmt::format("opus_decoder_create: {}", opus_strerror(status))));
    }
    const platform::ScopeGuard destroy([&] { opus_decoder_destroy(decoder); });
    ffmpeg::Packet packet(av_packet_alloc());
    std::vector<float> buffer(std::size_t(channels) * kOpusFrames);
    // Frames still to be dropped from the start. The count is carried from packet to packet, as
    // the padding can be longer than one of them: 3840 frames use up four packets of 960 entirely.
    std::int64_t pre_skip = std::max(stream.codecpar->initial_padding, 0);
    for (;;) {
        auto more = next_packet(input, stream.index, packet.get(), sound);
        if (!more) return tl::unexpected(std::move(more.error()));
        if (!*more) break;
        std::int64_t start_trim = 0, end_trim = 0;
        std::size_t side_size = 0;
        if (const std::uint8_t* side = av_packet_get_side_data(packet.get(), AV_PKT_DATA_SKIP_SAMPLES, &side_size);
            side && side_size >= 8) {
            // The side data opens with two little-endian 32-bit counts, frames to drop at the
            // start and at the end. Bytes 56, 1, 0, 0 give 56 + 256 = 312. The top byte is widened
            // to unsigned before its shift, so a large count does not turn negative.
            start_trim = std::int64_t(side[0] | side[1] << 8 | side[2] << 16 | std::uint32_t(side[3]) << 24);
            end_trim = std::int64_t(side[4] | side[5] << 8 | side[6] << 16 | std::uint32_t(side[7]) << 24);
        }
        const bool lost = packet->size == 0;
        int n = opus_decode_float(decoder, lost ? nullptr : packet->data, lost ? 0 : packet->size, buffer.data(),
                                  kOpusFrames, 0);
        // Side data and payload belong to the packet, so it is released only after the trims are
        // read and the decoder has run.
        av_packet_unref(packet.get());
        if (n < 0) {
            // Concealed as silence while within the damaged-packet limits.
            if (auto ok = sound.damaged_packet(); !ok) return ok;
            n = kOpusLostFrames;
            std::fill_n(buffer.begin(), std::size_t(n) * std::size_t(channels), 0.0f);
        } else {
            sound.good_packet();
        }
        // Example with 312 frames of padding and a packet of 960: with a start trim of 312, first
        // becomes 312 and pre_skip 0, so nothing more is skipped. Without a trim, skip is 312 and
        // first ends at 312 too. Either way 648 frames are kept, and the padding is not removed
        // twice.
        std::int64_t first = std::min<std::int64_t>(start_trim, n);
        pre_skip -= std::min(pre_skip, first);  // the demuxer's trim counts only where it fell in this packet
        // Bounded below by `first`, so that an end trim longer than the packet leaves an empty
        // range and not a negative length.
        const std::int64_t last = std::max(first, std::max<std::int64_t>(n - end_trim, 0));
        const std::int64_t skip = std::min(pre_skip, last - first);
        pre_skip -= skip;
        first += skip;
        // A packet trimmed away completely opens no block.
        if (last - first < 1) continue;
        if (auto ok = sound.begin_block(48000, std::uint64_t(channels), std::uint64_t(last - first)); !ok) return ok;
        for (int c = 0; c < channels; ++c) {
            // The buffer is interleaved, so the start is counted in samples: with two channels and
            // first at 312, channel 1 begins at 312 × 2 + 1 = 625.
            append_samples(sound.plane(std::size_t(c)), buffer.data() + first * channels + c, std::size_t(channels),
                           std::size_t(last - first), [](float x) { return x; });
        }
    }
    return {};
}

tl::expected<void, AudioError> check_head(const MediaFile& file, const AudioLimits& limits) {
    std::vector<std::uint8_t> head(std::min<std::uint64_t>(file.size(), kHeaderBytes));
    std::size_t got = 0;
    while (got < head.size()) {
        // pread takes its own offset and leaves the descriptor's position as it was. The loop
        // copes with short reads and interrupted calls, and the resize below cuts the buffer if
        // the file ends early.
        const ssize_t n = ::pread(file.fd(), head.data() + got, head.size() - got, off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return tl::unexpected(AudioError::io(std::error_code(errno, std::generic_category())));
        if (n == 0) break;
        got += std::size_t(n);
    }
    head.resize(got);
    return check_sound_header(head, limits);
}

}  // namespace

// Works from cheap checks to costly ones: the raw header, then the rate, channels and length that
// the stream declares, and only then the decoding. Both decoders fill the same collector, whose
// finish gives the clip.
tl::expected<AudioClip, AudioError> decode_audio_file(const std::filesystem::path& path, const AudioLimits& limits) {
    MediaLimits file_limits;
    auto file = open_media_file(path, file_limits);
    if (!file) {
        const MediaError& e = file.error();
        if (e.kind() == MediaError::Kind::Io && e.io_error()) return tl::unexpected(AudioError::io(e.io_error()));
        return tl::unexpected(error_of(AudioError::Kind::Invalid, e.detail()));
    }
    // Runs on the raw bytes before FFmpeg's demuxers get to parse the file.
    if (auto ok = check_head(*file, limits); !ok) return tl::unexpected(std::move(ok.error()));
    auto input = ffmpeg::open_format_input(*file);
    if (!input) {
        return tl::unexpected(error_of(AudioError::Kind::Unsupported, "core (probe): no suitable format reader found"));
    }
    const int index = av_find_best_stream(input->get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return tl::unexpected(error_of(AudioError::Kind::Unsupported, "no audio track"));
    const AVStream& stream = *(*input)->streams[index];
    const AVCodecParameters& params = *stream.codecpar;
    const auto channels = std::uint64_t(std::max(params.ch_layout.nb_channels, 0));
    SoundCollector sound(limits);
    // A stream that declares no rate or channels skips these early checks; begin_block is still
    // given the real values with each block.
    if (params.sample_rate > 0 && params.ch_layout.nb_channels > 0) {
        if (auto ok = check_channels_and_rate(limits, std::uint32_t(params.sample_rate), channels); !ok) {
            return tl::unexpected(std::move(ok.error()));
        }
        if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0) {
            // Ticks times the time base give seconds: 480000 ticks of 1/48000 are 10 s, about
            // 441000 frames at 44100 Hz and twice as many samples in stereo. Doubles keep a huge
            // declared duration from overflowing.
            const double frames = double(stream.duration) * av_q2d(stream.time_base) * params.sample_rate;
            if (frames * double(channels) > double(limits.max_samples)) {
                return tl::unexpected(error_of(AudioError::Kind::Limit, "too much audio to hold in memory"));
            }
            // The cast comes after the limit check, which with at least one channel also bounds
            // the frame count. The figure is only what the file declares; the decoded length may
            // differ.
            sound.expect_frames(std::uint64_t(frames));
        }
    }
    auto decoded = params.codec_id == AV_CODEC_ID_OPUS ? decode_opus(input->get(), stream, sound)
                                                       : decode_with_library(input->get(), stream, sound);
    if (!decoded) return tl::unexpected(std::move(decoded.error()));
    return std::move(sound).finish();
}

}  // namespace media_core
