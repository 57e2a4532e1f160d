#pragma once
// Small projects for the evaluation tests.

#include <cstdint>
#include <memory>
#include <string>

#include "model/project.hpp"
#include "render/context.hpp"
#include "render/scope.hpp"

namespace render::testing {

inline model::Layer solid_layer(std::uint64_t id, std::uint32_t w = 100, std::uint32_t h = 50) {
    model::Layer l;
    l.id = id;
    l.name = "layer " + std::to_string(id);
    l.content = model::content::Solid{w, h, model::Color{1, 0, 0, 1}};
    l.in_point = 0;
    l.out_point = 10;
    return l;
}

template <class C>
model::Layer layer_of(std::uint64_t id, C content) {
    model::Layer l = solid_layer(id);
    l.content = std::move(content);
    return l;
}

// A shape layer filling the upright rectangle from `from` to `to` of its own units, drawn
// as a path.
inline model::Layer filled_path_layer(std::uint64_t id, model::Vec2 from, model::Vec2 to) {
    animation::Path path;
    path.closed = true;
    for (const model::Vec2 p : {from, model::Vec2{to.x, from.y}, to, model::Vec2{from.x, to.y}})
        path.vertices.push_back({p, {}, {}});
    model::Group group;
    group.items = {model::ShapeItem{model::shape::Path{model::AnimPath(path)}},
                   model::ShapeItem{model::FillItem{model::SolidPaint{model::Color{1, 1, 1, 1}}}}};
    return layer_of(id, model::content::Shape{{model::ShapeItem{std::move(group)}}});
}

inline model::Composition comp(std::uint64_t id = 1, std::uint32_t w = 1920, std::uint32_t h = 1080) {
    model::Composition c;
    c.id = id;
    c.name = "comp";
    c.width = w;
    c.height = h;
    c.rate = {30, 1};
    c.duration = 10;
    return c;
}

// A render context without fonts, decoders or a cut-out service.
inline render::RenderContext context() { return render::new_render_context(nullptr); }

// A scope over one composition with its own client.
struct ScopeFixture {
    model::Composition composition;
    expressions::ExpressionHelperClient client;
    render::CompEvalScope scope;
    explicit ScopeFixture(model::Composition c) : composition(std::move(c)), scope(composition, client, 0) {}
};

}  // namespace render::testing
