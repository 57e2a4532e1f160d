#pragma once
// Frame descriptions for the walk's tests: layers of each kind, placed with constant
// transforms, and an effect builder for the few effects the scenes use.

#include <memory>
#include <string>
#include <utility>

#include "compositor/cpu_walk.hpp"
#include "model/scene/frame_conversion.hpp"
#include "model/scene/shape_source.hpp"

namespace compositor::testing {

using model::scene::Layer;

inline double constant(const animation::Animated<double>& v) { return v.constant() ? *v.constant() : 0; }

// Blur, glow and colour correction with constant parameters; everything else a timing no-op.
inline const EffectBuilder kSceneEffects = [](const model::Effect& effect, double) -> EffectOp {
    if (const auto* b = std::get_if<model::effects::Blur>(&effect)) return ops::Blur{float(constant(b->radius))};
    if (const auto* g = std::get_if<model::effects::Glow>(&effect)) {
        return ops::Glow{std::nullopt, float(constant(g->threshold)), float(constant(g->radius)),
                         float(constant(g->intensity))};
    }
    if (const auto* c = std::get_if<model::effects::ColorCorrect>(&effect)) {
        ops::ColorCorrect op;
        op.exposure = float(constant(c->exposure));
        op.saturation = float(constant(c->saturation));
        op.contrast = float(constant(c->contrast));
        return op;
    }
    return ops::Timing{};
};

inline EvaluatedFrame frame_of(std::uint32_t width, std::uint32_t height, std::vector<Layer> layers = {}) {
    EvaluatedFrame f;
    f.width = width;
    f.height = height;
    f.duration = 10;
    f.layers = std::move(layers);
    return f;
}

inline Layer layer_of(std::uint64_t id, Source source, animation::Vec2 position = {0, 0}) {
    Layer l;
    l.id = LayerId{id};
    l.source = std::move(source);
    l.out_point = 10;
    l.transform.position = position;
    return l;
}

inline Layer solid_layer(std::uint64_t id, std::uint32_t w, std::uint32_t h, animation::Color color,
                         animation::Vec2 position = {0, 0}) {
    return layer_of(id, Source{Source::Solid{w, h, color}}, position);
}

inline model::EffectNode effect(model::Effect e) { return model::EffectNode{true, std::move(e)}; }

inline model::effects::Blur blur(double radius) {
    model::effects::Blur b;
    b.radius = radius;
    return b;
}

inline model::Mask mask_of(std::vector<animation::Vertex> vertices, model::MaskMode mode, double feather = 0) {
    model::Mask m;
    m.path = animation::Path{std::move(vertices), true};
    m.mode = mode;
    m.feather = feather;
    return m;
}

// A closed four-point ellipse through the box's edge midpoints.
inline std::vector<animation::Vertex> ellipse(double cx, double cy, double rx, double ry) {
    constexpr double k = 0.5522847498;
    return {
        {{cx + rx, cy}, {0, -k * ry}, {0, k * ry}},
        {{cx, cy + ry}, {k * rx, 0}, {-k * rx, 0}},
        {{cx - rx, cy}, {0, k * ry}, {0, -k * ry}},
        {{cx, cy - ry}, {-k * rx, 0}, {k * rx, 0}},
    };
}

// A w × h picture of a colour ramp with a soft alpha edge, sealed with its digest.
inline Pixels ramp_picture(std::size_t w, std::size_t h) {
    FloatImage image = pictures::new_float_image(w, h, 4, 0.0f);
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            float* p = image.pixel(x, y);
            const float a = y < h / 4 ? 0.5f : 1.0f;
            p[0] = a * float(x) / float(w - 1);
            p[1] = a * float(y) / float(h - 1);
            p[2] = a * 0.3f;
            p[3] = a;
        }
    }
    return model::scene::frame_digest(std::move(image)).value();
}

}  // namespace compositor::testing
