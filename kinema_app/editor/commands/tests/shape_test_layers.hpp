/*
 * Builds shape items and layers as plain values for tests to put into a project or compare with
 * the result, and reads a layer's items back.
 */
#pragma once
// Shape layers for the shape commands' tests: items told apart by their sizes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/testing/editor_fixture.hpp"
#include "model/shape.hpp"

namespace editor::testing {

using Items = std::vector<model::ShapeItem>;

// A rectangle n by n.
inline model::ShapeItem rect(double n) { return {model::shape::Rect{model::Vec2{0, 0}, model::Vec2{n, n}}}; }

inline model::ShapeItem ellipse() { return {model::shape::Ellipse{model::Vec2{0, 0}, model::Vec2{10, 10}}}; }

// Takes both arguments by value and moves them in, so callers can pass temporaries or keep their
// own copies.
inline model::ShapeItem group(std::string name, Items items) {
    model::Group g;
    g.name = std::move(name);
    g.items = std::move(items);
    return {std::move(g)};
}

inline model::ShapeItem white_fill() {
    return {model::FillItem{model::SolidPaint{model::Color{1, 1, 1, 1}}, 1.0, model::FillRule::NonZero}};
}

// The fields left out keep their defaults.
inline model::ShapeItem red_stroke() {
    return {model::StrokeItem{model::SolidPaint{model::Color{1, 0, 0, 1}}, 1.0, 2.0}};
}

inline model::Layer shape_layer(std::uint64_t id, Items items) {
    return layer_of(id, model::content::Shape{std::move(items)});
}

// Throws if the layer is not a shape layer. The reference lives no longer than the layer.
inline const Items& items_of(const model::Layer& layer) { return std::get<model::content::Shape>(layer.content).items; }

}  // namespace editor::testing
