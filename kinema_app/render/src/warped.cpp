/*
 * Draws a flat frame once and then shows it through a different projective matrix for each
 * requested frame. Warped::frame_at picks the matrix, gets the shared picture from rendered() and
 * passes both to warp_picture. That function walks the output pixels inside the picture's covered
 * box, maps each back through the inverse matrix and blends four source samples. The one-time
 * drawing is guarded by once_, while drawn_ tells diagnostic_text whether the result may be read
 * yet.
 */
#include "render/warped.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/parallel_rows.hpp"
#include "platform/saturate.hpp"
#include "render/frame_pixels.hpp"

namespace render {

namespace {

// Inverse by the adjugate; none when the determinant is not finite or below 1e-18.
std::optional<Mat3> invert(const Mat3& m) {
    // Cofactors of the first row, used for the determinant and again as the inverse's first
    // column.
    const double c0 = m[4] * m[8] - m[5] * m[7];
    const double c1 = m[5] * m[6] - m[3] * m[8];
    const double c2 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c0 + m[1] * c1 + m[2] * c2;
    if (!std::isfinite(det) || std::abs(det) < 1e-18) return std::nullopt;
    return Mat3{c0 / det, (m[2] * m[7] - m[1] * m[8]) / det, (m[1] * m[5] - m[2] * m[4]) / det,
                c1 / det, (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
                c2 / det, (m[1] * m[6] - m[0] * m[7]) / det, (m[0] * m[4] - m[1] * m[3]) / det};
}

struct Box {
    std::size_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The output rows and columns the picture can reach; the whole frame when a corner lies
// behind.
std::optional<Box> covered_box(const Mat3& m, double pw, double ph, std::uint32_t width, std::uint32_t height) {
    const std::array<std::array<double, 2>, 4> corners{{{0, 0}, {pw, 0}, {0, ph}, {pw, ph}}};
    double lx = std::numeric_limits<double>::infinity(), hx = -lx, ly = lx, hy = -lx;
    for (const auto& [x, y] : corners) {
        const double w = m[6] * x + m[7] * y + m[8];
        // With a corner at depth below 1, or NaN, the projected corners no longer bound the
        // picture, so no column or row can be ruled out.
        if (!(w >= 1)) return Box{0, width, 0, height};
        const double px = (m[0] * x + m[1] * y + m[2]) / w, py = (m[3] * x + m[4] * y + m[5]) / w;
        // NaN coordinates are skipped. If all are NaN, the bounds stay inverted, clamp to x0 =
        // width and x1 = 0, and count as empty below.
        if (!std::isnan(px)) lx = std::min(lx, px), hx = std::max(hx, px);
        if (!std::isnan(py)) ly = std::min(ly, py), hy = std::max(hy, py);
    }
    const auto clamp_to = [](double v, std::uint32_t limit) {
        return static_cast<std::size_t>(std::clamp(v, 0.0, double(limit)));
    };
    const Box b{clamp_to(std::floor(lx), width), clamp_to(std::ceil(hx), width), clamp_to(std::floor(ly), height),
                clamp_to(std::ceil(hy), height)};
    if (b.x1 <= b.x0 || b.y1 <= b.y0) return std::nullopt;
    return b;
}

}  // namespace

// The nearest index, held to the valid range: with 5 entries, 2.5 gives 3, 7.2 gives 4 and -1
// gives 0. NaN and infinity give 0. So does a count of 0, where no index is valid, so callers must
// rule out an empty list first.
std::size_t warp_index(double t, std::size_t count) {
    if (count == 0 || !std::isfinite(t)) return 0;
    const double r = std::round(t);
    if (r <= 0) return 0;
    // Capped before the cast, as a double too large for size_t would make it undefined.
    return std::min(static_cast<std::size_t>(std::min(r, 1e18)), count - 1);
}

FloatImage warp_picture(const FloatImage& picture, const Mat3& m, std::uint32_t width, std::uint32_t height) {
    // Starts at zero in all four channels; pixels skipped below stay fully transparent.
    FloatImage out = pictures::new_float_image(width, height, 4, 0.0f);
    const auto k = invert(m);
    if (!k || picture.channels != 4) return out;
    const double pw = double(picture.width), ph = double(picture.height);
    const auto box = covered_box(m, pw, ph, width, height);
    if (!box) return out;
    const auto iw = static_cast<std::int64_t>(picture.width), ih = static_cast<std::int64_t>(picture.height);
    const auto tap = [&](std::int64_t i, std::int64_t j, std::size_t c) {
        // Samples outside the picture are transparent, which softens its border: at px = -0.5 half
        // of the weight falls on column -1, so the edge pixel comes through at half strength.
        if (i < 0 || j < 0 || i >= iw || j >= ih) return 0.0f;
        return picture.samples[(std::size_t(j) * picture.width + std::size_t(i)) * 4 + c];
    };
    const auto& K = *k;
    // Each call writes only its own rows of `out` and reads the rest, so ranges can run side by
    // side without a lock.
    platform::parallel_rows(box->y1 - box->y0, [&](std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row) {
            const std::size_t y = box->y0 + row;
            float* line = out.samples.data() + y * width * 4;
            for (std::size_t x = box->x0; x < box->x1; ++x) {
                // Pixel centres lie at half units; the same half is taken off again after mapping
                // to find the sample indices.
                const double X = double(x) + 0.5, Y = double(y) + 0.5;
                const double g = K[6] * X + K[7] * Y + K[8];
                if (std::abs(g) < 1e-12) continue;
                const double sx = (K[0] * X + K[1] * Y + K[2]) / g, sy = (K[3] * X + K[4] * Y + K[5]) / g;
                if (!std::isfinite(sx) || !std::isfinite(sy)) continue;
                // The inverse also finds source points behind the viewer. The forward depth
                // rejects them, with the same limit of 1 that covered_box uses for corners.
                if (m[6] * sx + m[7] * sy + m[8] < 1) continue;
                const double px = sx - 0.5, py = sy - 0.5;
                // From -1 up to the picture's size, at least one of the four taps can still lie
                // inside.
                if (!(px >= -1 && px < pw && py >= -1 && py < ph)) continue;
                const std::int64_t i = platform::saturate_i64(std::floor(px));
                const std::int64_t j = platform::saturate_i64(std::floor(py));
                const float fx = static_cast<float>(px - double(i)), fy = static_cast<float>(py - double(j));
                for (std::size_t c = 0; c < 4; ++c) {
                    const float p00 = tap(i, j, c), p10 = tap(i + 1, j, c);
                    const float p01 = tap(i, j + 1, c), p11 = tap(i + 1, j + 1, c);
                    // Blends across in both rows, then down between them: p00 = 0, p10 = 1 and fx
                    // = 0.25 give top = 0.25.
                    const float top = p00 + (p10 - p00) * fx, bottom = p01 + (p11 - p01) * fx;
                    line[x * 4 + c] = top + (bottom - top) * fy;
                }
            }
        }
    });
    return out;
}

// Draws nothing yet. `flat` must not be null, since both the drawing and the diagnostic text
// dereference it.
Warped::Warped(std::shared_ptr<const EvaluatedFrame> flat, double at, compositor::FrameSize size,
               std::vector<Mat3> warps, FlatRenderer render)
    : flat_(std::move(flat)), at_(at), size_(size), warps_(std::move(warps)), render_(std::move(render)) {}

// Never starts the drawing. rendered_ is read only after drawn_ is seen as true, and the acquire
// here pairs with the release in rendered().
std::string Warped::diagnostic_text() const {
    std::ostringstream out;
    out << "Warped { flat: EvaluatedFrame(" << flat_->width << " x " << flat_->height << "), at: " << at_ << ", size: ("
        << size_.width << ", " << size_.height << "), warps: " << warps_.size() << " matrices, rendered: "
        << (!drawn_.load(std::memory_order_acquire) ? "not yet"
            : rendered_                             ? "yes"
                                                    : "failed")
        << " }";
    return out.str();
}

const FloatImage* Warped::rendered() const {
    // Concurrent first callers wait for a single drawing. An empty result is kept and not tried
    // again, but if render_ throws, the next call runs it anew. The pointer returned refers to a
    // member and lives as long as this object.
    std::call_once(once_, [&] {
        if (render_) rendered_ = render_(*flat_, at_);
        // Must follow the assignment to rendered_, or a reader could see the flag before the
        // picture.
        drawn_.store(true, std::memory_order_release);
    });
    return rendered_ ? &*rendered_ : nullptr;
}

std::optional<Pixels> Warped::frame_at(double source_time) const {
    // Tested first, so an empty list neither triggers the drawing nor reaches the indexing below.
    if (warps_.empty()) return std::nullopt;
    const FloatImage* picture = rendered();
    if (!picture) return std::nullopt;
    // source_time counts matrices, not seconds: 2.4 picks warps_[2]. The picture itself is drawn
    // at at_ whatever the time asked for.
    const Mat3& m = warps_[warp_index(source_time, warps_.size())];
    return pixels_from_buffer(warp_picture(*picture, m, size_.width, size_.height));
}

}  // namespace render
