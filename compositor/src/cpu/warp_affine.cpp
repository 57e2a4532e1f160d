#include "compositor/warp_affine.hpp"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "blend_pixel.hpp"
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

bool moves_by_whole_pixels(const Affine& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && whole(m.e) && whole(m.f);
}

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

// The rows of `target` of the source moved by whole pixels; what the covers miss is cleared.
void move_rows(const PictureView& src, FloatImage& target, const Cover& xs, const Cover& ys, float opacity) {
    const std::size_t c = src.channels;
    const std::size_t stride = target.width * c;
    parallel_rows(target.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            float* row = target.samples.data() + y * stride;
            if (y < ys.lo || y >= ys.hi || xs.lo == xs.hi) {
                std::fill(row, row + stride, 0.0f);
                continue;
            }
            const float* in =
                src.pixel(std::size_t(std::int64_t(xs.lo) - xs.shift), std::size_t(std::int64_t(y) - ys.shift));
            float* out = row + xs.lo * c;
            float* const end = row + xs.hi * c;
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
    move_rows(src, target, cover(dx, src.width, width), cover(dy, src.height, height), opacity);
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

// Whether a warp draws nothing at all, before its transform is looked at.
bool draws_nothing(const PictureView& source, std::uint64_t width, std::uint64_t height, float opacity) {
    return source.width == 0 || source.height == 0 || width == 0 || height == 0 || !(opacity > 0) ||
           source.channels != 4;
}

// A filtered warp made ready: the source (halved first when strongly minified, `halved`
// then holding it), the inverse of the transform onto it, and the target pixels it reaches.
struct FilteredWarp {
    FloatImage halved;
    PictureView src;
    Inverse inv;
    PixelBounds box;
};

// None when the transform folds the picture flat or it reaches no target pixel.
std::optional<FilteredWarp> filtered_warp(const PictureView& source, std::uint64_t width, std::uint64_t height,
                                          Affine m) {
    double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return std::nullopt;
    std::optional<FilteredWarp> w(FilteredWarp{{}, source, {}, {}});
    for (std::uint32_t n = warp_halvings(det, source.width, source.height); n > 0; --n) {
        w->halved = halve_image(w->src);
        w->src = w->halved;
        m.a *= 2, m.b *= 2, m.c *= 2, m.d *= 2;
        det = m.a * m.d - m.b * m.c;
    }
    w->inv = invert(m, det);
    w->box = warp_bounds(m, double(w->src.width), double(w->src.height), width, height);
    if (!(w->box.x0 < w->box.x1 && w->box.y0 < w->box.y1)) return std::nullopt;
    return w;
}

// One target row of a filtered warp: the source point of its pixels' centres, less the
// part that moves along the row, and the pixels [x0, x1) whose taps can reach the source.
struct WarpRow {
    double sx, sy;
    std::size_t x0, x1;
};

// The pixels of the box's row whose centres map to within 1.5 source pixels of the source,
// a pixel more each side: the bilinear taps of any other pixel all fall outside it. `at` is
// the source point of the row's pixel at -0.5 and `step` its move per pixel; `slack` bounds
// how far rounding in the pixels' own sums can take them from at + step × (x + 0.5).
void reaching_pixels(double at, double step, double extent, double slack, WarpRow& row) {
    const double lo = -1.5 - slack, hi = extent + 1.5 + slack;
    if (step == 0) {
        if (at < lo || at > hi) row.x1 = row.x0;  // a NaN keeps the whole row
        return;
    }
    double a = (lo - at) / step - 0.5, b = (hi - at) / step - 0.5;
    if (a > b) std::swap(a, b);
    if (!(a <= b)) return;  // a NaN keeps the whole row
    if (b < double(row.x0) - 1 || a > double(row.x1) + 1) {
        row.x1 = row.x0;
        return;
    }
    row.x0 = std::max(row.x0, std::size_t(std::max(std::floor(a) - 1, double(row.x0))));
    row.x1 = std::min(row.x1, std::size_t(std::min(std::ceil(b) + 2, double(row.x1))));
    row.x1 = std::max(row.x0, row.x1);
}

// The row's pixels; all of the box's when the opacity is not finite, which may turn
// pixels that reach nothing into NaN.
WarpRow warp_row(const FilteredWarp& w, std::size_t y, float opacity) {
    const double yc = double(y) + 0.5;
    WarpRow row{w.inv.c * yc, w.inv.d * yc, std::size_t(w.box.x0), std::size_t(w.box.x1)};
    if (!std::isfinite(opacity)) return row;
    // A few units in the last place of the largest term of each sum.
    const double far = double(w.box.x1) + 1;
    const auto slack = [&](double sum, double origin, double step) {
        return 0x1p-50 * (std::fabs(sum) + std::fabs(origin) + std::fabs(step) * far);
    };
    reaching_pixels(row.sx + w.inv.e, w.inv.a, double(w.src.width), slack(row.sx, w.inv.e, w.inv.a), row);
    reaching_pixels(row.sy + w.inv.f, w.inv.b, double(w.src.height), slack(row.sy, w.inv.f, w.inv.b), row);
    return row;
}

// Calls put(x, pixel) for the row's pixels x0 to x1 - 1, each the source filtered
// bilinearly at the point the pixel's centre comes from, scaled by opacity.
template <class Put>
void warp_row_pixels(const FilteredWarp& w, const WarpRow& row, float opacity, const Put& put) {
    const Inverse& inv = w.inv;
    const PictureView& src = w.src;
    const double inner_x = double(src.width) - 1, inner_y = double(src.height) - 1;
    const __m128 k = _mm_set1_ps(opacity);
    for (std::size_t x = row.x0; x < row.x1; ++x) {
        const double xc = double(x) + 0.5;
        const double sx = (row.sx + inv.a * xc) + inv.e;
        const double sy = (row.sy + inv.b * xc) + inv.f;
        const double gx = std::floor(sx - 0.5), gy = std::floor(sy - 0.5);
        const auto fx = static_cast<float>((sx - 0.5) - gx), fy = static_cast<float>((sy - 0.5) - gy);
        const float *p00, *p10, *p01, *p11;
        if (gx >= 0 && gy >= 0 && gx < inner_x && gy < inner_y) {
            p00 = src.pixel(std::size_t(gx), std::size_t(gy));
            p10 = p00 + 4;
            p01 = p00 + src.width * 4;
            p11 = p01 + 4;
        } else {
            const std::int64_t ix = tap_index(gx, src.width), iy = tap_index(gy, src.height);
            p00 = pixel_or_clear(src, ix, iy), p10 = pixel_or_clear(src, ix + 1, iy);
            p01 = pixel_or_clear(src, ix, iy + 1), p11 = pixel_or_clear(src, ix + 1, iy + 1);
        }
        // Lane by lane the same arithmetic as one channel at a time.
        const __m128 vx = _mm_set1_ps(fx), vy = _mm_set1_ps(fy);
        const __m128 a = _mm_loadu_ps(p00), b = _mm_loadu_ps(p10), c = _mm_loadu_ps(p01), d = _mm_loadu_ps(p11);
        const __m128 top = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(b, a), vx), a);
        const __m128 bottom = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(d, c), vx), c);
        put(x, _mm_mul_ps(k, _mm_add_ps(_mm_mul_ps(_mm_sub_ps(bottom, top), vy), top)));
    }
}

