#include "model/write/layer_write.hpp"

#include "platform/json_tree_writer.hpp"

#include "model/write/effect_write.hpp"
#include "model/write/shape_write.hpp"
#include "write/record_parts.hpp"
#include "write/text_write.hpp"

namespace model::write {

namespace {

// The keys of each content kind after "type".
void put_kind_fields(RecordWriter& o, const content::Solid& s) {
    o.uint("width", s.width);
    o.uint("height", s.height);
    o.param("color", s.color);
}
void put_kind_fields(RecordWriter& o, const content::Image& i) { o.uint("asset", i.asset); }
void put_kind_fields(RecordWriter& o, const content::Video& v) { o.uint("asset", v.asset); }
void put_kind_fields(RecordWriter& o, const content::Audio& a) {
    o.uint("asset", a.asset);
    o.param("level", a.level);
}
void put_kind_fields(RecordWriter& o, const content::Precomp& p) { o.uint("comp", p.comp); }
void put_kind_fields(RecordWriter& o, const content::Shape& s) {
    o.field("items", [&](Out& v) { return put_items_field(v, s.items); });
}
void put_kind_fields(RecordWriter& o, const TextLayer& t) { put_text_fields(o, t); }
void put_kind_fields(RecordWriter&, const content::Null&) {}
void put_kind_fields(RecordWriter&, const content::Adjustment&) {}
void put_kind_fields(RecordWriter& o, const Camera& c) {
    o.flag("two_node", c.two_node);
    o.param("zoom", c.zoom);
    o.param("point_of_interest", c.point_of_interest);
    o.flag("depth_of_field", c.depth_of_field);
    o.param("focus_distance", c.focus_distance);
    o.param("aperture", c.aperture);
    o.param("blur_level", c.blur_level);
}
void put_kind_fields(RecordWriter& o, const Light& l) {
    o.word("kind", kLightKindNames, l.kind);
    o.param("color", l.color);
    o.param("intensity", l.intensity);
    o.param("point_of_interest", l.point_of_interest);
    o.param("cone_angle", l.cone_angle);
    o.param("cone_feather", l.cone_feather);
    o.param("reach", l.reach);
}

Status write_content(Out& out, const Content& content) {
    RecordWriter o(out);
    o.string("type", kContentKindNames[content.index()]);
    std::visit([&](const auto& kind) { put_kind_fields(o, kind); }, content);
    return std::move(o).finish();
}

Status write_transform(Out& out, const Transform3& t) {
    RecordWriter o(out);
    o.prop("anchor", t.anchor);
    o.prop("position", t.position);
    o.prop("scale", t.scale);
    o.prop("rotation", t.rotation);
    o.prop("rotation_x", t.rotation_x);
    o.prop("rotation_y", t.rotation_y);
    o.prop("orientation", t.orientation);
    o.prop("opacity", t.opacity);
    return std::move(o).finish();
}

Status write_matte(Out& out, const Matte& m) {
    RecordWriter o(out);
    o.uint("layer", m.layer);
    o.word("mode", kMatteModeNames, m.mode);
    return std::move(o).finish();
}

Status write_mask(Out& out, const Mask& m) {
    RecordWriter o(out);
    o.param("path", m.path);
    o.word("mode", kMaskModeNames, m.mode);
    o.flag("inverted", m.inverted);
    o.param("feather", m.feather);
    o.param("opacity", m.opacity);
    o.param("expansion", m.expansion);
    return std::move(o).finish();
}

Status write_material(Out& out, const Material& m) {
    RecordWriter o(out);
    if (!m.accepts_lights) o.boolean("accepts_lights", false);
    if (m.ambient != 1) o.number("ambient", m.ambient);
    if (m.diffuse != 1) o.number("diffuse", m.diffuse);
    return std::move(o).finish();
}

}  // namespace

Status write_layer(Out& out, const Layer& layer) {
    RecordWriter o(out, &layer.extra);
    o.uint("id", layer.id);
    if (!layer.name.empty()) o.string("name", layer.name);
    o.word("label", kLabelColorNames, layer.label);
    o.value("content", [&](Out& v) { return write_content(v, layer.content); });
    o.number("in_point", layer.in_point);
    o.number("out_point", layer.out_point);
    if (layer.start != 0) o.number("start", layer.start);
    if (layer.stretch != 1) o.number("stretch", layer.stretch);
    o.flag("reversed", layer.reversed);
    if (layer.time_remap) o.prop("time_remap", *layer.time_remap);
    if (layer.parent) o.uint("parent", *layer.parent);
    o.value("transform", [&](Out& v) { return write_transform(v, layer.transform); });
    o.flag("three_d", layer.three_d);
    if (!layer.visible) o.boolean("visible", false);
    o.flag("solo", layer.solo);
    o.flag("locked", layer.locked);
    o.flag("shy", layer.shy);
    o.flag("dizore_blur", layer.dizore_blur);
    if (!layer.effects_on) o.boolean("effects_on", false);
    o.word("blend", kBlendModeNames, layer.blend);
    if (layer.matte) o.value("matte", [&](Out& v) { return write_matte(v, *layer.matte); });
    if (!layer.masks.empty()) o.list("masks", layer.masks, write_mask);
    if (!layer.effects.empty()) o.list("effects", layer.effects, write_effect);
    o.value("material", [&](Out& v) { return write_material(v, layer.material); });
    if (!layer.markers.empty()) o.list("markers", layer.markers, write_marker);
    return std::move(o).finish();
}

tl::expected<Value, DocumentError> layer_to_value(const Layer& layer) {
    platform::json::TreeWriter tree;
    if (Status s = write_layer(tree, layer); !s) return tl::unexpected(std::move(s.error()));
    return std::move(tree).take();
}

}  // namespace model::write
