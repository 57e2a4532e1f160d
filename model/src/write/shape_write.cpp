#include "model/write/shape_write.hpp"

#include "model/write/paint_write.hpp"
#include "write/object_builder.hpp"

namespace model::write {

namespace {

Written transform_to_value(const ShapeTransform& t) {
    ObjectBuilder o(5);
    o.param("anchor", t.anchor);
    o.param("position", t.position);
    o.param("scale", t.scale);
    o.param("rotation", t.rotation);
    o.param("opacity", t.opacity);
    return std::move(o).finish();
}

void put_kind_fields(ObjectBuilder& o, const Group& g) {
    if (!g.name.empty()) o.string("name", g.name);
    o.check([&] { return put_items_field(o.object(), g.items); });
    o.value("transform", transform_to_value(g.transform));
    if (!g.visible) o.boolean("visible", false);
}

void put_kind_fields(ObjectBuilder& o, const shape::Rect& r) {
    o.param("position", r.position);
    o.param("size", r.size);
    o.param("roundness", r.roundness);
}

void put_kind_fields(ObjectBuilder& o, const shape::Ellipse& e) {
    o.param("position", e.position);
    o.param("size", e.size);
}

void put_kind_fields(ObjectBuilder& o, const shape::Star& s) {
    if (s.polygon) o.boolean("polygon", true);
    o.param("position", s.position);
    o.param("points", s.points);
    o.param("outer_radius", s.outer_radius);
    o.param("inner_radius", s.inner_radius);
    o.param("outer_roundness", s.outer_roundness);
    o.param("inner_roundness", s.inner_roundness);
    o.check([&] { return put_rotation_field(o.object(), s.rotation); });
}

void put_kind_fields(ObjectBuilder& o, const shape::Path& p) {
    o.check([&] { return put_path_param_field(o.object(), p.path); });
}

void put_kind_fields(ObjectBuilder& o, const FillItem& f) {
    o.check([&] { return put_paint_field(o.object(), f.paint); });
    o.param("opacity", f.opacity);
    o.word("rule", kFillRuleNames, f.rule);
}

void put_kind_fields(ObjectBuilder& o, const StrokeItem& s) {
    o.check([&] { return put_paint_field(o.object(), s.paint); });
    o.param("opacity", s.opacity);
    o.param("width", s.width);
    o.word("cap", kLineCapNames, s.cap);
    o.check([&] { return put_join_field(o.object(), s.join); });
    o.check([&] { return put_miter_limit_field(o.object(), s.miter_limit); });
    if (!s.dashes.empty()) o.check([&] { return put_dashes_field(o.object(), s.dashes); });
    o.param("dash_offset", s.dash_offset);
}

void put_kind_fields(ObjectBuilder& o, const shape::Trim& t) {
    o.param("start", t.start);
    o.param("end", t.end);
    o.param("offset", t.offset);
    o.flag("together", t.together);
}

void put_kind_fields(ObjectBuilder& o, const Repeater& r) {
    o.param("copies", r.copies);
    o.param("offset", r.offset);
    o.param("anchor", r.anchor);
    o.param("position", r.position);
    o.check([&] { return put_scale_field(o.object(), r.scale); });
    o.check([&] { return put_rotation_field(o.object(), r.rotation); });
    o.param("start_opacity", r.start_opacity);
    o.param("end_opacity", r.end_opacity);
    o.flag("below", r.below);
}

void put_kind_fields(ObjectBuilder& o, const shape::Offset& f) {
    o.param("amount", f.amount);
    o.check([&] { return put_join_field(o.object(), f.join); });
    o.check([&] { return put_miter_limit_field(o.object(), f.miter_limit); });
}

void put_kind_fields(ObjectBuilder& o, const shape::Wiggle& w) {
    o.param("size", w.size);
    o.param("detail", w.detail);
    o.param("speed", w.speed);
    o.uint("seed", w.seed);
}

void put_kind_fields(ObjectBuilder& o, const shape::RoundCorners& r) { o.param("radius", r.radius); }

Written item_to_value(const ShapeItem& item) {
    ObjectBuilder o(10);
    o.string("type", std::string(kShapeItemKindNames[item.v.index()]));
    std::visit([&](const auto& kind) { put_kind_fields(o, kind); }, item.v);
    return std::move(o).finish();
}

}  // namespace

Status put_items_field(Value& object, const std::vector<ShapeItem>& items) {
    Written list = list_to_value(items, item_to_value);
    if (!list) return tl::unexpected(std::move(list.error()));
    platform::json::push_member(object, "items", std::move(*list));
    return {};
}

}  // namespace model::write
