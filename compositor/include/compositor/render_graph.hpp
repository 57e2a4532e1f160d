#pragma once
// The render graph: one frame as the compositor draws it, built from a frame description.
//
// Everything is sampled: colours are linear premultiplied RGBA, each layer's transform is
// one affine from layer coordinates to composition pixels, dizore blur is a list of
// sub-frame samples, track mattes hold their source layers, and nested compositions and
// transitions hold graphs of their own. Nothing refers back to the document. Pictures and
// shape documents are shared by reference count; everything else is owned, so copying a
// graph deep-copies it and shares only those. A graph is built, drawn once and dropped on
// the thread that renders it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "compositor/effect_op.hpp"
#include "compositor/evaluated_frame.hpp"
#include "compositor/masks.hpp"
#include "model/layer.hpp"
#include "model/vector/document.hpp"
#include "platform/box.hpp"
#include "platform/geometry/affine.hpp"

namespace compositor {

using model::BlendMode;
using model::MatteMode;
using platform::geometry::Affine;

// A mask in layer coordinates; its mode is never none.
using MaskOp = RenderMask;

struct ColorWidth {
    Rgba color;
    float width = 0;  // an outline's width or a background's padding, layer units
    bool operator==(const ColorWidth&) const = default;
};

// A text layer's drawing record; fields in the order of its cache key.
struct TextBlock {
    std::string text;  // at most 20000 characters, lines separated by '\n'
    std::string family;
    std::uint16_t weight = 400;  // 100..1000
    bool italic = false;
    float size = 0;  // 0..4096
    float tracking = 0;  // -1000..10000
    std::optional<float> leading;  // absent: a line height of 1.2
    model::scene::Align align = model::scene::Align::Left;
    std::optional<double> box_width;  // absent: lines are not wrapped
    Rgba fill;
    std::optional<ColorWidth> outline;
    std::optional<ColorWidth> background;
    std::uint64_t visible_chars = 0;  // counted without line feeds
    bool operator==(const TextBlock&) const = default;
};

struct RenderGraph;

namespace node {

// The layer draws nothing of its own.
struct None {};

struct Solid {
    std::uint32_t width = 0, height = 0;
    Rgba color;
};

// A still or a video frame; `width` × `height` is the size it presents in layer units.
struct Pixels {
    model::ContentId id{};
    double width = 0, height = 0;
    std::shared_ptr<const FloatImage> image;
};

// `scale` is the raster scale, pixels per layer unit.
struct Shapes {
    model::ContentId id{};
    model::vector::Rect viewport;
    double scale = 1;
    std::shared_ptr<const model::vector::Document> drawing;
};

struct Text {
    double scale = 1;
    TextBlock block;
};

struct Comp {
    platform::Box<RenderGraph> graph;
};

struct Transition {
    float progress = 0;  // 0..1
    platform::Box<RenderGraph> from, to;
    compositor::Transition transition;
};

}  // namespace node

// Alternatives in kind order: none, solid, pixels, shapes, text, comp, transition.
using RenderNode =
    std::variant<node::None, node::Solid, node::Pixels, node::Shapes, node::Text, node::Comp, node::Transition>;

// A layer at one time.
struct GraphSample {
    RenderNode source;
    Affine matrix;  // layer coordinates to composition pixels
    float opacity = 1;
    std::vector<MaskOp> masks;
    std::vector<EffectOp> effects;  // at most 64
    LayerPoint content_origin;  // the layer point of the source's (0, 0), for the effects' points
};

struct GraphMatte;

struct GraphLayer {
    BlendMode blend = BlendMode::Normal;
    bool adjustment = false;
    // One per dizore-blur sub-frame, exactly one without; none for a matte source that is
    // not on screen at the time.
    std::vector<GraphSample> samples;
    std::optional<platform::Box<GraphMatte>> matte;
};

struct GraphMatte {
    MatteMode mode = MatteMode::Alpha;
    GraphLayer layer;
};

struct RenderGraph {
    std::uint32_t width = 0, height = 0;  // 1..16384
    std::optional<Rgba> background;  // linear premultiplied
    std::vector<GraphLayer> layers;  // first drawn first
};

}  // namespace compositor
