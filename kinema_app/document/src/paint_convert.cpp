/*
 * Converts a paint to solid, linear or radial while keeping what the new kind can hold. One
 * representative colour is taken from the old paint first; it becomes the solid colour, or the
 * first stop when a solid turns into a gradient.
 */
#include "document/paint_convert.hpp"

#include <variant>

namespace document {

namespace {

model::AnimColor paint_color(const model::Paint& paint) {
    if (const auto* solid = std::get_if<model::SolidPaint>(&paint)) return solid->color;
    const auto& gradient = std::get<model::Gradient>(paint);
    // A gradient without stops has no colour to give, so opaque white stands in and `front()` is
    // not called on an empty list.
    if (gradient.stops.empty()) return model::Color{1, 1, 1, 1};
    return gradient.stops.front().color;
}

}  // namespace

model::Gradient gradient_from_paint(const model::Paint& paint, const model::AnimColor& color, bool radial) {
    model::Gradient out;
    out.kind = radial ? model::GradientKind::Radial : model::GradientKind::Linear;
    const auto* old = std::get_if<model::Gradient>(&paint);
    if (!old) {
        out.stops = {{0, color}, {1, model::Color{0.1, 0.1, 0.15, 1}}};
        out.start = model::Vec2{-100, 0};
        out.end = model::Vec2{100, 0};
        return out;
    }
    out.stops = old->stops;
    // Only linear to radial resets the points, to the origin and 100 units to its right. Radial to
    // linear, or the same kind again, keeps the old start and end.
    if (radial && old->kind == model::GradientKind::Linear) {
        out.start = model::Vec2{0, 0};
        out.end = model::Vec2{100, 0};
    } else {
        out.start = old->start;
        out.end = old->end;
    }
    return out;
}

model::Paint convert_paint(const model::Paint& paint, PaintKind kind) {
    const model::AnimColor color = paint_color(paint);
    switch (kind) {
        case PaintKind::Solid: return model::SolidPaint{color};
        case PaintKind::Linear: return gradient_from_paint(paint, color, false);
        case PaintKind::Radial: return gradient_from_paint(paint, color, true);
    }
    return paint;
}

}  // namespace document
