/*
 * A fill is rendered for one rectangle of the canvas into a new picture with c colour channels
 * followed by alpha. The unguarded function allocates the picture and dispatches on the fill's
 * type to solid, gradient or pattern, which write into it; the public one runs the same work
 * through guard_allocation. Gradients and patterns are computed from canvas positions, so
 * neighbouring rectangles line up. Colour is written without being multiplied by alpha.
 */
#include "raster-core/fill.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "allocation_guard.hpp"
#include "pattern_sampler.hpp"
#include "platform/overloaded.hpp"
#include "saturating.hpp"
#include "unguarded.hpp"

namespace raster_core {

namespace {

using raster_core::GradientStyle;

// Stops by position, stably, NaN positions first; interpolated like the positions of a
// sorted list.
template <class Stop>
std::vector<Stop> sorted_stops(const std::vector<Stop>& stops) {
    std::vector<Stop> out = stops;
    // NaN compares false with everything, which would give the sort an inconsistent order, so it
    // is mapped to minus infinity. Stability matters for stops at one location, as their order
    // decides which colour lies on which side of a hard edge.
    const auto key = [](const Stop& s) { return std::isnan(s.location) ? -INFINITY : s.location; };
    std::stable_sort(out.begin(), out.end(), [&](const Stop& a, const Stop& b) { return key(a) < key(b); });
    return out;
}

// The pair of stops around t and the share of the upper one.
template <class Stop>
std::pair<std::size_t, float> bracket(const std::vector<Stop>& stops, float t) {
    // Needs at least two stops, which the callers check. With locations 0, 0.5 and 1, t = 0.75
    // gives j = 2 and a share of 0.5. Before the first stop or after the last, the outermost pair
    // is used and the clamp below holds its end value.
    const std::size_t i = static_cast<std::size_t>(
        std::upper_bound(stops.begin(), stops.end(), t, [](float v, const Stop& s) { return v < s.location; }) -
        stops.begin());
    const std::size_t j = i == 0 ? 1 : std::min(i, stops.size() - 1);
    const Stop &a = stops[j - 1], &b = stops[j];
    const float f = std::clamp((t - a.location) / std::max(b.location - a.location, 1e-6f), 0.0f, 1.0f);
    // A NaN location makes the share NaN, and then the lower stop is taken whole.
    return {j, std::isnan(f) ? 0.0f : f};
}

// Colours with fewer values than the picture has channels are filled up with 0.
float component(const std::vector<float>& colour, std::size_t k) { return k < colour.size() ? colour[k] : 0.0f; }

void solid(const raster_core::SolidFill& fill, pictures::FloatImage& out, std::size_t c) {
    for (std::size_t p = 0; p < out.pixels(); ++p) {
        float* px = &out.samples[p * (c + 1)];
        for (std::size_t k = 0; k < c; ++k) px[k] = component(fill.color, k);
        px[c] = 1;
    }
}

float gradient_position(const raster_core::GradientFill& g, float along, float across, float dx, float dy,
                        float length) {
    switch (g.style) {
        case GradientStyle::Radial: return std::sqrt(dx * dx + dy * dy) / (length / 2);
        case GradientStyle::Angle: {
            const float t = std::atan2(-across, along) / 6.2831855f;
            // atan2 yields -0.5 to 0.5 turns; subtracting the floor moves the negative half up, so
            // -0.25 becomes 0.75.
            return t - std::floor(t);
        }
        case GradientStyle::Reflected: return std::fabs(along) / (length / 2);
        case GradientStyle::Diamond: return (std::fabs(along) + std::fabs(across)) / (length / 2);
        // The other styles run linearly, with 0.5 at the gradient's centre.
        default: return along / length + 0.5f;
    }
}

void gradient(const raster_core::GradientFill& g, const PixelRect& rect, pictures::FloatImage& out, std::size_t c,
              std::uint32_t width, std::uint32_t height) {
    const std::vector<raster_core::ColorStop> colours = sorted_stops(g.color_stops);
    const std::vector<raster_core::OpacityStop> opacities = sorted_stops(g.opacity_stops);
    const float theta = g.angle * 0.017453292f;
    const float s = std::sin(theta), co = std::cos(theta);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float cx = w / 2 + g.offset_x, cy = h / 2 + g.offset_y;
    // The scale is a percentage of at least 1. NaN needs its own test, because std::max would
    // return it unchanged.
    const float scale = std::isnan(g.scale) ? 1.0f : std::max(g.scale, 1.0f);
    // This is the canvas's extent along the gradient's direction: 200 by 100 at angle 0 and scale
    // 50 gives 100. The lower bound of 1 keeps the later divisions away from zero.
    const float length = std::max(std::fabs(w * co) + std::fabs(h * s), 1.0f) * scale / 100;
    for (std::size_t row = 0; row < out.height; ++row) {
        const float dy = static_cast<float>(std::int64_t(rect.y0) + std::int64_t(row)) + 0.5f - cy;
        for (std::size_t col = 0; col < out.width; ++col) {
            // Adding 0.5 measures from the pixel's centre.
            const float dx = static_cast<float>(std::int64_t(rect.x0) + std::int64_t(col)) + 0.5f - cx;
            const float along = dx * co - dy * s, across = dx * s + dy * co;
            float t = gradient_position(g, along, across, dx, dy, length);
            t = limit(t, 0.0f, 1.0f);
            // Colours and opacities are both looked up with this t, so reversing affects them
            // together.
            if (g.reverse) t = 1 - t;
            float* px = out.pixel(col, row);
            if (colours.size() == 1) {
                for (std::size_t k = 0; k < c; ++k) px[k] = component(colours[0].color, k);
            } else if (colours.size() > 1) {
                const auto [j, f] = bracket(colours, t);
                for (std::size_t k = 0; k < c; ++k) {
                    const float a = component(colours[j - 1].color, k), b = component(colours[j].color, k);
                    px[k] = a + (b - a) * f;
                }
            }
            // Opacity has its own stops, located independently of the colour stops; with none the
            // gradient is opaque.
            if (opacities.empty()) {
                px[c] = 1;
            } else if (opacities.size() == 1) {
                px[c] = opacities[0].opacity;
            } else {
                const auto [j, f] = bracket(opacities, t);
                px[c] = opacities[j - 1].opacity + (opacities[j].opacity - opacities[j - 1].opacity) * f;
            }
        }
    }
}

void pattern(const raster_core::PatternFill& fill, const PixelRect& rect, pictures::FloatImage& out, std::size_t c) {
    PatternSampler sampler(fill.picture, std::max<std::uint32_t>(fill.width, 1),
                           std::max<std::uint32_t>(fill.height, 1));
    // Unlike the gradient's percentage, this scale is a plain factor: at 2, canvas x = 10 reads
    // pattern position 5. The minimum of 0.01 also stands in for NaN and prevents division by
    // zero.
    const double k = std::isnan(fill.scale) ? 0.01 : std::max(double(fill.scale), 0.01);
    const std::size_t pc = fill.picture.channels();
    for (std::size_t row = 0; row < out.height; ++row) {
        const double y = double(std::int64_t(rect.y0) + std::int64_t(row));
        for (std::size_t col = 0; col < out.width; ++col) {
            const double x = double(std::int64_t(rect.x0) + std::int64_t(col));
            const float* from = sampler.pixel(x / k, y / k);
            float* px = out.pixel(col, row);
            for (std::size_t i = 0; i < c; ++i) px[i] = i < pc ? from[i] : 0.0f;
            // A pattern with more than c channels supplies alpha from the sample at index c;
            // otherwise the pixel is opaque. With c = 3, four channels use from[3] and three give
            // 1.
            px[c] = pc > c ? from[c] : 1.0f;
        }
    }
}

}  // namespace

pictures::FloatImage unguarded::render_fill(const raster_core::PsdFill& fill, const PixelRect& rect, std::size_t c,
                                            std::uint32_t width, std::uint32_t height) {
    // The extra channel holds alpha. Samples start at 0, which is what colour keeps when a
    // gradient has no colour stops.
    pictures::FloatImage out = pictures::new_float_image(rect.width(), rect.height(), c + 1, 0.0f);
    std::visit(platform::Overloaded{
                   [&](const raster_core::SolidFill& f) { solid(f, out, c); },
                   [&](const raster_core::GradientFill& f) { gradient(f, rect, out, c, width, height); },
                   [&](const raster_core::PatternFill& f) { pattern(f, rect, out, c); },
               },
               fill);
    return out;
}

tl::expected<pictures::FloatImage, RasterError> render_fill(const raster_core::PsdFill& fill, const PixelRect& rect,
                                                            std::size_t c, std::uint32_t width, std::uint32_t height) {
    return guard_allocation([&] { return unguarded::render_fill(fill, rect, c, width, height); });
}

}  // namespace raster_core
