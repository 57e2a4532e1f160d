/*
 * Makes the cache keys of graphs, nodes and pixel contents by writing them as JSON into a hasher.
 * The writers call each other down the tree: a graph writes its layers, a layer its samples and
 * matte, a sample its source node, and a node may hold whole graphs again. Equal text gives equal
 * keys, so a new field that changes the picture has to be written too, or different pictures would
 * share an entry. Changing a name or the order of fields changes the keys.
 */
#include "compositor/cache/render_keys.hpp"

#include "model/diagnostic.hpp"
#include "model/enum_names.hpp"
#include "platform/overloaded.hpp"

namespace compositor::cache {

namespace {

// Picked by the variant's index in write_transition, so the names must stand in the order of its
// alternatives.
constexpr std::string_view kTransitionNames[] = {"cross-dissolve", "dip-to-color", "wipe", "push",
                                                 "slide",          "iris",         "zoom"};

template <class E>
std::string_view name_of(std::span<const std::string_view> names, E v) {
    return model::name_or_unknown(names, v);
}

void write_vertex(const animation::Vertex& v, KeyWriter& w) {
    w.begin_object();
    put(w.key("point"), v.point);
    // Only a tangent exactly (0, 0) is left out; one with a NaN is written.
    const auto tangent = [&](std::string_view key, const animation::Vec2& t) {
        if (!(t.x == 0 && t.y == 0)) put(w.key(key), t);
    };
    // A vertex with tangents (0, 0) and (3, 0) writes only its point and out_tangent. The names
    // keep it apart from one with the two swapped.
    tangent("in_tangent", v.in_tangent);
    tangent("out_tangent", v.out_tangent);
    w.end_object();
}

void write_mask(const MaskOp& mask, KeyWriter& w) {
    w.begin_object();
    w.key("path").begin_object();
    put(w.key("closed"), mask.closed);
    w.key("vertices").begin_array();
    for (const animation::Vertex& v : mask.vertices) write_vertex(v, w);
    w.end_array();
    w.end_object();
    // Modes go in by name, so two modes with the same name would give the same key.
    w.key("mode").string(name_of(model::kMaskModeNames, mask.mode));
    put(w.key("inverted"), mask.inverted);
    put(w.key("feather"), mask.feather);
    put(w.key("opacity"), mask.opacity);
    put(w.key("expansion"), mask.expansion);
    w.end_object();
}

void write_sample(const GraphSample& sample, KeyWriter& w) {
    w.begin_object();
    write_node_key_json(sample.source, w.key("source"));
    const Affine& m = sample.matrix;
    put(w.key("matrix"), std::array{m.a, m.b, m.c, m.d, m.e, m.f});
    put(w.key("opacity"), sample.opacity);
    w.key("masks").begin_array();
    // An array keeps the order of the masks, so the same masks in another order give another key.
    for (const MaskOp& mask : sample.masks) write_mask(mask, w);
    w.end_array();
    w.key("effects").begin_array();
    for (const EffectOp& op : sample.effects) write_effect_op_json(op, w);
    w.end_array();
    w.end_object();
}

void write_text_block(const TextBlock& b, KeyWriter& w) {
    w.begin_object();
    w.key("text").string(b.text);
    w.key("family").string(b.family);
    w.key("weight").integer(b.weight);
    put(w.key("italic"), b.italic);
    put(w.key("size"), b.size);
    put(w.key("tracking"), b.tracking);
    put(w.key("leading"), b.leading);
    put(w.key("align"), b.align);
    put(w.key("box_width"), b.box_width);
    put(w.key("fill"), b.fill);
    put(w.key("outline"), b.outline);
    put(w.key("background"), b.background);
    w.key("visible_chars").integer(b.visible_chars);
    w.end_object();
}

void write_transition(const Transition& t, KeyWriter& w) {
    // Opens the object that the end_object at the bottom closes. The kind is also what tells a
    // push from a slide, since both write nothing but a direction.
    begin_kind(w, kTransitionNames[t.v.index()]);
    std::visit(platform::Overloaded{
                   [](const Transition::CrossDissolve&) {},
                   [&](const Transition::DipToColor& d) {
                       w.key("color").begin_object();
                       put(w.key("r"), d.color.r);
                       put(w.key("g"), d.color.g);
                       put(w.key("b"), d.color.b);
                       put(w.key("a"), d.color.a);
                       w.end_object();
                   },
                   [&](const Transition::Wipe& wipe) {
                       put(w.key("angle"), wipe.angle);
                       // A feather of 0 is left out, so a hard-edged wipe writes just its angle.
                       // NaN differs from 0 and is written.
                       if (wipe.feather != 0) put(w.key("feather"), wipe.feather);
                   },
                   [&](const Transition::Push& p) { put(w.key("direction"), p.direction); },
                   [&](const Transition::Slide& s) { put(w.key("direction"), s.direction); },
                   [&](const Transition::Iris& i) {
                       if (i.feather != 0) put(w.key("feather"), i.feather);
                   },
                   [](const Transition::Zoom&) {},
               },
               t.v);
    w.end_object();
}

}  // namespace

void write_graph_key_json(const RenderGraph& graph, KeyWriter& w) {
    w.begin_object();
    put(w.key("width"), graph.width);
    put(w.key("height"), graph.height);
    put(w.key("background"), graph.background);
    w.key("layers").begin_array();
    // Layers are composed in this order, so swapping two of them has to change the key, and does.
    for (const GraphLayer& layer : graph.layers) write_layer_key_json(layer, w);
    w.end_array();
    w.end_object();
}

void write_layer_key_json(const GraphLayer& layer, KeyWriter& w) {
    w.begin_object();
    w.key("blend").string(name_of(model::kBlendModeNames, layer.blend));
    put(w.key("adjustment"), layer.adjustment);
    w.key("samples").begin_array();
    for (const GraphSample& sample : layer.samples) write_sample(sample, w);
    w.end_array();
    if (layer.matte) {
        w.key("matte").begin_object();
        w.key("mode").string(name_of(model::kMatteModeNames, (*layer.matte)->mode));
        // The matte's layer is written in full by this same function, down to a matte of its own,
        // so a change anywhere in that chain reaches the key.
        write_layer_key_json((*layer.matte)->layer, w.key("layer"));
        w.end_object();
    } else {
        w.key("matte").null();
    }
    w.end_object();
}

void write_node_key_json(const RenderNode& node, KeyWriter& w) {
    std::visit(platform::Overloaded{
                   [&](const node::None&) {
                       begin_kind(w, "none");
                       w.end_object();
                   },
                   [&](const node::Solid& s) {
                       begin_kind(w, "solid");
                       put(w.key("width"), s.width);
                       put(w.key("height"), s.height);
                       put(w.key("color"), s.color);
                       w.end_object();
                   },
                   [&](const node::Pixels& p) {
                       begin_kind(w, "pixels");
                       // The id stands in for the samples, which are not read here; the same id
                       // must therefore mean the same pixels.
                       put(w.key("id"), p.id);
                       put(w.key("width"), p.width);
                       put(w.key("height"), p.height);
                       w.end_object();
                   },
                   [&](const node::Shapes& s) {
                       begin_kind(w, "shapes");
                       put(w.key("id"), s.id);
                       put(w.key("viewport"), std::array{s.viewport.x0, s.viewport.y0, s.viewport.x1, s.viewport.y1});
                       // The raster is drawn at this scale, so one drawing at two scales needs two
                       // entries.
                       put(w.key("scale"), s.scale);
                       w.end_object();
                   },
                   [&](const node::Text& t) {
                       begin_kind(w, "text");
                       write_text_block(t.block, w.key("text"));
                       put(w.key("scale"), t.scale);
                       w.end_object();
                   },
                   [&](const node::Comp& c) {
                       begin_kind(w, "comp");
                       // The nested graph is written out whole, so a change deep inside it also
                       // changes the keys of the graphs around it.
                       write_graph_key_json(*c.graph, w.key("comp"));
                       w.end_object();
                   },
                   [&](const node::Transition& t) {
                       begin_kind(w, "transition");
                       write_transition(t.transition, w.key("transition"));
                       put(w.key("progress"), t.progress);
                       write_graph_key_json(*t.from, w.key("from"));
                       write_graph_key_json(*t.to, w.key("to"));
                       w.end_object();
                   },
               },
               node);
}

namespace {

template <class Write>
RenderKey hashed(std::string_view tag, const Write& write) {
    KeyHasher hasher;
    hasher.raw(tag);
    // The zero byte marks where the tag ends; without it the tag "ab" before "c" would hash like
    // "a" before "bc". The length 1 has to be given, because a string_view made from "\0" alone
    // stops at the zero and is empty.
    hasher.raw(std::string_view("\0", 1));
    write(hasher.writer());
    return hasher.finalize();
}

}  // namespace

// Depth is not part of the key, so a graph nested in several places is drawn once and found again
// while its entry lasts.
RenderKey graph_cache_key(const RenderGraph& graph) {
    return hashed("comp", [&](KeyWriter& w) { write_graph_key_json(graph, w); });
}

// The tag keeps apart pictures of different sorts made from one node; content_of passes one for
// rasters and another for transitions.
RenderKey node_cache_key(std::string_view tag, const RenderNode& node) {
    return hashed(tag, [&](KeyWriter& w) { write_node_key_json(node, w); });
}

// Depends on the id alone, unlike the key of a pixels node, which also takes in its width and
// height.
RenderKey pixels_cache_key(const model::ContentId& id) {
    return hashed("pixels", [&](KeyWriter& w) { put(w, id); });
}

}  // namespace compositor::cache
