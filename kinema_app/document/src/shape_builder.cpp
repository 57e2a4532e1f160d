/*
 * Builds a new shape as a group that holds its outline first and one solid fill after it, and can
 * wrap that group in a layer of its own. The outline is centred on the group's origin and the
 * group's position does the placing, so `x` and `y` name the centre of the shape, not a corner.
 */
#include "document/shape_builder.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "document/layer_builders.hpp"
#include "model/ui_strings.hpp"

namespace document {

namespace {

model::UiRow group_name(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Rectangle: return model::UiRow::ShapeRectangle;
        case ShapeKind::Ellipse: return model::UiRow::ShapeEllipse;
        case ShapeKind::Polygon: return model::UiRow::ShapePolygon;
        case ShapeKind::Star: return model::UiRow::ShapeStar;
    }
    return model::UiRow::ShapeRectangle;
}

model::ShapeItem shape_of(ShapeKind kind, double w, double h) {
    // The sign of a width or height is dropped: -80 by 40 gives the same outline as 80 by 40.
    const model::Vec2 size{std::abs(w), std::abs(h)};
    switch (kind) {
        case ShapeKind::Rectangle: return {model::shape::Rect{model::Vec2{0, 0}, size, 0.0}};
        case ShapeKind::Ellipse: return {model::shape::Ellipse{model::Vec2{0, 0}, size}};
        case ShapeKind::Polygon:
        case ShapeKind::Star: break;
    }
    const bool polygon = kind == ShapeKind::Polygon;
    // Polygon and star fit the shorter side. A box of 200 by 120 gives an outer radius of 60 and
    // an inner radius of 27.
    const double r = std::min(size.x, size.y) / 2;
    model::shape::Star star;
    star.polygon = polygon;
    star.points = polygon ? 6.0 : 5.0;
    star.outer_radius = r;
    star.inner_radius = 0.45 * r;
    return {std::move(star)};
}

}  // namespace

model::ShapeItem new_shape_layer(ShapeKind kind, model::Color fill, double x, double y, double w, double h) {
    model::Group group;
    group.name = std::string(model::ui_strings().text(group_name(kind)));
    group.transform.position = model::Vec2{x, y};
    group.items.push_back(shape_of(kind, w, h));
    group.items.push_back({model::FillItem{model::SolidPaint{fill}, 1.0, model::FillRule::NonZero}});
    return {std::move(group)};
}

model::Layer new_centred_shape_layer(const model::Composition& comp, ShapeKind kind, model::Color fill,
                                     std::string name) {
    const double width = static_cast<double>(comp.width);
    const double height = static_cast<double>(comp.height);
    // The shape's box is three tenths of the shorter side: 1920 by 1080 gives a 324 square centred
    // at (960, 540).
    const double side = 0.3 * std::min(width, height);
    std::vector<model::ShapeItem> items;
    items.push_back(new_shape_layer(kind, fill, width / 2, height / 2, side, side));
    return new_layer_record(comp, std::move(items), std::move(name));
}

}  // namespace document
