#include "draw/solid_part.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/raster_scale.hpp"

namespace compositor {

std::optional<SolidPart> solid_part(const node::Solid& solid, const Affine& m, std::uint32_t width,
                                    std::uint32_t height, bool crop, double largest_side) {
    double x0 = 0, y0 = 0, x1 = solid.width, y1 = solid.height;
    const double det = m.a * m.d - m.b * m.c;
    const double across = std::hypot(m.a, m.b), down = std::hypot(m.c, m.d);
    // Squashed thinner than a 512th of a pixel (or scaled to nothing), it shows nothing.
    const double longest = std::fmax(across * solid.width, down * solid.height);
    const bool flat = !(std::fabs(det) * solid.width * solid.height / longest >= 1.0 / 512);
    if (flat && crop) return std::nullopt;
    const bool cropping = crop && std::isfinite(det) && std::fabs(det) > 1e-12;
    if (cropping) {
        double lo_x = INFINITY, hi_x = -INFINITY, lo_y = INFINITY, hi_y = -INFINITY;
        const std::pair<double, double> corners[] = {{0.0, 0.0}, {width, 0.0}, {0.0, height}, {width, height}};
        for (const auto& [cx, cy] : corners) {
            const double dx = cx - m.e, dy = cy - m.f;
            const double lx = (m.d * dx - m.c * dy) / det, ly = (m.a * dy - m.b * dx) / det;
            lo_x = std::fmin(lo_x, lx), hi_x = std::fmax(hi_x, lx);
            lo_y = std::fmin(lo_y, ly), hi_y = std::fmax(hi_y, ly);
        }
        x0 = std::fmax(lo_x, 0), x1 = std::fmin(hi_x, x1), y0 = std::fmax(lo_y, 0), y1 = std::fmin(hi_y, y1);
        if (!(x0 < x1 && y0 < y1)) return std::nullopt;
    }
    // Halved as often as the warp would halve it anyway, so a small view of a large solid
    // costs what it shows.
    const double shown = flat ? std::fmin(across, down) : std::fmax(across, down);
    double fine = 1;
    while (std::isfinite(shown) && shown < fine / 2 && fine > 0x1p-30) fine /= 2;
    // A crop's pixels reach one further each side for rounding and `margin` for the filter.
    const double margin = cropping ? 2 : 0;
    const double room = largest_side - (cropping ? 2 + 2 * margin : 0);
    const double s = std::min({limit_raster_scale(x1 - x0, y1 - y0, fine), room / (x1 - x0), room / (y1 - y0)});
    const double most_x = std::ceil(solid.width * s - 1e-6), most_y = std::ceil(solid.height * s - 1e-6);
    const auto px = [&](double v, double most) { return std::clamp(v, 0.0, std::max(most, 1.0)); };
    const double left = px(std::floor(x0 * s) - margin, most_x), right = px(std::ceil(x1 * s - 1e-6) + margin, most_x);
    const double top = px(std::floor(y0 * s) - margin, most_y), bottom = px(std::ceil(y1 * s - 1e-6) + margin, most_y);
    if (!(left < right && top < bottom)) return std::nullopt;
    return SolidPart{std::uint64_t(right - left), std::uint64_t(bottom - top), left / s, top / s, s};
}

}  // namespace compositor
