/*
 * Turns FFmpeg's description of an opened input into the program's own track records. A caller
 * picks streams with streams_of_type and passes each to read_video_track or read_audio_track; both
 * settle the codec through a four-character code, taken from the container's tag or from a table.
 * Values that FFmpeg leaves unknown become 0 or keep the record's default. Times are turned into
 * rational seconds, and nothing is kept between calls.
 */
#include "ffmpeg/stream_tracks.hpp"

#include <cmath>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
}

#include "media-core/codec_ids.hpp"

namespace media_core::ffmpeg {

namespace {

// A row of the fallback table that stream_four_cc searches by id, where the first match wins.
// Codes may repeat, as "lpcm" does for three PCM layouts, so a code does not lead back to a single
// codec id.
struct CodecRow {
    AVCodecID id;
    std::uint32_t four_cc;
};

// The usual four-character code of each codec, for containers that store none.
constexpr CodecRow kCodecCodes[] = {
    {AV_CODEC_ID_H264, four_cc("avc1")},      {AV_CODEC_ID_HEVC, four_cc("hvc1")},
    {AV_CODEC_ID_PRORES, four_cc("apcn")},    {AV_CODEC_ID_AV1, four_cc("av01")},
    {AV_CODEC_ID_VP8, four_cc("vp08")},       {AV_CODEC_ID_VP9, four_cc("vp09")},
    {AV_CODEC_ID_MJPEG, four_cc("jpeg")},     {AV_CODEC_ID_MPEG2VIDEO, four_cc("mp2v")},
    {AV_CODEC_ID_MPEG4, four_cc("mp4v")},     {AV_CODEC_ID_DNXHD, four_cc("AVdn")},
    {AV_CODEC_ID_PNG, four_cc("png ")},       {AV_CODEC_ID_AAC, four_cc("mp4a")},
    {AV_CODEC_ID_ALAC, four_cc("alac")},      {AV_CODEC_ID_MP3, four_cc(".mp3")},
    {AV_CODEC_ID_OPUS, four_cc("Opus")},      {AV_CODEC_ID_AC3, four_cc("ac-3")},
    {AV_CODEC_ID_EAC3, four_cc("ec-3")},      {AV_CODEC_ID_FLAC, four_cc("fLaC")},
    {AV_CODEC_ID_PCM_S16LE, four_cc("sowt")}, {AV_CODEC_ID_PCM_S16BE, four_cc("twos")},
    {AV_CODEC_ID_PCM_S24LE, four_cc("lpcm")}, {AV_CODEC_ID_PCM_S24BE, four_cc("in24")},
    {AV_CODEC_ID_PCM_S32LE, four_cc("lpcm")}, {AV_CODEC_ID_PCM_S32BE, four_cc("in32")},
    {AV_CODEC_ID_PCM_F32LE, four_cc("lpcm")}, {AV_CODEC_ID_PCM_F32BE, four_cc("fl32")},
    {AV_CODEC_ID_PCM_F64BE, four_cc("fl64")}, {AV_CODEC_ID_PCM_U8, four_cc("raw ")},
};

// The stream's code in file order: the container's tag when it is one of ours (MPEG-4
// and QuickTime store it), else the codec's usual code, else the tag as it is.
std::uint32_t stream_four_cc(const AVCodecParameters& par, bool known_tag) {
    // FFmpeg keeps the first character in the lowest byte, our codes in the highest. "avc1"
    // arrives as 0x31637661 and becomes 0x61766331 after the swap.
    const std::uint32_t tag = __builtin_bswap32(par.codec_tag);
    if (known_tag) return tag;
    for (const CodecRow& row : kCodecCodes)
        if (row.id == par.codec_id) return row.four_cc;
    // Reached for codecs without a row; this is 0 when the container gave no tag either.
    return tag;
}

// Judges by the tag alone, not by the container's name: a tag counts when the codec lookup for the
// stream's type recognises it. Streams that are not video are looked up as sound.
bool mov_family(const AVStream& stream) {
    const AVCodecParameters& par = *stream.codecpar;
    if (par.codec_tag == 0) return false;
    const std::uint32_t tag = __builtin_bswap32(par.codec_tag);
    return par.codec_type == AVMEDIA_TYPE_VIDEO ? !video_codec_from_four_cc(tag).other()
                                                : !audio_codec_from_four_cc(tag).other();
}

// An id below 1 becomes 0, so a negative one does not wrap to a large number.
std::uint32_t track_id(const AVStream& stream) { return stream.id >= 1 ? std::uint32_t(stream.id) : 0; }

// Valid when both parts are positive.
std::optional<double> rate_of(AVRational r) {
    // FFmpeg marks an unknown rate with zeros, so this also keeps av_q2d from dividing by zero.
    if (r.num <= 0 || r.den <= 0) return std::nullopt;
    return av_q2d(r);
}

}  // namespace

Rational stream_time(std::int64_t ts, AVRational time_base) {
    // Widened before the product, as a long timestamp times the numerator can exceed 64 bits.
    // 90000 ticks of 1/30000 come to 3 seconds.
    return reduce_wide(Wide(ts) * time_base.num, time_base.den);
}

// Keeps the input's order and returns an empty list if nothing matches. The pointers are borrowed
// from the input and valid only while it stays open.
std::vector<const AVStream*> streams_of_type(const AVFormatContext& input, AVMediaType type) {
    std::vector<const AVStream*> out;
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVStream* s = input.streams[i];
        if (s->codecpar->codec_type != type) continue;
        // Cover art shows up in FFmpeg as a video stream; without this test a music file with a
        // picture would seem to have a video track.
        if (type == AVMEDIA_TYPE_VIDEO && (s->disposition & AV_DISPOSITION_ATTACHED_PIC)) continue;
        out.push_back(s);
    }
    return out;
}

