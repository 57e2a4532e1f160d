/*
 * Shrinks or enlarges a float picture, optionally sharpens it, and packs it into bytes for
 * display. Resampling works out the weights of each axis once, then applies them to the rows and
 * after that to the columns. Resampling and sharpening may push values outside 0 to 255; they stay
 * that way until `to_bytes` clamps them, so it has to run after both. `to_bgra` comes last, as it
 * removes the premultiplied alpha the earlier steps rely on.
 */
#include "ui/logo/resample.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace ui::logo {

namespace {

constexpr float kLobes = 3;
// Below this sum, dividing by it would blow the weights up, so the target sample gets no taps.
constexpr float kSmallestSum = 1.1920929e-7f;

float lanczos(float x) {
    // The formula would be 0 / 0 here; 1 is its limit.
    if (x == 0) return 1;
    if (std::fabs(x) >= kLobes) return 0;
    const float px = std::numbers::pi_v<float> * x;
    return kLobes * std::sin(px) * std::sin(px / kLobes) / (px * px);
}

// The taps of every target sample along one axis, flat: target j reads `count[j]` source
// samples from `first[j]` with the weights from `offset[j]`.
struct AxisTaps {
    // `first`, `count` and `offset` hold one entry per target sample; `weights` holds the taps of
    // all targets one after another.
    std::vector<std::uint32_t> first, count, offset;
    std::vector<float> weights;
};

AxisTaps axis_taps(std::uint32_t side, float origin, float length, std::uint32_t n) {
    AxisTaps taps;
    taps.first.resize(n);
    taps.count.resize(n);
    taps.offset.resize(n);
    const float scale = static_cast<float>(n) / length;
    // When shrinking, the filter is widened to cover all the source pixels that fall into one
    // target pixel. From 1024 to 16, `scale` is 1/64, `widen` 64 and `support` 192; enlarging
    // keeps the plain three lobes.
    const float widen = std::max(1.0f, 1.0f / scale);
    const float support = kLobes * widen;
    std::vector<float> all;
    for (std::uint32_t j = 0; j < n; ++j) {
        // Pixel centres lie at halves: in that example target 0 is centred on source position 32,
        // and its taps run from -160 to 224.
        const float centre = origin + (static_cast<float>(j) + 0.5f) / scale;
        const auto lo = static_cast<long>(std::floor(centre - support));
        const auto hi = static_cast<long>(std::ceil(centre + support));
        all.clear();
        float sum = 0;
        for (long i = lo; i <= hi; ++i) {
            const float w = lanczos((static_cast<float>(i) + 0.5f - centre) / widen);
            all.push_back(w);
            // Taps outside the source count towards the sum although they are dropped below. The
            // kept weights of an edge pixel may therefore not add up to 1, which is what makes the
            // outside act as transparent.
            sum += w;
        }
        taps.offset[j] = static_cast<std::uint32_t>(taps.weights.size());
        const long from = std::max(lo, 0L);
        const long to = std::min(hi, static_cast<long>(side) - 1);
        if (sum < kSmallestSum || from > to) {
            taps.first[j] = 0;
            taps.count[j] = 0;
            continue;
        }
        taps.first[j] = static_cast<std::uint32_t>(from);
        // For the example's target 0 the range is cut to 0 … 224, leaving 225 taps.
        taps.count[j] = static_cast<std::uint32_t>(to - from + 1);
        for (long i = from; i <= to; ++i) taps.weights.push_back(all[static_cast<std::size_t>(i - lo)] / sum);
    }
    return taps;
}

bool within_limit(std::uint32_t side) { return side >= 1 && side <= kLargestLogo; }

bool valid_rect(SourceRect r, std::uint32_t side) {
    const float s = static_cast<float>(side);
    const bool finite = std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
    // A finite but huge rectangle passes the first test and is stopped by the sums.
    return finite && r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= s && r.y + r.h <= s;
}

}  // namespace

