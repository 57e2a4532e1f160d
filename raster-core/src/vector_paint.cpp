/*
 * Turns a vector paint into the canvas's current paint and paint transform. set_node_paint picks
 * the case: solid colours and plain gradients go to the canvas directly, while freeform gradients
 * and patterns are first rendered to pictures whose pixel size follows the drawing scale. Pattern
 * pictures are kept in the shared render state and reused, under running limits on children and
 * pixels. A false result means that no paint was set, and the canvas still holds the earlier one.
 */
#include "raster-core/vector_paint.hpp"

#include <algorithm>
#include <cmath>

#include "canvas.hpp"
#include "gradient_stops.hpp"
#include "platform/geometry/segment.hpp"
#include "platform/overloaded.hpp"
#include "platform/parallel_rows.hpp"
#include "raster-core/vector_render.hpp"
#include "render_shared.hpp"
#include "saturating.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;
using model::vector::Color;
using platform::parallel_rows;

constexpr std::uint16_t kMaxFreeformSide = 512;
constexpr std::uint16_t kMaxPatternTileSide = 2048;
// Freeform pictures shrink so that samples times points stay within this.
constexpr double kMaxFreeformWork = 16777216;

// ceil(v) within [lo, hi]; NaN gives lo.
std::uint16_t side_within(double v, std::uint16_t lo, std::uint16_t hi) {
    // Clamped as a double before the cast, because converting an out-of-range value to an integer
    // is undefined. With hi 512, 300.2 gives 301 and 9000 gives 512.
    const double c = std::ceil(v);
    return std::isnan(c) ? lo : static_cast<std::uint16_t>(std::clamp(c, double(lo), double(hi)));
}

std::uint8_t byte_of(float v) { return static_cast<std::uint8_t>(std::lround(limit(v, 0, 1) * 255)); }

// Inverse-distance weights of the points, sampled at the centres of a grid over the box
// and stored premultiplied.
std::shared_ptr<const CanvasImage> freeform_picture(const model::vector::FreeformGradient& g, const Rect& box,
                                                    std::uint16_t columns, std::uint16_t rows) {
    std::vector<std::uint8_t> rgba(std::size_t(columns) * rows * 4);
    parallel_rows(rows, [&](std::size_t first, std::size_t last) {
        for (std::size_t j = first; j < last; ++j) {
            for (std::size_t i = 0; i < columns; ++i) {
                const Point sample{box.x0 + (double(i) + 0.5) / columns * box.width(),
                                   box.y0 + (double(j) + 0.5) / rows * box.height()};
                double r = 0, gr = 0, b = 0, a = 0, total = 0;
                const Color* exact = nullptr;
                for (const model::vector::FreeformPoint& p : g.points) {
                    const Point d = p.position - sample;
                    const double d2 = dot(d, d);
                    // A point this close would make the weight huge or infinite, so its colour is
                    // taken as it is; the first such point wins.
                    if (d2 < 1e-12) {
                        exact = &p.color;
                        break;
                    }
                    // The clamped spread puts a point's pull between 0.25 and 4.25. With spread 0
                    // and distances 1 and 2, the weights are 0.25 and 0.0625, so the nearer point
                    // gives 80% of the colour.
                    const double spread = std::isnan(p.spread) ? 0 : std::clamp(p.spread, 0.0, 4.0);
                    const double w = (spread + 0.25) / d2;
                    r += w * p.color.r, gr += w * p.color.g, b += w * p.color.b, a += w * p.color.a, total += w;
                }
                Color c{0, 0, 0, 0};
                if (exact) {
                    c = *exact;
                } else if (total > 0) {
                    c = {float(r / total), float(gr / total), float(b / total), float(a / total)};
                }
                std::uint8_t* px = &rgba[(j * columns + i) * 4];
                const std::uint8_t alpha = byte_of(c.a);
                // Adding 127 before the division rounds to nearest: 200 at alpha 128 gives (25600
                // + 127) / 255 = 100.
                const auto premultiplied = [&](float v) { return std::uint8_t((byte_of(v) * alpha + 127) / 255); };
                px[0] = premultiplied(c.r), px[1] = premultiplied(c.g), px[2] = premultiplied(c.b), px[3] = alpha;
            }
        }
    });
    return CanvasImage::from_rgba(columns, rows, rgba.data());
}

bool set_freeform(RenderContext& context, const model::vector::FreeformGradient& g, const Path& path,
                  const Affine& transform, float opacity) {
    const std::optional<Rect> box = exact_bounds(path);
    if (g.points.empty() || !box || !(box->width() > 0) || !(box->height() > 0)) return false;
    // One scale for both axes, the root of the area change: scaling by 2 and 8 gives 4.
    const double scale = std::sqrt(std::abs(determinant(transform)));
    std::uint16_t columns = side_within(scale * box->width(), 2, kMaxFreeformSide);
    std::uint16_t rows = side_within(scale * box->height(), 2, kMaxFreeformSide);
    const double work = double(columns) * rows * double(g.points.size());
    if (work > kMaxFreeformWork) {
        // Both sides shrink by the root of the excess: 512 by 512 with 256 points is four times
        // the limit, so f = 0.5 and the picture becomes 256 by 256.
        const double f = std::sqrt(kMaxFreeformWork / work);
        columns = std::max<std::uint16_t>(2, static_cast<std::uint16_t>(columns * f));
        rows = std::max<std::uint16_t>(2, static_cast<std::uint16_t>(rows * f));
    }
    std::shared_ptr<const CanvasImage> picture = freeform_picture(g, *box, columns, rows);
    if (!picture) return false;
    context.canvas->set_paint(ImagePaint{std::move(picture), std::min(opacity, 1.0f), model::vector::Extend::Pad});
    // Stretches the picture's pixels back over the path's box, whatever size was chosen above.
    context.canvas->set_paint_transform(
        compose(Affine::translate(box->x0, box->y0), Affine::scale(box->width() / columns, box->height() / rows)));
    return true;
}

