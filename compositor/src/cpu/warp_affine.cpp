#include "compositor/warp_affine.hpp"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "compositor/filled_image.hpp"
#include "halve_image.hpp"
#include "platform/saturate.hpp"
#include "rows.hpp"
#include "sample_pool.hpp"
#include "taps.hpp"
#include "whole_pixel_move.hpp"

namespace compositor {

namespace {

bool whole(double v) { return v - std::trunc(v) == 0; }

std::uint64_t pixel_bound(double v, std::uint64_t extent) {
    if (std::isnan(v)) return 0;
    return static_cast<std::uint64_t>(std::clamp(v, 0.0, static_cast<double>(extent)));
}

struct Inverse {
    double a, b, c, d, e, f;
};

Inverse invert(const Affine& m, double det) {
    const double r = 1 / det;
    return {r * m.d, -r * m.b, -r * m.c, r * m.a, r * (m.c * m.f - m.d * m.e), r * (m.b * m.e - m.a * m.f)};
}

// The target positions [lo, hi) of 0..extent that `size` source positions moved by a whole
// `offset` cover; the source position of target p is p - shift.
struct Cover {
    std::size_t lo = 0, hi = 0;
    std::int64_t shift = 0;
};

Cover cover(double offset, std::size_t size, std::size_t extent) {
    const auto n = std::int64_t(size), e = std::int64_t(extent);
    const std::int64_t shift = std::clamp(platform::saturate_i64(offset), -n, e);
    return {std::size_t(std::max<std::int64_t>(shift, 0)), std::size_t(std::min(shift + n, e)), shift};
}

// out[i] = opacity × in[i], stored past the caches: a frame is far larger than they are,
// and a later pass reads it back. Callers fence the stores.
void stream_scaled(const float* in, float* out, std::size_t n, float opacity) {
    std::size_t i = 0;
    if (reinterpret_cast<std::uintptr_t>(out) % 16 == 0) {
        const __m128 k = _mm_set1_ps(opacity);
        if (opacity == 1) {
            for (; i + 4 <= n; i += 4) _mm_stream_ps(out + i, _mm_loadu_ps(in + i));
        } else {
            for (; i + 4 <= n; i += 4) _mm_stream_ps(out + i, _mm_mul_ps(k, _mm_loadu_ps(in + i)));
        }
    }
    for (; i < n; ++i) out[i] = opacity == 1 ? in[i] : opacity * in[i];
}

// The rows of `target`, whose top-left pixel is the frame pixel (ox, oy), of the source
// moved by whole pixels; what the covers miss is cleared.
void move_rows(const PictureView& src, FloatImage& target, std::size_t ox, std::size_t oy, const Cover& xs,
               const Cover& ys, float opacity) {
    const std::size_t c = src.channels;
    const std::size_t stride = target.width * c;
    parallel_rows(target.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t ty = first; ty < last; ++ty) {
            const std::size_t y = ty + oy;
            float* row = target.samples.data() + ty * stride;
            if (y < ys.lo || y >= ys.hi || xs.lo == xs.hi) {
                std::fill(row, row + stride, 0.0f);
                continue;
            }
            const float* in =
                src.pixel(std::size_t(std::int64_t(xs.lo) - xs.shift), std::size_t(std::int64_t(y) - ys.shift));
            float* out = row + (xs.lo - ox) * c;
            float* const end = row + (xs.hi - ox) * c;
            std::fill(row, out, 0.0f);
            stream_scaled(in, out, std::size_t(end - out), opacity);
            std::fill(end, row + stride, 0.0f);
        }
        _mm_sfence();
    });
}

}  // namespace

FloatImage moved_by_whole_pixels(const PictureView& src, std::size_t width, std::size_t height, double dx, double dy,
                                 float opacity) {
    FloatImage target = unfilled_image(width, height, src.channels);
    move_rows(src, target, 0, 0, cover(dx, src.width, width), cover(dy, src.height, height), opacity);
    return target;
}

PixelBounds warp_bounds(const Affine& m, double sw, double sh, std::uint64_t width, std::uint64_t height) {
    double lo_x = INFINITY, hi_x = -INFINITY, lo_y = INFINITY, hi_y = -INFINITY;
    const std::pair<double, double> corners[] = {{0.0, 0.0}, {sw, 0.0}, {0.0, sh}, {sw, sh}};
    for (const auto& [cx, cy] : corners) {
        const double x = m.a * cx + m.c * cy + m.e, y = m.b * cx + m.d * cy + m.f;
        lo_x = std::fmin(lo_x, x), hi_x = std::fmax(hi_x, x);
        lo_y = std::fmin(lo_y, y), hi_y = std::fmax(hi_y, y);
    }
    const std::uint64_t x0 = pixel_bound(std::floor(lo_x) - 1, width), y0 = pixel_bound(std::floor(lo_y) - 1, height);
    const std::uint64_t x1 = pixel_bound(std::ceil(hi_x) + 1, width), y1 = pixel_bound(std::ceil(hi_y) + 1, height);
    return {x0, y0, x1, y1};
}