bool resample_lanczos(std::span<const float> source, std::uint32_t side, SourceRect from, std::uint32_t n,
                      std::vector<float>& out) {
    // Emptied before any check, so a refusal never leaves old pixels behind. It also means
    // `source` must not view the memory of `out`.
    out.clear();
    // The limits are tested before side² × 4 is computed; for the largest 32-bit side that product
    // would overflow even 64 bits.
    if (!within_limit(n) || !within_limit(side) || source.size() != std::size_t{side} * side * 4 ||
        !valid_rect(from, side)) {
        return false;
    }
    const AxisTaps columns = axis_taps(side, from.x, from.w, n);
    const AxisTaps rows = axis_taps(side, from.y, from.h, n);
    const std::size_t row_floats = std::size_t{n} * 4;

    // Every source row to n columns.
    std::vector<float> narrow(std::size_t{side} * row_floats);
    for (std::uint32_t y = 0; y < side; ++y) {
        const float* in = source.data() + std::size_t{y} * side * 4;
        float* dst = narrow.data() + std::size_t{y} * row_floats;
        for (std::uint32_t j = 0; j < n; ++j) {
            const float* w = columns.weights.data() + columns.offset[j];
            const float* px = in + std::size_t{columns.first[j]} * 4;
            float r = 0, g = 0, b = 0, a = 0;
            for (std::uint32_t t = 0; t < columns.count[j]; ++t, px += 4) {
                r += w[t] * px[0];
                g += w[t] * px[1];
                b += w[t] * px[2];
                a += w[t] * px[3];
            }
            dst[j * 4] = r;
            dst[j * 4 + 1] = g;
            dst[j * 4 + 2] = b;
            dst[j * 4 + 3] = a;
        }
    }

    // Then those columns to n rows, a whole row at a time.
    out.assign(std::size_t{n} * row_floats, 0.0f);
    for (std::uint32_t i = 0; i < n; ++i) {
        float* dst = out.data() + std::size_t{i} * row_floats;
        const float* w = rows.weights.data() + rows.offset[i];
        for (std::uint32_t t = 0; t < rows.count[i]; ++t) {
            const float* in = narrow.data() + std::size_t{rows.first[i] + t} * row_floats;
            const float weight = w[t];
            for (std::size_t k = 0; k < row_floats; ++k) dst[k] += weight * in[k];
        }
    }
    return true;
}

std::optional<float> sharpen_amount(std::uint32_t n) {
    if (n < 21) return 0.6f;
    if (n <= 32) return 0.4f;
    return std::nullopt;
}

void sharpen(std::vector<float>& picture, std::uint32_t n, float amount) {
    if (!within_limit(n) || picture.size() != std::size_t{n} * n * 4) return;
    const std::size_t stride = std::size_t{n} * 4;
    // Neighbour index held inside the picture: `at(0, -1)` is 0 and `at(n - 1, 1)` is n - 1. The
    // sum is signed so that it can fall below zero before the clamp.
    auto at = [n](std::uint32_t i, int step) {
        const long k = static_cast<long>(i) + step;
        return static_cast<std::size_t>(std::clamp(k, 0L, static_cast<long>(n) - 1));
    };
    // The horizontal blur goes into its own buffer. The second pass reads neighbours only from
    // there, so it can overwrite `picture` in place.
    std::vector<float> across(picture.size());
    for (std::uint32_t y = 0; y < n; ++y) {
        const float* row = picture.data() + y * stride;
        float* dst = across.data() + y * stride;
        for (std::uint32_t x = 0; x < n; ++x) {
            for (std::size_t c = 0; c < 4; ++c) {
                dst[x * 4 + c] = 0.25f * row[at(x, -1) * 4 + c] + 0.5f * row[x * 4 + c] + 0.25f * row[at(x, 1) * 4 + c];
            }
        }
    }
    for (std::uint32_t y = 0; y < n; ++y) {
        const float* up = across.data() + at(y, -1) * stride;
        const float* mid = across.data() + std::size_t{y} * stride;
        const float* down = across.data() + at(y, 1) * stride;
        float* dst = picture.data() + std::size_t{y} * stride;
        for (std::size_t k = 0; k < stride; ++k) {
            const float blurred = 0.25f * up[k] + 0.5f * mid[k] + 0.25f * down[k];
            // A value of 200 with a blur of 150 and an amount of 0.4 becomes 220.
            dst[k] += (dst[k] - blurred) * amount;
        }
    }
}

std::vector<std::uint8_t> to_bytes(std::span<const float> picture) {
    std::vector<std::uint8_t> bytes(picture.size());
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const float v = picture[i];
        // The finite test comes first because NaN would pass through the clamp, and casting it to
        // a byte is undefined.
        bytes[i] = std::isfinite(v) ? static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0f, 255.0f)) : 0;
    }
    return bytes;
}

std::optional<gui::BgraImage> to_bgra(std::vector<std::uint8_t> rgba, std::uint32_t n) {
    if (!within_limit(n) || rgba.size() != std::size_t{n} * n * 4) return std::nullopt;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        std::uint8_t* px = rgba.data() + i;
        const std::uint8_t a = px[3];
        std::uint8_t colour[3] = {px[0], px[1], px[2]};
        // Avoids dividing by zero and clears colour left behind under a fully transparent pixel.
        if (a == 0) {
            colour[0] = colour[1] = colour[2] = 0;
        } else if (a != 255) {
            for (std::uint8_t& c : colour) {
                // 64 at alpha 128 gives 127.5, plus 0.5 is 128. Resampling and sharpening treat
                // each channel alone, so a colour can exceed its alpha: 200 at alpha 100 would be
                // 510 and is held at 255.
                c = static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(c) * 255.0f / a + 0.5f));
            }
        }
        px[0] = colour[2];
        px[1] = colour[1];
        px[2] = colour[0];
    }
    return gui::BgraImage{n, n, std::move(rgba)};
}

}  // namespace ui::logo
