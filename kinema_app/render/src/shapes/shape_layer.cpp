/*
 * Turns the shape items of a layer at time t into a vector document with one node per visible
 * paint entry, and hands it to content_shapes with a viewport derived from the drawn bounds.
 * Entries are taken from last to first and share a budget of path elements. The result is nullopt
 * when nothing can be drawn or no viewport is found for the bounds.
 */
#include "render/shapes/shape_layer.hpp"

#include <cmath>
#include <memory>

#include "model/scene/shape_source.hpp"
#include "platform/overloaded.hpp"
#include "render/shapes/shape_items.hpp"

namespace render {
namespace {

namespace vec = model::vector;

// A paint entry ready for a node; `outset` is how far its ink may reach beyond the bounds of the
// path.
struct DrawnEntry {
    vec::AppearanceItem paint;
    vec::FillRule rule = vec::FillRule::NonZero;
    double outset = 0;
};

DrawnEntry drawn_entry(const ShapePaint& entry) {
    const Affine& m = entry.transform;
    // The paths already carry the transform, so only the style is left to adapt. A stroke has a
    // single width, so it is scaled by the root of the area change: scaling by 4 and 1 gives s =
    // 2, and a width of 3 becomes 6.
    const double s = std::sqrt(std::abs(platform::geometry::determinant(m)));
    const auto opacity = static_cast<float>(entry.opacity);
    return std::visit(platform::Overloaded{
                          [&](const FillStyle& fill) {
                              return DrawnEntry{vec::Fill{paint_with_transform(fill.paint, m), opacity}, fill.rule, 0};
                          },
                          [&](const vec::Stroke& stroke) {
                              vec::Stroke scaled = stroke;
                              scaled.width *= s;
                              for (double& dash : scaled.dashes) dash *= s;
                              scaled.dash_offset *= s;
                              scaled.paint = paint_with_transform(stroke.paint, m);
                              scaled.opacity = opacity;
                              // A miter tip can reach the miter limit times half the width, so
                              // limit 4 and width 10 give an outset of 20. For other joins 1.5
                              // also covers the corner of a square cap, about 1.41 half widths
                              // away.
                              const double k =
                                  stroke.join != vec::LineJoin::Miter ? 1.5 : std::max(stroke.miter_limit, 1.0);
                              return DrawnEntry{std::move(scaled), vec::FillRule::NonZero, scaled.width / 2 * k};
                          },
                      },
                      entry.style);
}

bool finite_box(const Rect& r) {
    return std::isfinite(r.x0) && std::isfinite(r.y0) && std::isfinite(r.x1) && std::isfinite(r.y1);
}

}  // namespace

std::optional<ContentShapes> evaluate_shape_layer(std::span<const model::ShapeItem> items, double t) {
    ShapeEval eval;
    eval.time = t;
    const ShapeGroupResult result = evaluate_shape_items(eval, items, 0);
    auto doc = std::make_shared<vec::Document>(vec::Document::new_());
    std::optional<Rect> bounds;
    // The joined path of the entry before, reused when the next names the same paths.
    const PathRefs* joined_refs = nullptr;
    Path joined;
    std::optional<Rect> box;
    std::size_t referenced = 0;  // elements put into the document so far
    for (auto it = result.paints.rbegin(); it != result.paints.rend(); ++it) {
        // Written so that a NaN opacity is skipped as well as zero.
        if (!(it->opacity > 0)) continue;
        if (!joined_refs || !joined_refs->same_as(it->paths)) {
            std::size_t elements = 0;
            // Paths are counted again for each entry that draws them, because each node receives
            // its own copy of the elements.
            for (const std::size_t i : it->paths) elements += eval.paths[i].size();
            // `referenced` never exceeds the limit, so the unsigned subtraction cannot wrap. The
            // loop goes on, and a smaller entry further along may still fit.
            if (elements > kMaxLayerElements - referenced) continue;  // the drawing stops growing here
            joined.clear();
            joined.reserve(elements);
            for (const std::size_t i : it->paths) {
                joined.insert(joined.end(), eval.paths[i].begin(), eval.paths[i].end());
            }
            box = shape_path_bounds(joined);
            // Points into result.paints, which must stay unchanged during the loop. It is set
            // together with `joined` and `box`, so all three describe the same paths.
            joined_refs = &it->paths;
        } else if (joined.size() > kMaxLayerElements - referenced) {
            continue;
        }
        // There is no box when a point is not finite, and such an entry is skipped.
        if (joined.empty() || !box) continue;
        DrawnEntry entry = drawn_entry(*it);
        const Rect grown{box->x0 - entry.outset, box->y0 - entry.outset, box->x1 + entry.outset,
                         box->y1 + entry.outset};
        if (!finite_box(grown)) continue;
        vec::Node node;
        node.id = doc->next_id++;
        // The joined path is copied, not moved, because the next entry may reuse it.
        node.kind = vec::PathObject{vec::BezierPath{joined}, vec::Appearance{{std::move(entry.paint)}}, entry.rule};
        doc->add_node(std::move(node));
        referenced += joined.size();
        bounds = bounds ? platform::geometry::united(*bounds, grown) : grown;
    }
    if (!bounds) return std::nullopt;
    const std::optional<Rect> viewport = model::scene::shapes_viewport(*bounds);
    if (!viewport) return std::nullopt;
    return content_shapes(std::move(doc), *viewport);
}

}  // namespace render
