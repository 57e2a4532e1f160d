/*
 * Paints the fills and strokes of an appearance over one path, in list order, so later items land
 * on earlier ones. Fills and plain strokes share one cleaned and perhaps flattened path; other
 * strokes are turned into an area that is then filled. The canvas keeps its state between items,
 * so each item sets the transform, blend and paint it needs before drawing, and is skipped when
 * its paint cannot be set.
 */
#include "raster-core/appearance.hpp"

#include <algorithm>
#include <cmath>

#include "canvas.hpp"
#include "platform/geometry/flatten.hpp"
#include "raster-core/stroke_area.hpp"
#include "raster-core/vector_paint.hpp"
#include "width_profile.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;
using model::vector::FillRule;

// Paths of many elements drawn this small reach the rasteriser as lines.
constexpr std::size_t kManyElements = 200;
constexpr double kSmallSide = 16;

bool plain(const model::vector::Stroke& s) {
    return s.align == model::vector::StrokeAlign::Center && (!s.profile || uniform_profile(*s.profile)) &&
           !s.start_arrow && !s.end_arrow;
}

// The path as fills and plain strokes take it: sanitized, and flattened to a quarter
// pixel when it has many elements and covers at most 16 pixels.
Path drawn_path(const Path& path, const Affine& m) {
    std::optional<Path> clean = sanitize_path(path);
    if (!clean) return {};
    if (path.size() < kManyElements) return std::move(*clean);
    const Rect box = point_bounds(*clean).value_or(Rect{});
    std::optional<Rect> device;
    // All four corners are transformed, because under rotation or skew any of them can be the
    // outermost.
    for (Point corner : {Point{box.x0, box.y0}, Point{box.x1, box.y0}, Point{box.x1, box.y1}, Point{box.x0, box.y1}}) {
        const Point p = apply(m, corner);
        device = device ? united(*device, p) : Rect{p.x, p.y, p.x, p.y};
    }
    const double side = std::max(device->width(), device->height());
    if (side <= kSmallSide || std::isnan(side)) {
        // The square root of the determinant is the mean scale, which turns a quarter pixel into
        // path units: at scale 0.05 the tolerance is 5. The floor avoids dividing by zero for a
        // collapsed transform.
        return flatten(*clean, 0.25 / std::max(std::sqrt(std::abs(determinant(m))), 1e-12));
    }
    return std::move(*clean);
}

}  // namespace

void paint_appearance(RenderContext& context, const Path& path, FillRule rule,
                      const model::vector::Appearance& appearance, const Affine& m) {
    Canvas& canvas = *context.canvas;
    const Path drawn = drawn_path(path, m);
    for (const model::vector::AppearanceItem& item : appearance.items) {
        if (const auto* fill = std::get_if<model::vector::Fill>(&item)) {
            if (!fill->visible || drawn.empty()) continue;
            canvas.set_transform(m);
            canvas.set_fill_rule(rule);
            canvas.set_blend(fill->blend);
            if (set_node_paint(context, fill->paint, drawn, m, fill->opacity)) canvas.fill(drawn);
            continue;
        }
        const auto& stroke = std::get<model::vector::Stroke>(item);
        if (!stroke.visible || !(stroke.width > 0)) continue;
        canvas.set_transform(m);
        canvas.set_blend(stroke.blend);
        if (plain(stroke)) {
            if (drawn.empty()) continue;
            const StrokeStyle style = limit_dashes(drawn, stroke);
            if (set_node_paint(context, stroke.paint, drawn, m, stroke.opacity)) {
                canvas.set_stroke(style);
                canvas.stroke(drawn);
            }
        } else {
            // Built from the path as given, not from the flattened one, so an empty drawn path
            // does not by itself skip this stroke.
            const Path area = stroke_area(stroke, path, rule);
            if (area.empty()) continue;
            // The path's own rule has been used in stroke_area; this replaces any rule an earlier
            // fill left on the canvas.
            canvas.set_fill_rule(FillRule::NonZero);
            if (set_node_paint(context, stroke.paint, area, m, stroke.opacity)) canvas.fill(area);
        }
    }
}

}  // namespace raster_core
