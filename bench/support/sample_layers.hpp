#pragma once
// Layer contents that the rendering benchmarks draw: a badge of shapes and a line of text.

#include <string>

#include "model/content.hpp"
#include "model/shape.hpp"
#include "model/text.hpp"

namespace bench {

// A rounded box and a ring, filled orange with `green` and stroked blue.
inline model::content::Shape badge(double green) {
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{model::Color{0.1, 0.2, 0.9, 1}};
    stroke.width = 6.0;
    model::Group g;
    g.items = {model::ShapeItem{model::shape::Rect{model::Vec2{0, 0}, model::Vec2{220, 140}, 24.0}},
               model::ShapeItem{model::shape::Ellipse{model::Vec2{40, 10}, model::Vec2{120, 120}}},
               model::ShapeItem{model::FillItem{model::SolidPaint{model::Color{0.9, green, 0.1, 1}}}},
               model::ShapeItem{stroke}};
    return model::content::Shape{{model::ShapeItem{g}}};
}

// White DejaVu Sans text of `size` pixels.
inline model::TextLayer title(std::string text, double size) {
    model::TextLayer t;
    t.text = std::move(text);
    t.style.family = "DejaVu Sans";
    t.style.size = size;
    t.fill = model::Color{1, 1, 1, 1};
    return t;
}

}  // namespace bench