// The source moved by whole pixels and scaled by opacity, laid onto the picture's pixels.
template <BlendPath P>
void blend_moved(FloatImage& picture, const PictureView& source, const Cover& xs, const Cover& ys, float opacity,
                 BlendMode mode) {
    parallel_rows(ys.hi - ys.lo, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = ys.lo + first; y < ys.lo + last; ++y) {
            float* row = picture.pixel(0, y);
            const float* in =
                source.pixel(std::size_t(std::int64_t(xs.lo) - xs.shift), std::size_t(std::int64_t(y) - ys.shift));
            for (std::size_t x = xs.lo; x < xs.hi; ++x, in += 4) {
                float scaled[4];
                for (int k = 0; k < 4; ++k) scaled[k] = opacity == 1 ? in[k] : opacity * in[k];
                blend_pixel<P>(row + x * 4, scaled, mode, x, y);
            }
        }
    });
}

// The filtered warp laid onto the picture's pixels as they are made.
template <BlendPath P>
void blend_filtered(FloatImage& picture, const FilteredWarp& w, float opacity, BlendMode mode) {
    parallel_rows(w.box.y1 - w.box.y0, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = w.box.y0 + first; y < w.box.y0 + last; ++y) {
            float* row = picture.pixel(0, y);
            const WarpRow r = warp_row(w, y, opacity);
            warp_row_pixels(w, r, opacity, [&](std::size_t x, __m128 v) {
                float warped[4];
                _mm_storeu_ps(warped, v);
                blend_pixel<P>(row + x * 4, warped, mode, x, y);
            });
        }
    });
}