VideoTrackInfo read_video_track(const AVStream& stream) {
    const AVCodecParameters& par = *stream.codecpar;
    VideoTrackInfo info;
    info.track_id = track_id(stream);
    const std::uint32_t code = stream_four_cc(par, mov_family(stream));
    info.codec = video_codec_from_four_cc(code);
    // Null for an unknown pixel format, hence the test of `pix` below. Two of the codes mean alpha
    // by themselves, whatever the pixel format says.
    const AVPixFmtDescriptor* pix = av_pix_fmt_desc_get(AVPixelFormat(par.format));
    info.alpha = code == four_cc("ap4x") || code == four_cc("muxa") || (pix && (pix->flags & AV_PIX_FMT_FLAG_ALPHA));
    info.width = par.width > 0 ? std::uint32_t(par.width) : 0;
    info.height = par.height > 0 ? std::uint32_t(par.height) : 0;
    // Only an explicit full range counts; an unspecified one is treated as limited.
    info.color.full_range = par.color_range == AVCOL_RANGE_JPEG;
    // FFmpeg numbers its colour enums by the standard code points, so the values can be passed on
    // as plain numbers.
    info.color.matrix = matrix_from_code_point(std::uint32_t(par.color_space));
    info.color.primaries = primaries_from_code_point(std::uint32_t(par.color_primaries));
    info.color.transfer = transfer_from_code_point(std::uint32_t(par.color_trc));

    const std::optional<double> nominal = rate_of(stream.avg_frame_rate);
    info.frame_rate = nominal ? snap_frame_rate(*nominal) : std::nullopt;
    // The base rate is the fastest the stream runs; far from the average, the rate varies.
    if (const std::optional<double> fastest = rate_of(stream.r_frame_rate)) {
        info.frame_rate_mode = ConstantRate{};
        // A gap of up to 1% counts as constant: 30 against an average of 29.97 is 0.1% off, while
        // 30 against 24 is 25% off and makes the rate variable. Without an average, the rate stays
        // constant.
        if (nominal && std::fabs(*fastest - *nominal) / *nominal > 0.01)
            info.frame_rate_mode = VariableRate{0, *fastest};
    }
    if (stream.duration != AV_NOPTS_VALUE && stream.duration >= 0)
        info.duration = stream_time(stream.duration, stream.time_base);

    std::size_t size = 0;
    const std::uint8_t* side = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    // The matrix is nine 32-bit integers in rows of three, and the size is checked before any is
    // read. Entries 0, 1, 3 and 4 hold the turn and scale; the others, such as the offset, do not
    // matter for rotation.
    if (side && size >= 9 * sizeof(std::int32_t)) {
        const auto* m = reinterpret_cast<const std::int32_t*>(side);
        info.rotation = rotation_from_matrix(m[0], m[1], m[3], m[4]);
    }
    return info;
}

AudioTrackInfo read_audio_track(const AVStream& stream) {
    const AVCodecParameters& par = *stream.codecpar;
    AudioTrackInfo info;
    info.track_id = track_id(stream);
    info.codec = audio_codec_from_four_cc(stream_four_cc(par, mov_family(stream)));
    // Held between 0 and 10000000, so an absurd rate in a file does not reach later arithmetic.
    info.sample_rate = par.sample_rate > 0 ? std::uint32_t(std::min(par.sample_rate, 10000000)) : 0;
    info.channels = par.ch_layout.nb_channels > 0 ? std::uint32_t(par.ch_layout.nb_channels) : 0;
    if (stream.duration != AV_NOPTS_VALUE && stream.duration >= 0)
        info.duration = stream_time(stream.duration, stream.time_base);
    // "und" is the standard code for an undetermined language and leaves the field unset, like a
    // missing or empty tag.
    if (const AVDictionaryEntry* lang = av_dict_get(stream.metadata, "language", nullptr, 0);
        lang && lang->value[0] != '\0' && std::string_view(lang->value) != "und")
        info.language = lang->value;
    return info;
}

Rational input_duration(const AVFormatContext& input) {
    if (input.duration == AV_NOPTS_VALUE || input.duration < 0) return {};
    // The container's duration is in microseconds, so 2500000 becomes 5/2 seconds.
    return reduce(input.duration, AV_TIME_BASE);
}

}  // namespace media_core::ffmpeg