bool set_pattern(RenderContext& context, const model::vector::PatternPaint& paint, const Affine& transform,
                 float opacity) {
    const model::vector::Document& doc = *context.document;
    const auto found = std::find_if(doc.patterns.begin(), doc.patterns.end(),
                                    [&](const auto& p) { return p && p->id == paint.pattern; });
    if (found == doc.patterns.end()) return false;
    const model::vector::PatternDef& def = **found;
    const double w = def.tile.x1 - def.tile.x0, h = def.tile.y1 - def.tile.y0;
    if (!(w > 1e-9) || !(h > 1e-9)) return false;
    const double s = std::sqrt(std::abs(determinant(compose(transform, paint.transform))));
    const std::uint16_t tw = side_within(s * w, 1, kMaxPatternTileSide),
                        th = side_within(s * h, 1, kMaxPatternTileSide);
    RenderShared& shared = *context.shared;
    // The pixel size is part of the key, so one pattern drawn at two scales gets two pictures.
    const PatternTileKey key{def.id, tw, th};
    auto tile = shared.tiles.find(key);
    if (tile == shared.tiles.end()) {
        // Charged only when the picture is not yet kept, and before any drawing, so a pattern over
        // the limit is never rendered.
        shared.children = saturating_add(shared.children, def.children.size());
        if (shared.children > kMaxRenderedChildren) return false;
        shared.pattern_pixels = saturating_add(shared.pattern_pixels, std::uint64_t(tw) * th);
        if (shared.pattern_pixels > kMaxPatternPixels) return false;
        // Maps the pattern's tile box onto the picture: x from 10 to 30 drawn 30 pixels wide puts
        // x = 20 at (20 - 10) * 30 / 20 = 15.
        std::optional<RenderContext> nested = nested_render_context(
            context, tw, th, compose(Affine::scale(tw / w, th / h), Affine::translate(-def.tile.x0, -def.tile.y0)));
        if (!nested) return false;
        for (const model::vector::NodeRef& child : def.children) {
            if (child) render_node(*nested, *child, nested->transform, 0);
        }
        // An empty result is kept as well, so later uses stop at the check below without drawing
        // again.
        tile = shared.tiles.emplace(key, nested->canvas->take_image()).first;
    }
    if (!tile->second) return false;
    context.canvas->set_paint(ImagePaint{tile->second, std::min(opacity, 1.0f), model::vector::Extend::Repeat});
    // The inverse of the mapping above, followed by the paint's own transform: pixel 15 goes back
    // to 15 * 20 / 30 + 10 = 20.
    context.canvas->set_paint_transform(
        compose(compose(paint.transform, Affine::translate(def.tile.x0, def.tile.y0)), Affine::scale(w / tw, h / th)));
    return true;
}

}  // namespace

bool set_node_paint(RenderContext& context, const model::vector::Paint& paint, const Path& path,
                    const Affine& transform, float opacity) {
    if (opacity <= 0) return false;
    Canvas& canvas = *context.canvas;
    return std::visit(
        platform::Overloaded{
            [&](const model::vector::Paint::Solid& s) {
                Color c = s.color;
                c.a = limit(opacity * c.a, 0, 1);
                canvas.set_paint(SolidPaint{c});
                // Reset because the previous paint may have left a transform of its own.
                canvas.set_paint_transform({});
                return true;
            },
            [&](const model::vector::Gradient& g) {
                std::vector<CanvasStop> stops = gradient_stops(g.stops, opacity);
                if (g.kind == model::vector::GradientKind::Linear) {
                    canvas.set_paint(LinearPaint{g.start, g.end, std::move(stops), g.extend});
                } else {
                    // Without a focus the gradient starts at its centre, g.start; the radius is
                    // the distance to g.end, so (0, 0) and (3, 4) give 5.
                    const Point focus = g.focus ? Point{g.focus->first, g.focus->second} : g.start;
                    canvas.set_paint(RadialPaint{focus, g.start, length(g.end - g.start), std::move(stops), g.extend});
                }
                canvas.set_paint_transform(g.transform);
                return true;
            },
            [&](const model::vector::FreeformGradient& g) {
                return set_freeform(context, g, path, transform, opacity);
            },
            [&](const model::vector::PatternPaint& p) { return set_pattern(context, p, transform, opacity); },
        },
        paint.v);
}

}  // namespace raster_core