template <BlendPath P>
void warp_blend_into(FloatImage& picture, const PictureView& source, const Affine& forward, float opacity,
                     BlendMode mode) {
    if (moves_by_whole_pixels(forward)) {
        const Cover xs = cover(forward.e, source.width, picture.width);
        const Cover ys = cover(forward.f, source.height, picture.height);
        if (xs.lo < xs.hi && ys.lo < ys.hi) blend_moved<P>(picture, source, xs, ys, opacity, mode);
        return;
    }
    if (const std::optional<FilteredWarp> w = filtered_warp(source, picture.width, picture.height, forward)) {
        blend_filtered<P>(picture, *w, opacity, mode);
    }
}

}  // namespace

std::optional<PixelBounds> whole_pixel_cover(std::uint64_t sw, std::uint64_t sh, std::uint64_t width,
                                             std::uint64_t height, const Affine& forward) {
    if (!moves_by_whole_pixels(forward)) return std::nullopt;
    if (!pictures::fits_sample_limit(width, height, 4)) return PixelBounds{};
    const Cover xs = cover(forward.e, sw, width), ys = cover(forward.f, sh, height);
    if (xs.lo == xs.hi || ys.lo == ys.hi) return PixelBounds{};
    return PixelBounds{xs.lo, ys.lo, xs.hi, ys.hi};
}

SharedImage warp_affine(const PictureView& source, std::uint64_t width, std::uint64_t height, const Affine& forward,
                        float opacity) {
    if (!pictures::fits_sample_limit(width, height, 4)) return empty_picture(4);
    if (draws_nothing(source, width, height, opacity)) return new_filled_image(width, height, Rgba{});
    if (moves_by_whole_pixels(forward)) {
        return SharedImage(moved_by_whole_pixels(source, width, height, forward.e, forward.f, opacity));
    }
    const std::optional<FilteredWarp> w = filtered_warp(source, width, height, forward);
    if (!w) return new_filled_image(width, height, Rgba{});
    const std::uint64_t y0 = w->box.y0, y1 = w->box.y1;
    FloatImage target = unfilled_image(width, height, 4);
    parallel_rows(height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            float* row = target.pixel(0, y);
            if (y < y0 || y >= y1) {
                std::fill(row, row + width * 4, 0.0f);
                continue;
            }
            const WarpRow r = warp_row(*w, y, opacity);
            std::fill(row, row + r.x0 * 4, 0.0f);
            std::fill(row + r.x1 * 4, row + width * 4, 0.0f);
            warp_row_pixels(*w, r, opacity, [&](std::size_t x, __m128 v) { _mm_storeu_ps(row + x * 4, v); });
        }
    });
    return SharedImage(std::move(target));
}

void warp_blend_onto(SharedImage& accumulated, const PictureView& source, const Affine& forward, float opacity,
                     BlendMode mode) {
    const FloatImage& below = *accumulated;
    if (!pictures::holds_rgba(below) || !pictures::fits_sample_limit(below.width, below.height, 4) ||
        draws_nothing(source, below.width, below.height, opacity)) {
        return;
    }
    FloatImage& picture = pixels_mut(accumulated);
    switch (blend_path(mode)) {
        case BlendPath::Over: return warp_blend_into<BlendPath::Over>(picture, source, forward, opacity, mode);
        case BlendPath::Dissolve: return warp_blend_into<BlendPath::Dissolve>(picture, source, forward, opacity, mode);
        case BlendPath::Formula: return warp_blend_into<BlendPath::Formula>(picture, source, forward, opacity, mode);
    }
}

}  // namespace compositor
