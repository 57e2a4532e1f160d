/*
 * Turns an evaluated frame into a render graph for one moment in time. Visible layers on screen
 * are built in order, with a sample per motion blur time, and a sample gathers the matrix, masks,
 * effects, source and opacity. Mattes recurse within the frame, while nested compositions come
 * back into build_render_graph through build_source. The sample count lives in the shared
 * GraphBuild, so the limit covers nested frames too, and the first error ends the build.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "animation/animated_ops.hpp"
#include "graph/graph_build.hpp"
#include "graph/graph_values.hpp"
#include "model/scene/frame_conversion.hpp"
#include "model/scene/layer_ancestors.hpp"
#include "model/scene/timing.hpp"

namespace compositor {

namespace {

using graph::FrameBuild;

// Depth 16 is still built; 17 is refused. This also ends a composition that nests without end.
constexpr std::uint32_t kMostDepth = 16;
constexpr std::size_t kMostPerLayer = 64;
constexpr std::uint64_t kMostSamples = 100000;
constexpr int kMostMatteDepth = 4;

RenderError invalid(std::string_view text) { return RenderError{RenderError::Invalid{text}}; }

// The pointer goes into frame.layers and lasts as long as that vector is unchanged. With duplicate
// ids the first layer wins.
const EvaluatedLayer* find_layer(const EvaluatedFrame& frame, LayerId id) {
    const auto it =
        std::find_if(frame.layers.begin(), frame.layers.end(), [&](const EvaluatedLayer& l) { return l.id == id; });
    return it == frame.layers.end() ? nullptr : &*it;
}

// T(position) · R(rotation) · S(scale) · T(−anchor) at layer time u.
Affine own_matrix(const EvaluatedLayer& layer, double u) {
    const animation::Vec2 anchor = animation::animated_value_at(layer.transform.anchor, u);
    const animation::Vec2 position = animation::animated_value_at(layer.transform.position, u);
    const animation::Vec2 scale = animation::animated_value_at(layer.transform.scale, u);
    const double theta = animation::animated_value_at(layer.transform.rotation, u).degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(theta), sn = std::sin(theta);
    Affine m{scale.x * cs, scale.x * sn, -scale.y * sn, scale.y * cs, 0, 0};
    // The offset is chosen so that the anchor lands on the position. With scale 2, rotation 90°,
    // anchor (10, 0) and position (100, 50), a and d are 0, b is 2 and c is -2, so e = 100 and f =
    // 50 - 20 = 30, and the anchor maps to (100, 50).
    m.e = position.x - (m.a * anchor.x + m.c * anchor.y);
    m.f = position.y - (m.b * anchor.x + m.d * anchor.y);
    return m;
}

// The layer's matrix under its parents' (only matrices are inherited).
Affine layer_matrix(const EvaluatedFrame& frame, const EvaluatedLayer& layer, double t) {
    Affine m = own_matrix(layer, t - layer.start);
    const auto chain = model::scene::ancestors_of(layer, [&](LayerId id) { return find_layer(frame, id); });
    for (std::size_t i = 0; i < chain.count; ++i) {
        const EvaluatedLayer& parent = *chain.layers[i];
        // The parent goes on the outside, read at its own layer time, because parent and child may
        // start at different moments.
        m = platform::geometry::compose(own_matrix(parent, t - parent.start), m);
    }
    return m;
}

tl::expected<GraphSample, RenderError> build_graph_sample(const FrameBuild& fb, const EvaluatedLayer& layer, double t) {
    const double u = t - layer.start;
    GraphSample sample;
    sample.matrix = layer_matrix(fb.frame, layer, t);
    sample.masks = graph::mask_ops(layer.masks, u);
    sample.content_origin = {layer.content_origin.x, layer.content_origin.y};
    for (const model::EffectNode& effect : layer.effects) {
        if (effect.enabled) sample.effects.push_back(fb.build.effects(effect.effect, u));
    }
    // The matrix must be ready by now, since shapes and text derive their raster scale from it.
    auto source = graph::build_source(fb, layer, t, sample.matrix);
    if (!source) return tl::unexpected(std::move(source.error()));
    sample.source = std::move(*source);
    sample.opacity = graph::clamp_finite_f(animation::animated_value_at(layer.transform.opacity, u), 0, 1);
    return sample;
}

// Half-open, so of two layers that meet at 2.0 the later one alone shows at t = 2.0.
bool on_screen(const EvaluatedLayer& layer, double t) { return layer.in_point <= t && t < layer.out_point; }

// Also builds matte layers, through recursion. A layer off screen at t is not an error: it comes
// back with no samples.
tl::expected<GraphLayer, RenderError> build_graph_layer(const FrameBuild& fb, const EvaluatedLayer& layer,
                                                        int matte_depth, double t) {
    if (layer.effects.size() > kMostPerLayer || layer.masks.size() > kMostPerLayer) {
        return tl::unexpected(invalid("a layer has too many effects or masks"));
    }
    GraphLayer out;
    out.blend = layer.blend;
    out.adjustment = layer.adjustment;
    if (on_screen(layer, t)) {
        for (const double ti : model::scene::blur_sample_times(fb.frame, layer, t)) {
            // Tested before counting, so exactly kMostSamples samples are allowed.
            if (fb.build.samples >= kMostSamples) return tl::unexpected(invalid("the composition is too complex"));
            ++fb.build.samples;
            auto sample = build_graph_sample(fb, layer, ti);
            if (!sample) return tl::unexpected(std::move(sample.error()));
            out.samples.push_back(std::move(*sample));
        }
    }
    // Past the fourth level a matte is dropped without an error, which ends cycles such as two
    // layers matting each other.
    if (layer.matte && matte_depth < kMostMatteDepth) {
        const EvaluatedLayer* source =
            layer.matte->layer == layer.id ? nullptr : find_layer(fb.frame, layer.matte->layer);
        // A matte that names its own layer or an unknown one is kept with an empty layer, so the
        // graph still records that the layer is matted.
        GraphMatte matte{layer.matte->mode, {}};
        if (source) {
            auto matte_layer = build_graph_layer(fb, *source, matte_depth + 1, t);
            if (!matte_layer) return tl::unexpected(std::move(matte_layer.error()));
            matte.layer = std::move(*matte_layer);
        }
        out.matte = platform::Box<GraphMatte>(std::move(matte));
    }
    return out;
}

}  // namespace

tl::expected<RenderGraph, RenderError> build_render_graph(const EvaluatedFrame& frame, std::uint32_t depth,
                                                          GraphBuild& build, double t) {
    if (depth > kMostDepth) return tl::unexpected(RenderError{RenderError::NestedTooDeeply{}});
    if (auto size = model::scene::check_picture_size(frame.width, frame.height); !size)
        return tl::unexpected(size.error());
    if (frame.layers.size() > kMostGraphLayers) return tl::unexpected(invalid("the composition has too many layers"));
    const FrameBuild fb{frame, build, depth};
    RenderGraph graph;
    graph.width = frame.width;
    graph.height = frame.height;
    for (const EvaluatedLayer& layer : frame.layers) {
        // A hidden layer is skipped here but can still serve as a matte or a parent, as those look
        // it up in the frame.
        if (!layer.visible || !on_screen(layer, t)) continue;
        auto built = build_graph_layer(fb, layer, 0, t);
        if (!built) return tl::unexpected(std::move(built.error()));
        graph.layers.push_back(std::move(*built));
    }
    if (frame.background) graph.background = graph::linear_premultiplied(*frame.background);
    return graph;
}

// Takes the longer of the two axis lengths and rounds it to quarter powers of two, so small
// changes in scale tend to give the same value. For 3, log2 is about 1.585, times 4 is 6.34,
// rounded 6, and 2^1.5 is about 2.83; 2.7 gives the same.
double raster_scale(const Affine& m) {
    const double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // A matrix collapsed to nothing has no logarithm to round, so it falls back to 1, as do
    // infinite and NaN scales.
    if (!std::isfinite(s) || s == 0) return 1;
    return std::clamp(std::exp2(std::round(4.0 * std::log2(s)) / 4.0), 1.0 / 64.0, 64.0);
}

}  // namespace compositor
