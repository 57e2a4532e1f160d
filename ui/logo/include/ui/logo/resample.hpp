#pragma once
// The brand logo's picture operations on premultiplied RGBA pixels of four floats on a
// 0 to 255 scale: Lanczos resampling, sharpening of small sizes, and byte conversions.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gui/platform/platform.hpp"

namespace ui::logo {

// The largest side made, past any real screen: its picture is 64 MiB, rendered once and
// converted to BGRA in the same buffer.
inline constexpr std::uint32_t kLargestLogo = 4096;

struct SourceRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// Resamples the rectangle `from` of a square `side` × `side` picture onto an n × n square
// with a Lanczos filter (a = 3), rows first; taps outside the source count as transparent.
// `out` is resized to n × n pixels. False, with `out` empty, unless `source` holds exactly
// side² pixels, both sides are 1 to kLargestLogo and `from` is a finite rectangle of positive
// size inside the source.
bool resample_lanczos(std::span<const float> source, std::uint32_t side, SourceRect from, std::uint32_t n,
                      std::vector<float>& out);

// The sharpening of an n-pixel logo: 0.6 below 21, 0.4 up to 32, none above.
std::optional<float> sharpen_amount(std::uint32_t n);

// Each channel moves away from its 1-2-1 blur (edges repeated) by `amount`; a picture that
// is not n × n pixels, or an n past kLargestLogo, is left alone.
void sharpen(std::vector<float>& picture, std::uint32_t n, float amount);

// Rounded half away from zero and clamped to 0 … 255; a value that is not finite gives 0.
std::vector<std::uint8_t> to_bytes(std::span<const float> picture);

// Premultiplied RGBA bytes as straight-alpha BGRA, converted in place; none unless there
// are n × n pixels.
std::optional<gui::BgraImage> to_bgra(std::vector<std::uint8_t> rgba, std::uint32_t n);

}  // namespace ui::logo
