/*
 * Maps the codes found in media files to this library's codecs, colour descriptions, rotations and
 * frame rates. Unlisted codecs keep their code as text, unlisted colour codes become Unknown, and
 * transforms that are not a plain quarter or half turn count as 0 degrees. Frame rates are the
 * exception: an unusable one gives no value.
 */
#include "media-core/codec_ids.hpp"

#include <array>
#include <cmath>
#include <numeric>
#include <utility>

#include "model/fourcc.hpp"

namespace media_core {

namespace {

template <class Code>
struct CodeRow {
    std::uint32_t four_cc;
    Code code;
};

constexpr CodeRow<VideoCodecCode> kVideoCodes[] = {
    {four_cc("avc1"), VideoCodecCode::H264},       {four_cc("avc3"), VideoCodecCode::H264},
    {four_cc("hvc1"), VideoCodecCode::Hevc},       {four_cc("hev1"), VideoCodecCode::Hevc},
    {four_cc("dvh1"), VideoCodecCode::Hevc},       {four_cc("dvhe"), VideoCodecCode::Hevc},
    {four_cc("apch"), VideoCodecCode::ProRes},     {four_cc("apcn"), VideoCodecCode::ProRes},
    {four_cc("apco"), VideoCodecCode::ProRes},     {four_cc("apcs"), VideoCodecCode::ProRes},
    {four_cc("ap4h"), VideoCodecCode::ProRes},     {four_cc("ap4x"), VideoCodecCode::ProRes},
    {four_cc("av01"), VideoCodecCode::Av1},        {four_cc("vp08"), VideoCodecCode::Vp8},
    {four_cc("vp09"), VideoCodecCode::Vp9},        {four_cc("jpeg"), VideoCodecCode::Mjpeg},
    {four_cc("mjpa"), VideoCodecCode::Mjpeg},      {four_cc("mjpb"), VideoCodecCode::Mjpeg},
    {four_cc("AVDJ"), VideoCodecCode::Mjpeg},      {four_cc("mp2v"), VideoCodecCode::Mpeg2},
    {four_cc("xd5c"), VideoCodecCode::Mpeg2},      {four_cc("xdvc"), VideoCodecCode::Mpeg2},
    {four_cc("mp4v"), VideoCodecCode::Mpeg4Part2}, {four_cc("AVdn"), VideoCodecCode::Dnxhd},
    {four_cc("AVdh"), VideoCodecCode::Dnxhd},      {four_cc("png "), VideoCodecCode::Png},
};

constexpr CodeRow<AudioCodecCode> kAudioCodes[] = {
    {four_cc("mp4a"), AudioCodecCode::Aac},  {four_cc("aac "), AudioCodecCode::Aac},
    {four_cc("lpcm"), AudioCodecCode::Pcm},  {four_cc("ipcm"), AudioCodecCode::Pcm},
    {four_cc("fpcm"), AudioCodecCode::Pcm},  {four_cc("sowt"), AudioCodecCode::Pcm},
    {four_cc("twos"), AudioCodecCode::Pcm},  {four_cc("raw "), AudioCodecCode::Pcm},
    {four_cc("in24"), AudioCodecCode::Pcm},  {four_cc("in32"), AudioCodecCode::Pcm},
    {four_cc("fl32"), AudioCodecCode::Pcm},  {four_cc("fl64"), AudioCodecCode::Pcm},
    {four_cc("alac"), AudioCodecCode::Alac}, {four_cc(".mp3"), AudioCodecCode::Mp3},
    {four_cc("mp3 "), AudioCodecCode::Mp3},  {four_cc("Opus"), AudioCodecCode::Opus},
    {four_cc("opus"), AudioCodecCode::Opus}, {four_cc("ac-3"), AudioCodecCode::Ac3},
    {four_cc("ec-3"), AudioCodecCode::Eac3}, {four_cc("fLaC"), AudioCodecCode::Flac},
};

// Linear search in which the first matching row wins. A miss returns the code's text in place of a
// codec, so the caller can still name it.
template <class Code, std::size_t N>
CodecId<Code> look_up(const CodeRow<Code> (&table)[N], std::uint32_t code) {
    for (const auto& row : table)
        if (row.four_cc == code) return {row.code};
    return {four_cc_text(code)};
}

bool near(double x, double want) { return std::fabs(x - want) < 0.001; }

}  // namespace

// Codes here carry their first character in the highest byte; the swap hands the label function
// the reverse order.
std::string four_cc_text(std::uint32_t code) { return model::fourcc_label(__builtin_bswap32(code)); }

SourceVideoCodec video_codec_from_four_cc(std::uint32_t code) { return look_up(kVideoCodes, code); }
SourceAudioCodec audio_codec_from_four_cc(std::uint32_t code) { return look_up(kAudioCodes, code); }

ColorMatrix matrix_from_code_point(std::uint32_t cp) {
    switch (cp) {
        case 0: return ColorMatrix::Identity;
        case 1: return ColorMatrix::Bt709;
        case 5:
        case 6: return ColorMatrix::Bt601;
        case 9:
        case 10: return ColorMatrix::Bt2020;
        default: return ColorMatrix::Unknown;
    }
}

ColorPrimaries primaries_from_code_point(std::uint32_t cp) {
    switch (cp) {
        case 1: return ColorPrimaries::Bt709;
        case 5: return ColorPrimaries::Ebu3213;
        case 6:
        case 7: return ColorPrimaries::SmpteC;
        case 9: return ColorPrimaries::Bt2020;
        case 11: return ColorPrimaries::DciP3;
        case 12: return ColorPrimaries::DisplayP3;
        default: return ColorPrimaries::Unknown;
    }
}

TransferFunction transfer_from_code_point(std::uint32_t cp) {
    switch (cp) {
        case 1:
        case 6:
        case 14:
        // These four code points describe practically the same curve, at differing bit depths or
        // for different systems.
        case 15: return TransferFunction::Bt709;
        case 13: return TransferFunction::Srgb;
        case 8: return TransferFunction::Linear;
        case 16: return TransferFunction::Pq;
        case 18: return TransferFunction::Hlg;
        case 4: return TransferFunction::Gamma22;
        case 5: return TransferFunction::Gamma28;
        default: return TransferFunction::Unknown;
    }
}

// Accepts a small error in each term, as the values are floating point. The terms (0, 1, -1, 0)
// give 90; a mirrored or scaled transform matches no row and gives 0.
std::uint16_t rotation_from_transform(double a, double b, double c, double d) {
    if (near(a, 0) && near(b, 1) && near(c, -1) && near(d, 0)) return 90;
    if (near(a, -1) && near(b, 0) && near(c, 0) && near(d, -1)) return 180;
    if (near(a, 0) && near(b, -1) && near(c, 1) && near(d, 0)) return 270;
    return 0;
}

std::uint16_t rotation_from_matrix(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    // 1.0 in 16.16 fixed point. The terms are integers, so they are compared exactly.
    constexpr std::int32_t one = 65536;
    if (a == 0 && b == one && c == -one && d == 0) return 90;
    if (a == -one && b == 0 && c == 0 && d == -one) return 180;
    if (a == 0 && b == -one && c == one && d == 0) return 270;
    return 0;
}

std::optional<FrameRate> frame_rate_within_range(std::uint64_t num, std::uint64_t den) {
    if (num == 0 || den == 0) return std::nullopt;
    // Neither side is 0 here, so the divisor is at least 1. Reducing before the 32-bit test lets
    // large fractions through when their lowest terms fit: 50000/2000 becomes 25/1.
    const std::uint64_t g = std::gcd(num, den);
    num /= g;
    den /= g;
    if (num > UINT32_MAX || den > UINT32_MAX) return std::nullopt;
    const double fps = double(num) / double(den);
    // Both bounds are themselves accepted.
    if (fps < 0.01 || fps > 1000) return std::nullopt;
    return FrameRate{std::uint32_t(num), std::uint32_t(den)};
}

// Turns a measured rate into an exact fraction, preferring a standard rate and otherwise rounding
// to thousandths.
std::optional<FrameRate> snap_frame_rate(double r) {
    // Refuses NaN, infinities, zero, subnormal and negative values before they are divided or
    // rounded.
    if (!(std::isnormal(r) && r > 0)) return std::nullopt;
    constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 15> kStandard{{
        {24000, 1001},
        {24, 1},
        {25, 1},
        {30000, 1001},
        {30, 1},
        {50, 1},
        {60000, 1001},
        {60, 1},
        {48, 1},
        {48000, 1001},
        {120, 1},
        {120000, 1001},
        {240, 1},
        {15, 1},
        {12, 1},
    }};
    for (const auto& [n, d] : kStandard) {
        const double rate = double(n) / double(d);
        // The tolerance is 0.05 percent of the standard rate. So 29.97 matches 30000/1001 but not
        // 30, which is 0.1 percent away. Where two rows could match, the earlier one wins.
        if (std::fabs(rate - r) / rate < 0.0005) return FrameRate{n, d};
    }
    // For example 23.5 becomes 23500/1000 and is reduced to 47/2.
    const double milli = std::round(r * 1000.0);
    // Capped first, because converting a double beyond the integer's range is undefined. A capped
    // value is far above 1000 frames per second, so the range check turns it away; a rate that
    // rounds to 0 is refused there as well.
    const std::uint64_t n = milli >= 4294967295.0 ? 4294967295u : std::uint64_t(milli);
    return frame_rate_within_range(n, 1000);
}

}  // namespace media_core
