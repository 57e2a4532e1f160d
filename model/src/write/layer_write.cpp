#include "model/write/layer_write.hpp"

#include "model/write/effect_write.hpp"
#include "model/write/shape_write.hpp"
#include "write/object_builder.hpp"
#include "write/record_parts.hpp"
#include "write/text_write.hpp"

namespace model::write {

namespace {

// The keys of each content kind after "type".
void put_kind_fields(ObjectBuilder& o, const content::Solid& s) {
    o.uint("width", s.width);
    o.uint("height", s.height);
    o.param("color", s.color);
}
void put_kind_fields(ObjectBuilder& o, const content::Image& i) { o.uint("asset", i.asset); }
void put_kind_fields(ObjectBuilder& o, const content::Video& v) { o.uint("asset", v.asset); }
void put_kind_fields(ObjectBuilder& o, const content::Audio& a) {
    o.uint("asset", a.asset);
    o.param("level", a.level);
}
void put_kind_fields(ObjectBuilder& o, const content::Precomp& p) { o.uint("comp", p.comp); }
void put_kind_fields(ObjectBuilder& o, const content::Shape& s) {
    o.check([&] { return put_items_field(o.object(), s.items); });
}
void put_kind_fields(ObjectBuilder& o, const TextLayer& t) { put_text_fields(o, t); }
void put_kind_fields(ObjectBuilder&, const content::Null&) {}
void put_kind_fields(ObjectBuilder&, const content::Adjustment&) {}
void put_kind_fields(ObjectBuilder& o, const Camera& c) {
    o.flag("two_node", c.two_node);
    o.param("zoom", c.zoom);
    o.param("point_of_interest", c.point_of_interest);
    o.flag("depth_of_field", c.depth_of_field);
    o.param("focus_distance", c.focus_distance);
    o.param("aperture", c.aperture);
    o.param("blur_level", c.blur_level);
}
void put_kind_fields(ObjectBuilder& o, const Light& l) {
    o.word("kind", kLightKindNames, l.kind);
    o.param("color", l.color);
    o.param("intensity", l.intensity);
    o.param("point_of_interest", l.point_of_interest);
    o.param("cone_angle", l.cone_angle);
    o.param("cone_feather", l.cone_feather);
    o.param("reach", l.reach);
}

Written content_to_value(const Content& content) {
    ObjectBuilder o(9);
    o.string("type", std::string(kContentKindNames[content.index()]));
    std::visit([&](const auto& kind) { put_kind_fields(o, kind); }, content);
    return std::move(o).finish();
}

Written transform_to_value(const Transform3& t) {
    ObjectBuilder o(8);
    o.check([&] { return put_vec3_prop_field(o.object(), "anchor", t.anchor); });
    o.check([&] { return put_vec3_prop_field(o.object(), "position", t.position); });
    o.check([&] { return put_vec3_prop_field(o.object(), "scale", t.scale); });
    o.check([&] { return put_angle_prop_field(o.object(), "rotation", t.rotation); });
    o.check([&] { return put_angle_prop_field(o.object(), "rotation_x", t.rotation_x); });
    o.check([&] { return put_angle_prop_field(o.object(), "rotation_y", t.rotation_y); });
    o.check([&] { return put_vec3_prop_field(o.object(), "orientation", t.orientation); });
    o.check([&] { return put_opacity_field(o.object(), t.opacity); });
    return std::move(o).finish();
}

Written matte_to_value(const Matte& m) {
    ObjectBuilder o(2);
    o.uint("layer", m.layer);
    o.word("mode", kMatteModeNames, m.mode);
    return std::move(o).finish();
}

Written mask_to_value(const Mask& m) {
    ObjectBuilder o(6);
    o.check([&] { return put_path_param_field(o.object(), m.path); });
    o.word("mode", kMaskModeNames, m.mode);
    o.flag("inverted", m.inverted);
    o.param("feather", m.feather);
    o.param("opacity", m.opacity);
    o.param("expansion", m.expansion);
    return std::move(o).finish();
}

Written effects_to_value(const std::vector<EffectNode>& effects) {
    Value list = Value::array(effects.size());
    if (auto s = effect_nodes_to_values(effects, list); !s) return tl::unexpected(std::move(s.error()));
    return list;
}

Written material_to_value(const Material& m) {
    ObjectBuilder o(3);
    if (!m.accepts_lights) o.boolean("accepts_lights", false);
    if (m.ambient != 1) o.number("ambient", m.ambient);
    if (m.diffuse != 1) o.number("diffuse", m.diffuse);
    return std::move(o).finish();
}

}  // namespace

tl::expected<Value, DocumentError> layer_to_value(const Layer& layer) {
    ObjectBuilder o(26 + layer.extra.entries.size());
    o.uint("id", layer.id);
    if (!layer.name.empty()) o.string("name", layer.name);
    o.word("label", kLabelColorNames, layer.label);
    o.value("content", content_to_value(layer.content));
    o.number("in_point", layer.in_point);
    o.number("out_point", layer.out_point);
    if (layer.start != 0) o.number("start", layer.start);
    if (layer.stretch != 1) o.number("stretch", layer.stretch);
    o.flag("reversed", layer.reversed);
    if (layer.time_remap) o.prop("time_remap", *layer.time_remap);
    if (layer.parent) o.uint("parent", *layer.parent);
    o.value("transform", transform_to_value(layer.transform));
    o.flag("three_d", layer.three_d);
    if (!layer.visible) o.boolean("visible", false);
    o.flag("solo", layer.solo);
    o.flag("locked", layer.locked);
    o.flag("shy", layer.shy);
    o.flag("dizore_blur", layer.dizore_blur);
    if (!layer.effects_on) o.boolean("effects_on", false);
    o.word("blend", kBlendModeNames, layer.blend);
    if (layer.matte) o.value("matte", matte_to_value(*layer.matte));
    if (!layer.masks.empty()) o.value("masks", list_to_value(layer.masks, mask_to_value));
    if (!layer.effects.empty()) o.value("effects", effects_to_value(layer.effects));
    o.value("material", material_to_value(layer.material));
    if (!layer.markers.empty()) o.value("markers", list_to_value(layer.markers, marker_to_value));
    put_kept_keys(o, layer.extra);
    return std::move(o).finish();
}

}  // namespace model::write
