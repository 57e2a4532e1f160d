/*
 * Builds one shape group: a zigzag line, a wiggle that disturbs it and a wide, half-transparent
 * stroke.
 */
#include "document/demo/wavy_stroke_group.hpp"

#include <utility>

namespace document {

model::ShapeItem wavy_stroke_group(model::Color color, std::uint32_t seed, double y0) {
    animation::Path zigzag;
    for (int k = 0; k <= 8; ++k) {
        // Nine points 240 apart reach from x 0 to 8 x 240 = 1920. For y0 420 their heights
        // alternate 380, 460, 380, ending on 380.
        const double y = k % 2 == 0 ? y0 - 40 : y0 + 40;
        zigzag.vertices.push_back(animation::Vertex{model::Vec2{240.0 * k, y}, {}, {}});
    }
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{color};
    stroke.opacity = 0.55;
    stroke.width = 70.0;
    stroke.cap = model::LineCap::Round;
    stroke.join = model::LineJoin::Round;
    stroke.miter_limit = 4;

    model::Group group;
    group.items.push_back({model::shape::Path{std::move(zigzag)}});
    group.items.push_back({model::shape::Wiggle{30.0, 4.0, 0.4, seed}});
    group.items.push_back({std::move(stroke)});
    return {std::move(group)};
}

}  // namespace document
