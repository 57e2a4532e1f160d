/*
 * Turns coloured glyph outlines into vector documents, one per distinct key, with the pixel box
 * each one covers. The constructor sorts the outlines by key, and each call to glyph_group_scene
 * takes the next stretch of equal keys until it returns none. The path elements are moved into the
 * document, so an object can be run through once.
 */
#include "render/text/glyph_groups.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "render/shapes/shape_paths.hpp"
#include "sampled.hpp"

namespace render {
namespace {

namespace vec = model::vector;

constexpr double kOutlineMiterLimit = 10;

}  // namespace

GlyphGroupScenes::GlyphGroupScenes(std::vector<GlyphOutline> outlines, const OutlineStyle& style)
    : outlines_(std::move(outlines)), style_(style) {
    // Equal keys must be adjacent for the grouping below. The sort has to be stable because
    // outlines of one key keep their given order as nodes of the document.
    std::stable_sort(outlines_.begin(), outlines_.end(),
                     [](const GlyphOutline& a, const GlyphOutline& b) { return a.key < b.key; });
}

std::optional<GlyphGroupScene> GlyphGroupScenes::glyph_group_scene() {
    const bool stroked = style_.position != OutlinePosition::None && style_.width > 0;
    const double grow = style_.position != OutlinePosition::None ? style_.width : 0;
    while (next_ < outlines_.size()) {
        const std::int64_t key = outlines_[next_].key;
        const auto first = outlines_.begin() + static_cast<std::ptrdiff_t>(next_);
        const auto last = std::find_if(first, outlines_.end(), [&](const GlyphOutline& o) { return o.key != key; });
        // Advanced before the group is examined, so that a group dropped further down is not met
        // again.
        next_ = static_cast<std::size_t>(last - outlines_.begin());
        auto doc = std::make_shared<vec::Document>(vec::Document::new_());
        std::optional<Rect> bounds;
        bool finite = true;
        for (GlyphOutline& outline : std::span<GlyphOutline>(first, last)) {
            const std::optional<Rect> box = shape_path_bounds(outline.elements);
            if (box) {
                const Rect grown{box->x0 - grow, box->y0 - grow, box->x1 + grow, box->y1 + grow};
                bounds = bounds ? platform::geometry::united(*bounds, grown) : grown;
            } else if (!outline.elements.empty()) {
                // One outline that has elements but no box drops its whole group.
                finite = false;
            }
            vec::Appearance appearance{{vec::Fill{vec::Paint{vec::Paint::Solid{outline.fill}}}}};
            if (stroked) {
                vec::Stroke stroke;
                stroke.width = style_.width;
                stroke.miter_limit = kOutlineMiterLimit;
                // The outline's alpha is multiplied by the fill's, so a glyph that fades takes its
                // outline with it.
                stroke.paint.v = vec::Paint::Solid{vec::Color{channel(style_.r), channel(style_.g), channel(style_.b),
                                                              channel(static_cast<double>(outline.fill.a) * style_.a)}};
                // The list holds just the fill here, so the stroke goes either after it or before
                // it.
                const auto at =
                    style_.position == OutlinePosition::OverFill ? appearance.items.end() : appearance.items.begin();
                appearance.items.insert(at, std::move(stroke));
            }
            doc->add_node(vec::Node{.id = doc->next_id++,
                                    .kind = vec::PathObject{vec::BezierPath{std::move(outline.elements)},
                                                            std::move(appearance), vec::FillRule::NonZero}});
        }
        if (!bounds || !finite || !std::isfinite(bounds->x0) || !std::isfinite(bounds->y0) ||
            !std::isfinite(bounds->x1) || !std::isfinite(bounds->y1)) {
            continue;
        }
        // Rounded outwards to whole pixels plus one more: 10.3..20.2 becomes 9..22.
        const Rect pixels{std::floor(bounds->x0) - 1, std::floor(bounds->y0) - 1, std::ceil(bounds->x1) + 1,
                          std::ceil(bounds->y1) + 1};
        // Keys count half units, so key 5 gives the value 2.5.
        return GlyphGroupScene{std::move(doc), pixels, static_cast<double>(key) * 0.5};
    }
    return std::nullopt;
}

}  // namespace render
