#include "model/write/shape_write.hpp"

#include "model/write/paint_write.hpp"
#include "write/record_writer.hpp"

namespace model::write {

namespace {

Status write_transform(Out& out, const ShapeTransform& t) {
    RecordWriter o(out);
    o.param("anchor", t.anchor);
    o.param("position", t.position);
    o.param("scale", t.scale);
    o.param("rotation", t.rotation);
    o.param("opacity", t.opacity);
    return std::move(o).finish();
}

void put_kind_fields(RecordWriter& o, const Group& g) {
    if (!g.name.empty()) o.string("name", g.name);
    o.field("items", [&](Out& v) { return put_items_field(v, g.items); });
    o.value("transform", [&](Out& v) { return write_transform(v, g.transform); });
    if (!g.visible) o.boolean("visible", false);
}

void put_kind_fields(RecordWriter& o, const shape::Rect& r) {
    o.param("position", r.position);
    o.param("size", r.size);
    o.param("roundness", r.roundness);
}

void put_kind_fields(RecordWriter& o, const shape::Ellipse& e) {
    o.param("position", e.position);
    o.param("size", e.size);
}

void put_kind_fields(RecordWriter& o, const shape::Star& s) {
    if (s.polygon) o.boolean("polygon", true);
    o.param("position", s.position);
    o.param("points", s.points);
    o.param("outer_radius", s.outer_radius);
    o.param("inner_radius", s.inner_radius);
    o.param("outer_roundness", s.outer_roundness);
    o.param("inner_roundness", s.inner_roundness);
    o.field("rotation", [&](Out& v) { return put_rotation_field(v, s.rotation); });
}

void put_kind_fields(RecordWriter& o, const shape::Path& p) {
    o.field("path", [&](Out& v) { return put_path_param_field(v, p.path); });
}

void put_kind_fields(RecordWriter& o, const FillItem& f) {
    o.field("paint", [&](Out& v) { return put_paint_field(v, f.paint); });
    o.param("opacity", f.opacity);
    o.word("rule", kFillRuleNames, f.rule);
}

void put_kind_fields(RecordWriter& o, const StrokeItem& s) {
    o.field("paint", [&](Out& v) { return put_paint_field(v, s.paint); });
    o.param("opacity", s.opacity);
    o.param("width", s.width);
    o.word("cap", kLineCapNames, s.cap);
    o.field("join", [&](Out& v) { return put_join_field(v, s.join); });
    o.field("miter_limit", [&](Out& v) { return put_miter_limit_field(v, s.miter_limit); });
    if (!s.dashes.empty()) o.field("dashes", [&](Out& v) { return put_dashes_field(v, s.dashes); });
    o.param("dash_offset", s.dash_offset);
}

void put_kind_fields(RecordWriter& o, const shape::Trim& t) {
    o.param("start", t.start);
    o.param("end", t.end);
    o.param("offset", t.offset);
    o.flag("together", t.together);
}

void put_kind_fields(RecordWriter& o, const Repeater& r) {
    o.param("copies", r.copies);
    o.param("offset", r.offset);
    o.param("anchor", r.anchor);
    o.param("position", r.position);
    o.field("scale", [&](Out& v) { return put_scale_field(v, r.scale); });
    o.field("rotation", [&](Out& v) { return put_rotation_field(v, r.rotation); });
    o.param("start_opacity", r.start_opacity);
    o.param("end_opacity", r.end_opacity);
    o.flag("below", r.below);
}

void put_kind_fields(RecordWriter& o, const shape::Offset& f) {
    o.param("amount", f.amount);
    o.field("join", [&](Out& v) { return put_join_field(v, f.join); });
    o.field("miter_limit", [&](Out& v) { return put_miter_limit_field(v, f.miter_limit); });
}

void put_kind_fields(RecordWriter& o, const shape::Wiggle& w) {
    o.param("size", w.size);
    o.param("detail", w.detail);
    o.param("speed", w.speed);
    o.uint("seed", w.seed);
}

void put_kind_fields(RecordWriter& o, const shape::RoundCorners& r) { o.param("radius", r.radius); }

Status write_item(Out& out, const ShapeItem& item) {
    RecordWriter o(out);
    o.string("type", kShapeItemKindNames[item.v.index()]);
    std::visit([&](const auto& kind) { put_kind_fields(o, kind); }, item.v);
    return std::move(o).finish();
}

}  // namespace

Status put_items_field(Out& object, const std::vector<ShapeItem>& items) {
    return write_list(object.key("items"), items, write_item);
}

}  // namespace model::write