namespace {

// The warp into a picture whose top-left pixel is the frame pixel (ox, oy), of the given
// size: the whole frame, or just the part the source reaches.
enum class WarpTarget { Frame, Part };

WarpPart empty_part(WarpTarget into, std::uint64_t width, std::uint64_t height) {
    if (into == WarpTarget::Part) return {empty_picture(4), 0, 0};
    return {new_filled_image(width, height, Rgba{}), 0, 0};
}

WarpPart moved_part(const PictureView& source, std::uint64_t width, std::uint64_t height, double dx, double dy,
                    float opacity) {
    const Cover xs = cover(dx, source.width, width), ys = cover(dy, source.height, height);
    if (xs.lo == xs.hi || ys.lo == ys.hi) return {empty_picture(4), 0, 0};
    FloatImage target = unfilled_image(xs.hi - xs.lo, ys.hi - ys.lo, 4);
    move_rows(source, target, xs.lo, ys.lo, xs, ys, opacity);
    return {SharedImage(std::move(target)), xs.lo, ys.lo};
}

WarpPart warp_into(WarpTarget into, const PictureView& source, std::uint64_t width, std::uint64_t height,
                   const Affine& forward, float opacity) {
    if (!pictures::fits_sample_limit(width, height, 4)) return {empty_picture(4), 0, 0};
    if (source.width == 0 || source.height == 0 || width == 0 || height == 0 || !(opacity > 0) ||
        source.channels != 4) {
        return empty_part(into, width, height);
    }
    Affine m = forward;
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && whole(m.e) && whole(m.f)) {
        if (into == WarpTarget::Part) return moved_part(source, width, height, m.e, m.f, opacity);
        return {SharedImage(moved_by_whole_pixels(source, width, height, m.e, m.f, opacity)), 0, 0};
    }
    double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return empty_part(into, width, height);

    FloatImage halved;
    PictureView src = source;
    for (std::uint32_t n = warp_halvings(det, source.width, source.height); n > 0; --n) {
        halved = halve_image(src);
        src = halved;
        m.a *= 2, m.b *= 2, m.c *= 2, m.d *= 2;
        det = m.a * m.d - m.b * m.c;
    }
    const Inverse inv = invert(m, det);

    const PixelBounds box = warp_bounds(m, double(src.width), double(src.height), width, height);
    const std::uint64_t x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    if (!(x0 < x1 && y0 < y1)) return empty_part(into, width, height);

    const bool part = into == WarpTarget::Part;
    const std::uint64_t ox = part ? x0 : 0, oy = part ? y0 : 0;
    const std::uint64_t tw = part ? x1 - x0 : width, th = part ? y1 - y0 : height;
    FloatImage target = unfilled_image(tw, th, 4);
    const auto at = [&](std::int64_t x, std::int64_t y) { return pixel_or_clear(src, x, y); };
    parallel_rows(th, [&](std::size_t first, std::size_t last) {
        for (std::size_t ty = first; ty < last; ++ty) {
            const std::size_t y = ty + oy;
            float* row = target.pixel(0, ty);
            if (y < y0 || y >= y1) {
                std::fill(row, row + tw * 4, 0.0f);
                continue;
            }
            std::fill(row, row + (x0 - ox) * 4, 0.0f);
            std::fill(row + (x1 - ox) * 4, row + tw * 4, 0.0f);
            const double yc = double(y) + 0.5;
            for (std::size_t x = x0; x < x1; ++x) {
                const double xc = double(x) + 0.5;
                const double sx = (inv.c * yc + inv.a * xc) + inv.e;
                const double sy = (inv.d * yc + inv.b * xc) + inv.f;
                const double gx = std::floor(sx - 0.5), gy = std::floor(sy - 0.5);
                const std::int64_t ix = tap_index(gx, src.width), iy = tap_index(gy, src.height);
                const auto fx = static_cast<float>((sx - 0.5) - gx), fy = static_cast<float>((sy - 0.5) - gy);
                const float *p00 = at(ix, iy), *p10 = at(ix + 1, iy), *p01 = at(ix, iy + 1), *p11 = at(ix + 1, iy + 1);
                float* out = row + (x - ox) * 4;
                for (int k = 0; k < 4; ++k) {
                    const float top = (p10[k] - p00[k]) * fx + p00[k];
                    const float bottom = (p11[k] - p01[k]) * fx + p01[k];
                    out[k] = opacity * ((bottom - top) * fy + top);
                }
            }
        }
    });
    return {SharedImage(std::move(target)), ox, oy};
}

}  // namespace

SharedImage warp_affine(const PictureView& source, std::uint64_t width, std::uint64_t height, const Affine& forward,
                        float opacity) {
    return warp_into(WarpTarget::Frame, source, width, height, forward, opacity).image;
}

WarpPart warp_affine_part(const PictureView& source, std::uint64_t width, std::uint64_t height, const Affine& forward,
                          float opacity) {
    return warp_into(WarpTarget::Part, source, width, height, forward, opacity);
}

}  // namespace compositor
