/*
 * Carries a probe's findings as plain values that copy deeply and compare member by member.
 * `MediaProbe` is the root: it holds one record per video and sound track, plus the facts of the
 * whole file. A fact not found stays an empty optional or an `Unknown` value, which is how
 * `merge_box_facts` can tell what is left to fill.
 */
#pragma once
// What a probe reports about a movie or sound file. Both readers (the system layer and
// the box reader) fill these records; they own their texts and lists.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "media-core/rational.hpp"

namespace media_core {

// `Unknown` is 8, not 0, so a zeroed value would read as `Mpeg4`; fields need an explicit default.
enum class ContainerKind : std::uint8_t {
    Mpeg4 = 0,
    QuickTime = 1,
    MpegTs = 2,
    Matroska = 3,
    WebM = 4,
    Avi = 5,
    Mxf = 6,
    MpegPs = 7,
    Unknown = 8,
};

// A code, or `other` holding the four-character code as text.
template <class Code>
struct CodecId {
    // The code comes first, so an id made without a value holds code 0, `H264` or `Aac`.
    std::variant<Code, std::string> v;

    // The index test runs first, so `std::get` cannot throw; a text never matches a code, whatever
    // it spells.
    bool is(Code c) const { return v.index() == 0 && std::get<0>(v) == c; }
    // Null when a code is held; the pointer dies with this id or when the id is assigned.
    const std::string* other() const { return std::get_if<1>(&v); }
    bool operator==(const CodecId&) const = default;
};

// Not interchangeable by number with the export's `VideoCodec`: 2 is `ProRes` here but
// `HevcWithAlpha` there.
enum class VideoCodecCode : std::uint8_t { H264, Hevc, ProRes, Av1, Vp8, Vp9, Mjpeg, Mpeg2, Mpeg4Part2, Dnxhd, Png };
enum class AudioCodecCode : std::uint8_t { Aac, Pcm, Alac, Mp3, Opus, Ac3, Eac3, Flac };
using SourceVideoCodec = CodecId<VideoCodecCode>;
using SourceAudioCodec = CodecId<AudioCodecCode>;

// 2 and 3 agree with the matrix byte of `ColorCode`, where every other value counts as BT.709.
enum class ColorMatrix : std::uint8_t { Identity = 0, Bt709 = 1, Bt601 = 2, Bt2020 = 3, Unknown = 4 };
enum class ColorPrimaries : std::uint8_t {
    Bt709 = 0,
    Ebu3213 = 1,
    SmpteC = 2,
    Bt2020 = 3,
    DciP3 = 4,
    DisplayP3 = 5,
    Unknown = 6,
};
enum class TransferFunction : std::uint8_t {
    Bt709 = 0,
    Srgb = 1,
    Linear = 2,
    Pq = 3,
    Hlg = 4,
    Gamma22 = 5,
    Gamma28 = 6,
    Unknown = 7,
};

struct ColorDescription {
    bool full_range = false;
    ColorMatrix matrix = ColorMatrix::Unknown;
    ColorPrimaries primaries = ColorPrimaries::Unknown;
    TransferFunction transfer = TransferFunction::Unknown;
    bool operator==(const ColorDescription&) const = default;
};

// Frames per second as a fraction: 30000/1001 is about 29.97. Equality compares the parts
// unreduced, so 60/2 differs from 30/1. The default 0/1 has no frame duration, since that divides
// by `num`.
struct FrameRate {
    std::uint32_t num = 0;
    std::uint32_t den = 1;
    bool operator==(const FrameRate&) const = default;
};

struct ConstantRate {
    bool operator==(const ConstantRate&) const = default;
};
struct VariableRate {
    double min_fps = 0;  // 0 when not measured
    double max_fps = 0;
    bool operator==(const VariableRate&) const = default;
};
struct UnknownRate {
    bool operator==(const UnknownRate&) const = default;
};
using FrameRateMode = std::variant<ConstantRate, VariableRate, UnknownRate>;

struct Timecode {
    std::uint32_t start_frame = 0;
    FrameRate rate;
    bool drop_frame = false;
    bool operator==(const Timecode&) const = default;
};

struct PixelAspect {
    std::uint32_t h = 1;
    std::uint32_t v = 1;
    bool operator==(const PixelAspect&) const = default;
};

struct VideoTrackInfo {
    std::uint32_t track_id = 0;
    // Without this text an unfilled track would claim to be `H264`.
    SourceVideoCodec codec{std::string("none")};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    PixelAspect pixel_aspect;
    std::uint16_t rotation = 0;  // 0, 90, 180 or 270
    std::optional<FrameRate> frame_rate;  // between 0.01 and 1000 fps
    // Named explicitly because the variant's own default is its first type, `ConstantRate`.
    FrameRateMode frame_rate_mode = UnknownRate{};
    std::optional<std::uint64_t> frame_count;
    Rational duration;
    ColorDescription color;
    bool alpha = false;
    bool operator==(const VideoTrackInfo&) const = default;
};

struct AudioTrackInfo {
    std::uint32_t track_id = 0;
    SourceAudioCodec codec{std::string("none")};
    std::uint32_t sample_rate = 0;
    std::uint32_t channels = 0;
    Rational duration;
    std::optional<std::string> language;  // never "und"
    bool operator==(const AudioTrackInfo&) const = default;
};

// Equality includes `path` and `reader`, so the same tracks found by different readers compare
// unequal.
struct MediaProbe {
    std::filesystem::path path;
    std::vector<VideoTrackInfo> video;
    std::vector<AudioTrackInfo> audio;
    std::vector<Rational> key_frames;  // of the first video track, ascending
    std::string reader;
    std::optional<Timecode> timecode;
    std::uint64_t file_size = 0;
    Rational duration;
    ContainerKind container = ContainerKind::Unknown;
    bool operator==(const MediaProbe&) const = default;
};

}  // namespace media_core
