/*
 * Resolves the content of a layer at one time into a render node. Animated values are read at
 * layer time u, and sources with a timeline of their own are read at a second time that
 * source_time derives from u. Compositions and transitions build whole graphs by calling
 * build_render_graph one level deeper. Missing content becomes an empty node and not an error;
 * errors come from the nested builds.
 */
#include <cmath>

#include "animation/animated_ops.hpp"
#include "graph/graph_build.hpp"
#include "graph/graph_values.hpp"
#include "model/scene/source_rules.hpp"
#include "platform/overloaded.hpp"
#include "platform/utf8.hpp"

namespace compositor::graph {

namespace {

constexpr std::size_t kMostTextChars = 20000;

// The time at which a video, nested composition or transition is read: the remap at
// layer time u when there is one, else u over the stretch, counted back when reversed
// (`reversed_from` gives the time counted back from).
template <class From>
double source_time(const EvaluatedLayer& layer, double u, const From& reversed_from) {
    // A remap replaces stretch and reversal entirely.
    if (layer.time.remap) return animation::animated_value_at(*layer.time.remap, u);
    const double stretch = layer.time.stretch;
    // A stretch that is not finite or is close to 0 is ignored, which avoids dividing by it. With
    // stretch 2 and u = 4 the time is 2; reversed in a source of 10 seconds it is 8.
    const double v = std::isfinite(stretch) && std::fabs(stretch) > 1e-6 ? u / stretch : u;
    return layer.time.reversed ? reversed_from(v) : v;
}

TextBlock text_block(const TextSource& text, double u) {
    TextBlock block;
    // Cut before anything else uses the text: revealed_count below works on the shortened copy, so
    // the visible count belongs to the text that is drawn.
    block.text = std::string(platform::utf8_prefix(text.text, kMostTextChars));
    block.family = text.style.family;
    block.weight = std::clamp<std::uint16_t>(text.style.weight, 100, 1000);
    block.italic = text.style.italic;
    block.size = clamp_finite_f(animation::animated_value_at(text.style.size, u), 0, 4096);
    block.tracking = clamp_finite_f(animation::animated_value_at(text.style.tracking, u), -1000, 10000);
    // Unlike size and tracking, leading is a plain value and is not read at u. Without one the
    // block's leading stays unset.
    if (text.style.leading) block.leading = clamp_finite_f(*text.style.leading, 0, 10000);
    block.align = text.style.align;
    // A width that is zero, negative or not finite leaves the text without a box instead of giving
    // it an empty one.
    if (text.box_width && std::isfinite(*text.box_width) && *text.box_width > 0) {
        block.box_width = std::min(*text.box_width, 1000000.0);
    }
    block.fill = linear_premultiplied(animation::animated_value_at(text.fill, u));
    if (text.outline) {
        block.outline = ColorWidth{linear_premultiplied(animation::animated_value_at(text.outline->color, u)),
                                   clamp_finite_f(animation::animated_value_at(text.outline->width, u), 0, 1000)};
    }
    if (text.background) {
        block.background = ColorWidth{linear_premultiplied(animation::animated_value_at(text.background->color, u)),
                                      clamp_finite_f(text.background->padding, 0, 1000)};
    }
    block.visible_chars = model::scene::revealed_count(block.text, animation::animated_value_at(text.reveal, u));
    return block;
}

tl::expected<platform::Box<RenderGraph>, RenderError> nested(const FrameBuild& fb, const EvaluatedFrame& frame,
                                                             double v) {
    // Passing the same GraphBuild on keeps one running sample count for the whole tree, and depth
    // + 1 is what the nesting limit checks.
    auto graph = build_render_graph(frame, fb.depth + 1, fb.build, v);
    if (!graph) return tl::unexpected(std::move(graph.error()));
    return platform::Box<RenderGraph>(std::move(*graph));
}

}  // namespace

tl::expected<RenderNode, RenderError> build_source(const FrameBuild& fb, const EvaluatedLayer& layer, double t,
                                                   const Affine& matrix) {
    const double u = t - layer.start;
    using Result = tl::expected<RenderNode, RenderError>;
    return std::visit(
        platform::Overloaded{
            [&](const Source::None&) -> Result { return node::None{}; },
            [&](const Source::Solid& solid) -> Result {
                return node::Solid{solid.width, solid.height,
                                   linear_premultiplied(animation::animated_value_at(solid.color, u))};
            },
            [&](const Pixels& pixels) -> Result {
                // Checked first because the node's size is read from the buffer.
                if (!pixels.buffer) return node::None{};
                return node::Pixels{pixels.id, double(pixels.buffer->width), double(pixels.buffer->height),
                                    pixels.buffer};
            },
            [&](const std::shared_ptr<const FrameSource>& video) -> Result {
                if (!video) return node::None{};
                const std::optional<double> duration = video->duration();
                // Without a known duration there is no end to count back from, so a reversed video
                // is read at -x.
                const double v = source_time(layer, u, [&](double x) { return duration ? *duration - x : -x; });
                const std::optional<Pixels> frame = video->frame_at(v);
                if (!frame || !frame->buffer) return node::None{};
                // The drawn size is the video's own, even if the frame's buffer has other
                // dimensions.
                const FrameSize size = video->size();
                return node::Pixels{frame->id, double(size.width), double(size.height), frame->buffer};
            },
            [&](const ShapeSource& shapes) -> Result {
                // The matrix affects just the raster scale here; the sample carries the matrix
                // itself.
                return node::Shapes{shapes.id, shapes.viewport, raster_scale(matrix), shapes.doc};
            },
            [&](const platform::Box<TextSource>& text) -> Result {
                return node::Text{raster_scale(matrix), text_block(*text, u)};
            },
            [&](const std::shared_ptr<const EvaluatedFrame>& comp) -> Result {
                if (!comp) return node::None{};
                // The result is composition time inside the nested frame, where its layers
                // subtract their own starts.
                const double v = source_time(layer, u, [&](double x) { return comp->duration - x; });
                return nested(fb, *comp, v).map([](platform::Box<RenderGraph> g) -> RenderNode {
                    return node::Comp{std::move(g)};
                });
            },
            [&](const platform::Box<TransitionSource>& transition) -> Result {
                const double v = source_time(layer, u, [](double x) { return -x; });
                // Progress follows u and not v, so remap, stretch and reversal change what the two
                // sides show but not how far the transition has come.
                const float progress = static_cast<float>(model::scene::transition_progress(*transition, u));
                // Both sides are needed; with one missing the layer draws nothing.
                if (!transition->from || !transition->to) return node::None{};
                // The sides are built one after the other at the same time v and draw on the same
                // sample count, so an error in the first keeps the second from being built.
                auto from = nested(fb, *transition->from, v);
                if (!from) return tl::unexpected(std::move(from.error()));
                auto to = nested(fb, *transition->to, v);
                if (!to) return tl::unexpected(std::move(to.error()));
                return node::Transition{progress, std::move(*from), std::move(*to), transition->transition};
            },
        },
        layer.source.v);
}

// Order is kept, with masks of mode none left out before their paths are evaluated.
std::vector<MaskOp> mask_ops(const std::vector<model::Mask>& masks, double u) {
    std::vector<MaskOp> out;
    for (const model::Mask& mask : masks) {
        if (mask.mode == model::MaskMode::None) continue;
        animation::Path path = animation::animated_value_at(mask.path, u);
        // The path is a local value, so its vertices can be moved out; closed is a separate member
        // and still readable after that.
        out.push_back(MaskOp{std::move(path.vertices), path.closed,
                             clamp_finite_f(animation::animated_value_at(mask.feather, u), 0, 1000),
                             clamp_finite_f(animation::animated_value_at(mask.opacity, u), 0, 1),
                             clamp_finite_f(animation::animated_value_at(mask.expansion, u), -1000, 1000),
                             mask.inverted, mask.mode});
    }
    return out;
}

}  // namespace compositor::graph
