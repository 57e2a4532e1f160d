#pragma once
// Identification rules both probe readers share: four-character codes to codecs, colour
// code points to colour codes, display transforms to rotations, measured rates to exact
// frame rates. A four-character code is a big-endian 32-bit value: its first character in
// file order is the most significant byte.

#include <cstdint>
#include <optional>
#include <string>

#include "media-core/probe_records.hpp"

namespace media_core {

constexpr std::uint32_t four_cc(const char (&s)[5]) {
    return std::uint32_t(std::uint8_t(s[0])) << 24 | std::uint32_t(std::uint8_t(s[1])) << 16 |
           std::uint32_t(std::uint8_t(s[2])) << 8 | std::uint32_t(std::uint8_t(s[3]));
}

// The four characters in file order, each byte outside 0x20..0x7E as "?".
std::string four_cc_text(std::uint32_t code);

SourceVideoCodec video_codec_from_four_cc(std::uint32_t code);
SourceAudioCodec audio_codec_from_four_cc(std::uint32_t code);

// ISO/IEC 23091-2 code points (FFmpeg's colour enumerations use the same numbers).
ColorMatrix matrix_from_code_point(std::uint32_t cp);
ColorPrimaries primaries_from_code_point(std::uint32_t cp);
TransferFunction transfer_from_code_point(std::uint32_t cp);

// The 2 × 2 part of a display transform, each entry compared within 0.001.
std::uint16_t rotation_from_transform(double a, double b, double c, double d);
// The same part of a 16.16 fixed-point container matrix, compared exactly.
std::uint16_t rotation_from_matrix(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

// A standard rate within 0.05 %, else the rate to a thousandth; none outside 0.01..1000.
std::optional<FrameRate> snap_frame_rate(double measured);

// A reduced num/den as a frame rate when it lies within 0.01..1000 fps inclusive.
std::optional<FrameRate> frame_rate_within_range(std::uint64_t num, std::uint64_t den);

}  // namespace media_core
