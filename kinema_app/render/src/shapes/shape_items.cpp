/*
 * Evaluates a list of shape items in order into a level, which holds indices of pending paths and
 * a list of paints. Geometry items add paths to the shared ShapeEval, fills and strokes take a
 * snapshot of the paths pending at that moment, and modifiers act on what precedes them in the
 * list. A group is evaluated into a level of its own, transformed, and then appended to its
 * parent. The order of the items therefore decides the result.
 */
#include "render/shapes/shape_items.hpp"

#include <algorithm>
#include <cmath>

#include "platform/overloaded.hpp"
#include "render/shapes/shape_paint.hpp"
#include "sampled.hpp"
#include "shapes/geometry_items.hpp"
#include "shapes/modifiers.hpp"

namespace render {
namespace {

namespace vec = model::vector;
using platform::geometry::ClosePath;
using platform::geometry::CurveTo;
using platform::geometry::LineTo;
using platform::geometry::MoveTo;

// Further dash entries are ignored.
constexpr std::size_t kMaxDashes = 16;

// Evaluates the group's items one level deeper, then applies its transform and opacity to that
// result before merging it. A hidden group adds neither paths nor paints.
void add_group(ShapeEval& eval, ShapeGroupResult& level, const model::Group& group, unsigned depth) {
    if (!group.visible) return;
    ShapeGroupResult child = evaluate_shape_items(eval, group.items, depth + 1);
    const model::ShapeTransform& tr = group.transform;
    const model::Vec2 anchor = sample(tr.anchor, eval.time), position = sample(tr.position, eval.time);
    const model::Vec2 scale = sample(tr.scale, eval.time);
    const double opacity = sample_clamped(tr.opacity, eval.time, 1, 0, 1);
    const Affine m = platform::geometry::placement_matrix({anchor.x, anchor.y}, {position.x, position.y}, scale.x,
                                                          scale.y, sample_radians(tr.rotation, eval.time));
    for (const std::size_t i : child.paths) {
        // Points are moved inside eval.paths, so the child's paints, which refer to paths by
        // index, follow without being remapped.
        for (PathElement& e : eval.paths[i]) e = platform::geometry::apply(m, e);
    }
    for (ShapePaint& paint : child.paints) {
        // Opacity multiplies through nesting: a fill at 0.5 in a group at 0.5 ends at 0.25.
        paint.opacity *= opacity;
        // The paths already contain m. The paint records it separately so that drawn_entry can
        // later scale stroke widths and move gradients to match.
        paint.transform = platform::geometry::compose(m, paint.transform);
    }
    // Once merged, the group's paths are pending in the parent, so a fill or modifier after the
    // group acts on them as well.
    level.paths.append(child.paths);
    std::move(child.paints.begin(), child.paints.end(), std::back_inserter(level.paints));
}

// The snapshot fixes which paths are painted, not their outlines: an offset later in the list
// still changes those paths in place.
void add_fill(const ShapeEval& eval, ShapeGroupResult& level, const model::FillItem& fill) {
    const vec::FillRule rule = fill.rule == model::FillRule::EvenOdd ? vec::FillRule::EvenOdd : vec::FillRule::NonZero;
    level.paints.push_back(ShapePaint{FillStyle{evaluate_paint(fill.paint, eval.time), rule}, level.paths.snapshot(),
                                      sample_clamped(fill.opacity, eval.time, 1, 0, 1), Affine{}});
}

void add_stroke(const ShapeEval& eval, ShapeGroupResult& level, const model::StrokeItem& item) {
    const double width = std::max(sample_or(item.width, eval.time, 0), 0.0);
    // A stroke without positive width adds no paint entry.
    if (!(width > 0)) return;
    vec::Stroke stroke;
    stroke.paint = evaluate_paint(item.paint, eval.time);
    stroke.width = width;
    stroke.cap = static_cast<vec::LineCap>(item.cap);
    stroke.join = static_cast<vec::LineJoin>(item.join);
    stroke.miter_limit = clamp_to(finite_or(item.miter_limit, 4), 1, 100);
    double sum = 0;
    for (std::size_t i = 0; i < std::min(item.dashes.size(), kMaxDashes); ++i) {
        stroke.dashes.push_back(std::max(sample_or(item.dashes[i], eval.time, 0), 0.0));
        sum += stroke.dashes.back();
    }
    // A pattern whose entries add up to almost nothing is cleared, leaving an undashed stroke.
    // Negative entries were raised to 0 above, so they cannot cancel positive ones in the sum.
    if (sum > 0.01) {
        stroke.dash_offset = sample_or(item.dash_offset, eval.time, 0);
    } else {
        stroke.dashes.clear();
    }
    level.paints.push_back(ShapePaint{std::move(stroke), level.paths.snapshot(),
                                      sample_clamped(item.opacity, eval.time, 1, 0, 1), Affine{}});
}

}  // namespace

ShapeGroupResult evaluate_shape_items(ShapeEval& eval, std::span<const model::ShapeItem> items, unsigned depth) {
    ShapeGroupResult level;
    // Bounds the recursion through add_group: items nested deeper than the limit yield an empty
    // level, while their ancestors are still evaluated.
    if (depth > kMaxShapeDepth) return level;
    const double t = eval.time;
    for (const model::ShapeItem& item : items) {
        // The result of admit_path is not used in these branches: a refused path is left out and
        // evaluation goes on with the next item.
        std::visit(platform::Overloaded{
                       [&](const model::Group& g) { add_group(eval, level, g, depth); },
                       [&](const model::shape::Rect& r) { admit_path(eval, rect_item_path(r, t), level.paths); },
                       [&](const model::shape::Ellipse& e) { admit_path(eval, ellipse_item_path(e, t), level.paths); },
                       [&](const model::shape::Star& s) { admit_path(eval, star_item_path(s, t), level.paths); },
                       [&](const model::shape::Path& p) {
                           const animation::Path value = animation::animated_value_at(p.path, t);
                           admit_path(eval, path_from_vertices(value.vertices, value.closed), level.paths);
                       },
                       [&](const model::FillItem& f) { add_fill(eval, level, f); },
                       [&](const model::StrokeItem& s) { add_stroke(eval, level, s); },
                       [&](const model::shape::Trim& m) { apply_trim(eval, level, m); },
                       [&](const model::Repeater& r) { apply_repeater(eval, level, r); },
                       [&](const model::shape::Offset& m) { apply_offset(eval, level, m); },
                       [&](const model::shape::Wiggle& m) { apply_wiggle(eval, level, m); },
                       [&](const model::shape::RoundCorners& m) { apply_round_corners(eval, level, m); },
                   },
                   item.v);
    }
    return level;
}

// Only a gradient has a geometry of its own to transform; other paints come back as a plain copy.
vec::Paint paint_with_transform(const vec::Paint& paint, const Affine& m) {
    vec::Paint out = paint;
    if (auto* g = std::get_if<vec::Gradient>(&out.v)) g->transform = platform::geometry::compose(m, g->transform);
    return out;
}

}  // namespace render
