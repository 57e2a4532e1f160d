#include "model/write/layer_write.hpp"

#include "fields/layer_fields.hpp"
#include "model/write/effect_write.hpp"
#include "model/write/shape_write.hpp"
#include "platform/json_tree_writer.hpp"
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

}  // namespace

Status write_layer(Out& out, const Layer& layer) { return fields::write_fields(out, layer); }

tl::expected<Value, DocumentError> layer_to_value(const Layer& layer) {
    platform::json::TreeWriter tree;
    if (Status s = write_layer(tree, layer); !s) return tl::unexpected(std::move(s.error()));
    return std::move(tree).take();
}

}  // namespace model::write

namespace model::fields {

void ContentCodec::write(RecordWriter& o, std::string_view key, const Content& content) {
    o.value(key, [&](Out& v) { return write::write_content(v, content); });
}

void EffectsCodec::write(RecordWriter& o, std::string_view key, const std::vector<EffectNode>& effects) {
    o.list(key, effects, write::write_effect);
}

}  // namespace model::fields
