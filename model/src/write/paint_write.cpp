#include "model/write/paint_write.hpp"

#include "animation/param_write.hpp"
#include "write/encode.hpp"
#include "write/object_builder.hpp"

namespace model::write {

using platform::json::push_member;

namespace {

Written paint_to_value(const SolidPaint& solid) {
    ObjectBuilder o(2);
    o.string("type", "solid");
    o.param("color", solid.color);
    return std::move(o).finish();
}

Written stop_to_value(const Stop& stop) {
    ObjectBuilder o(2);
    o.number("offset", stop.offset);
    o.param("color", stop.color);
    return std::move(o).finish();
}

Written paint_to_value(const Gradient& gradient) {
    ObjectBuilder o(5);
    o.string("type", "gradient");
    o.word("kind", kGradientKindNames, gradient.kind);
    o.param("start", gradient.start);
    o.param("end", gradient.end);
    o.value("stops", list_to_value(gradient.stops, stop_to_value));
    return std::move(o).finish();
}

}  // namespace

Status put_paint_field(Value& object, const Paint& paint) {
    auto v = std::visit([](const auto& p) { return paint_to_value(p); }, paint);
    if (!v) return tl::unexpected(std::move(v.error()));
    push_member(object, "paint", std::move(*v));
    return {};
}

Status put_join_field(Value& object, LineJoin join) { return put_word_field(object, "join", kLineJoinNames, join); }

Status put_miter_limit_field(Value& object, double limit) { return put_number_field(object, "miter_limit", limit); }

Status put_dashes_field(Value& object, const std::vector<AnimNumber>& dashes) {
    Value list = Value::array(dashes.size());
    for (const auto& dash : dashes) {
        Value entry = animation::param_to_value(dash);
        if (holds_null(entry)) return not_finite("dashes");
        list.push_back(std::move(entry));
    }
    push_member(object, "dashes", std::move(list));
    return {};
}

Status put_scale_field(Value& object, const AnimVec2& scale) { return put_vec2_param_field(object, "scale", scale); }

Status put_rotation_field(Value& object, const AnimAngle& rotation) {
    return put_angle_param_field(object, "rotation", rotation);
}

}  // namespace model::write
