/*
 * Samples an animated paint at one time into a fixed one: a solid paint becomes a single colour, a
 * gradient its end points and stops. No group or repeater transform is applied here;
 * paint_with_transform adds that when the layer is drawn.
 */
#include "render/shapes/shape_paint.hpp"

#include <algorithm>
#include <cmath>

#include "platform/overloaded.hpp"
#include "sampled.hpp"

namespace render {
namespace {

namespace vec = model::vector;

vec::Color color_at(const model::AnimColor& color, double t) {
    const model::Color c = sample(color, t);
    return vec::Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

constexpr std::size_t kMaxStops = 256;

}  // namespace

vec::Paint evaluate_paint(const model::Paint& paint, double t) {
    return std::visit(
        platform::Overloaded{
            [&](const model::SolidPaint& solid) { return vec::Paint{vec::Paint::Solid{color_at(solid.color, t)}}; },
            [&](const model::Gradient& g) {
                vec::Gradient out;
                out.kind =
                    g.kind == model::GradientKind::Radial ? vec::GradientKind::Radial : vec::GradientKind::Linear;
                const model::Vec2 start = sample(g.start, t);
                const model::Vec2 end = sample(g.end, t);
                out.start = {start.x, start.y};
                out.end = {end.x, end.y};
                if (out.kind == vec::GradientKind::Radial) {
                    // Keeps only the distance to the end point, as the radius, and lays it along
                    // the x axis. Start (10, 10) and end (13, 14) give a radius of 5 and a new end
                    // of (15, 10).
                    out.end = {start.x + std::hypot(end.x - start.x, end.y - start.y), start.y};
                }
                // Stops past the limit are dropped from the end of the list.
                const std::size_t count = std::min(g.stops.size(), kMaxStops);
                out.stops.reserve(count);
                for (std::size_t i = 0; i < count; ++i) {
                    // Only the stop's colour is sampled at t; its offset does not change with
                    // time.
                    out.stops.push_back(
                        vec::GradientStop{channel(g.stops[i].offset), color_at(g.stops[i].color, t), 0.5f});
                }
                return vec::Paint{std::move(out)};
            },
        },
        paint);
}

}  // namespace render
