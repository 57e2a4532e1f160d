#include "model/write/paint_write.hpp"

#include "animation/param_write.hpp"
#include "write/record_writer.hpp"

namespace model::write {

namespace {

Status write_paint(Out& out, const SolidPaint& solid) {
    RecordWriter o(out);
    o.string("type", "solid");
    o.param("color", solid.color);
    return std::move(o).finish();
}

Status write_stop(Out& out, const Stop& stop) {
    RecordWriter o(out);
    o.number("offset", stop.offset);
    o.param("color", stop.color);
    return std::move(o).finish();
}

Status write_paint(Out& out, const Gradient& gradient) {
    RecordWriter o(out);
    o.string("type", "gradient");
    o.word("kind", kGradientKindNames, gradient.kind);
    o.param("start", gradient.start);
    o.param("end", gradient.end);
    o.list("stops", gradient.stops, write_stop);
    return std::move(o).finish();
}

}  // namespace

Status put_paint_field(Out& object, const Paint& paint) {
    return std::visit([&](const auto& p) { return write_paint(object.key("paint"), p); }, paint);
}

Status put_join_field(Out& object, LineJoin join) { return put_word_field(object, "join", kLineJoinNames, join); }

Status put_miter_limit_field(Out& object, double limit) { return put_number_field(object, "miter_limit", limit); }

Status put_dashes_field(Out& object, const std::vector<AnimNumber>& dashes) {
    const std::size_t before = object.non_finite_count();
    object.key("dashes").begin_array();
    for (const auto& dash : dashes) animation::write_param(object, dash);
    object.end_array();
    if (object.non_finite_count() != before) return not_finite("dashes");
    return {};
}

Status put_scale_field(Out& object, const AnimVec2& scale) { return put_vec2_param_field(object, "scale", scale); }

Status put_rotation_field(Out& object, const AnimAngle& rotation) {
    return put_angle_param_field(object, "rotation", rotation);
}

}  // namespace model::write
