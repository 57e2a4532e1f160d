#include "compositor/cache/render_keys.hpp"

#include <string>

#include "model/diagnostic.hpp"
#include "model/enum_names.hpp"
#include "platform/json_writer.hpp"
#include "platform/overloaded.hpp"

namespace compositor::cache {

namespace {

constexpr std::string_view kTransitionNames[] = {"cross-dissolve", "dip-to-color", "wipe", "push",
                                                 "slide",          "iris",         "zoom"};

template <class E>
std::string_view name_of(std::span<const std::string_view> names, E v) {
    return model::name_or_unknown(names, v);
}

void write_string(std::string_view text, KeySink& sink) {
    std::string quoted;
    platform::json::append_quoted(quoted, text);
    sink.write(quoted);
}

void write_vertex(const animation::Vertex& v, KeySink& sink) {
    KeyJsonObject o = KeyJsonObject::open(sink);
    o.put_vec2("point", v.point.x, v.point.y);
    // Only a tangent exactly (0, 0) is left out; one with a NaN is written.
    const auto tangent = [&](std::string_view key, const animation::Vec2& t) {
        if (!(t.x == 0 && t.y == 0)) o.put_vec2(key, t.x, t.y);
    };
    tangent("in_tangent", v.in_tangent);
    tangent("out_tangent", v.out_tangent);
    o.close();
}

void write_mask(const MaskOp& mask, KeySink& sink) {
    KeyJsonObject o = KeyJsonObject::open(sink);
    KeySink& path = o.key("path");
    KeyJsonObject p = KeyJsonObject::open(path);
    p.put_bool("closed", mask.closed);
    key_json_write_array(p.key("vertices"), mask.vertices.size(),
                         [&](std::size_t i) { write_vertex(mask.vertices[i], sink); });
    p.close();
    o.put_word("mode", name_of(model::kMaskModeNames, mask.mode));
    o.put_bool("inverted", mask.inverted);
    o.put_f32("feather", mask.feather);
    o.put_f32("opacity", mask.opacity);
    o.put_f32("expansion", mask.expansion);
    o.close();
}

void write_sample(const GraphSample& sample, KeySink& sink) {
    KeyJsonObject o = KeyJsonObject::open(sink);
    write_node_key_json(sample.source, o.key("source"));
    const Affine& m = sample.matrix;
    const double numbers[6] = {m.a, m.b, m.c, m.d, m.e, m.f};
    key_json_write_array(o.key("matrix"), 6, [&](std::size_t i) { key_json_write_f64(numbers[i], sink); });
    o.put_f32("opacity", sample.opacity);
    key_json_write_array(o.key("masks"), sample.masks.size(),
                         [&](std::size_t i) { write_mask(sample.masks[i], sink); });
    key_json_write_array(o.key("effects"), sample.effects.size(),
                         [&](std::size_t i) { write_effect_op_json(sample.effects[i], sink); });
    o.close();
}

void write_text_block(const TextBlock& b, KeySink& sink) {
    KeyJsonObject o = KeyJsonObject::open(sink);
    write_string(b.text, o.key("text"));
    write_string(b.family, o.key("family"));
    o.put_u32("weight", b.weight);
    o.put_bool("italic", b.italic);
    o.put_f32("size", b.size);
    o.put_f32("tracking", b.tracking);
    if (b.leading) {
        o.put_f32("leading", *b.leading);
    } else {
        o.put_null("leading");
    }
    o.put_align(b.align);
    o.put_box_width(b.box_width);
    o.put_color("fill", b.fill);
    o.put_color_width("outline", b.outline);
    o.put_color_width("background", b.background);
    o.put_visible_chars(b.visible_chars);
    o.close();
}

void write_transition(const Transition& t, KeySink& sink) {
    KeyJsonObject o = KeyJsonObject::open_kind(sink, kTransitionNames[t.v.index()]);
    std::visit(platform::Overloaded{
                   [](const Transition::CrossDissolve&) {},
                   [&](const Transition::DipToColor& d) {
                       KeyJsonObject c = KeyJsonObject::open(o.key("color"));
                       c.put_f64("r", d.color.r);
                       c.put_f64("g", d.color.g);
                       c.put_f64("b", d.color.b);
                       c.put_f64("a", d.color.a);
                       c.close();
                   },
                   [&](const Transition::Wipe& w) {
                       o.put_f64("angle", w.angle);
                       if (w.feather != 0) o.put_f64("feather", w.feather);
                   },
                   [&](const Transition::Push& p) { write_direction_json(o, p.direction); },
                   [&](const Transition::Slide& s) { write_direction_json(o, s.direction); },
                   [&](const Transition::Iris& i) {
                       if (i.feather != 0) o.put_f64("feather", i.feather);
                   },
                   [](const Transition::Zoom&) {},
               },
               t.v);
    o.close();
}

}  // namespace

void write_graph_key_json(const RenderGraph& graph, KeySink& sink) {
    KeyJsonObject o = KeyJsonObject::open(sink);
    o.put_u32("width", graph.width);
    o.put_u32("height", graph.height);
    if (graph.background) {
        o.put_color("background", *graph.background);
    } else {
        o.put_null("background");
    }
    key_json_write_array(o.key("layers"), graph.layers.size(),
                         [&](std::size_t i) { write_layer_key_json(graph.layers[i], sink); });
    o.close();
}

void write_layer_key_json(const GraphLayer& layer, KeySink& sink) {
    KeyJsonObject o = KeyJsonObject::open(sink);
    o.put_word("blend", name_of(model::kBlendModeNames, layer.blend));
    o.put_bool("adjustment", layer.adjustment);
    key_json_write_array(o.key("samples"), layer.samples.size(),
                         [&](std::size_t i) { write_sample(layer.samples[i], sink); });
    if (layer.matte) {
        KeyJsonObject m = KeyJsonObject::open(o.key("matte"));
        m.put_word("mode", name_of(model::kMatteModeNames, (*layer.matte)->mode));
        write_layer_key_json((*layer.matte)->layer, m.key("layer"));
        m.close();
    } else {
        o.put_null("matte");
    }
    o.close();
}

void write_node_key_json(const RenderNode& node, KeySink& sink) {
    std::visit(platform::Overloaded{
                   [&](const node::None&) { KeyJsonObject::open_kind(sink, "none").close(); },
                   [&](const node::Solid& s) {
                       KeyJsonObject o = KeyJsonObject::open_kind(sink, "solid");
                       o.put_u32("width", s.width);
                       o.put_u32("height", s.height);
                       o.put_color("color", s.color);
                       o.close();
                   },
                   [&](const node::Pixels& p) {
                       KeyJsonObject o = KeyJsonObject::open_kind(sink, "pixels");
                       write_digest_json(p.id, o.key("id"));
                       o.put_f64("width", p.width);
                       o.put_f64("height", p.height);
                       o.close();
                   },
                   [&](const node::Shapes& s) {
                       KeyJsonObject o = KeyJsonObject::open_kind(sink, "shapes");
                       write_digest_json(s.id, o.key("id"));
                       const double box[4] = {s.viewport.x0, s.viewport.y0, s.viewport.x1, s.viewport.y1};
                       key_json_write_array(o.key("viewport"), 4,
                                            [&](std::size_t i) { key_json_write_f64(box[i], sink); });
                       o.put_f64("scale", s.scale);
                       o.close();
                   },
                   [&](const node::Text& t) {
                       KeyJsonObject o = KeyJsonObject::open_kind(sink, "text");
                       write_text_block(t.block, o.key("text"));
                       o.put_f64("scale", t.scale);
                       o.close();
                   },
                   [&](const node::Comp& c) {
                       KeyJsonObject o = KeyJsonObject::open_kind(sink, "comp");
                       write_graph_key_json(*c.graph, o.key("comp"));
                       o.close();
                   },
                   [&](const node::Transition& t) {
                       KeyJsonObject o = KeyJsonObject::open_kind(sink, "transition");
                       write_transition(t.transition, o.key("transition"));
                       o.put_f32("progress", t.progress);
                       write_graph_key_json(*t.from, o.key("from"));
                       write_graph_key_json(*t.to, o.key("to"));
                       o.close();
                   },
               },
               node);
}

namespace {

template <class Write>
RenderKey hashed(std::string_view tag, const Write& write) {
    HashSink sink;
    sink.write(tag);
    sink.write(std::string_view("\0", 1));
    write(sink);
    return sink.finalize();
}

}  // namespace

RenderKey graph_cache_key(const RenderGraph& graph) {
    return hashed("comp", [&](KeySink& sink) { write_graph_key_json(graph, sink); });
}

RenderKey node_cache_key(std::string_view tag, const RenderNode& node) {
    return hashed(tag, [&](KeySink& sink) { write_node_key_json(node, sink); });
}

RenderKey pixels_cache_key(const model::ContentId& id) {
    return hashed("pixels", [&](KeySink& sink) { write_digest_json(id, sink); });
}

}  // namespace compositor::cache
