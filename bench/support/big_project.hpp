#pragma once
// The large project the document benchmarks share: one 1920x1080 composition of `layers`
// layers that cycle through a solid, a text, a shape group (rectangle and fill) and a null,
// each with a keyed position, an opacity expression, a mask and a blur.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "animation/track.hpp"
#include "model/read/project_reader.hpp"

namespace bench {

namespace big_project_detail {

inline model::AnimVec3 keyed_position() {
    using model::Vec3;
    std::vector<animation::Key<Vec3>> keys = {
        {.time = 0, .value = Vec3{0, 0, 0}},
        {.time = 1, .value = Vec3{100, 50, 0}, .interp_in = animation::Interp::Bezier}};
    return model::AnimVec3(*animation::track_from_keys(std::move(keys)));
}

inline model::Content content_of(std::size_t i) {
    using namespace model;
    switch (i % 4) {
        case 0: return content::Solid{1920, 1080, Color{0.2, 0.4, 0.6, 1}};
        case 1:
            return TextLayer{
                .text = "Hello world", .style = {.family = "Inter", .size = 48.0}, .fill = Color{1, 1, 1, 1}};
        case 2: {
            Group g;
            g.items.push_back(ShapeItem{shape::Rect{.size = Vec2{100, 50}}});
            g.items.push_back(ShapeItem{FillItem{.paint = SolidPaint{Color{1, 0, 0, 1}}}});
            return content::Shape{{ShapeItem{std::move(g)}}};
        }
        default: return content::Null{};
    }
}

}  // namespace big_project_detail

inline model::LoadedProject big_project(std::size_t layers) {
    using namespace model;
    Composition comp{.id = 1, .width = 1920, .height = 1080, .rate = {30, 1}, .duration = 10};
    comp.layers.reserve(layers);
    for (std::size_t i = 1; i <= layers; ++i) {
        Layer l;
        l.id = i;
        l.name = "Layer " + std::to_string(i);
        l.content = big_project_detail::content_of(i);
        l.out_point = 10;
        l.transform.position.value = big_project_detail::keyed_position();
        l.transform.opacity.expr = Expression{"wiggle(2, 0.1)", true};
        l.masks.push_back(Mask{.path = animation::Path{{{{0, 0}}, {{100, 0}}, {{50, 80}}}, true}});
        l.effects.push_back({true, effects::Blur{4.0}});
        comp.layers.push_back(std::move(l));
    }
    LoadedProject loaded;
    loaded.project.comps.push_back(std::move(comp));
    loaded.project.main = 1;
    return loaded;
}

}  // namespace bench
