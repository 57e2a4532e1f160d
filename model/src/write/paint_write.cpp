#include "model/write/paint_write.hpp"

#include "animation/param_write.hpp"
#include "fields/shape_item_fields.hpp"
#include "write/record_writer.hpp"

namespace model::write {

namespace {

// Refused when one of the parameters held a number that is not finite.
Status put_numbers_field(Out& object, std::string_view key, const std::vector<AnimNumber>& numbers) {
    const std::size_t before = object.non_finite_count();
    object.key(key).begin_array();
    for (const auto& number : numbers) animation::write_param(object, number);
    object.end_array();
    if (object.non_finite_count() != before) return not_finite(key);
    return {};
}

}  // namespace

Status put_paint_field(Out& object, const Paint& paint) {
    return fields::write_tagged(object.key("paint"), paint, kPaintKindNames);
}

Status put_join_field(Out& object, LineJoin join) { return put_word_field(object, "join", kLineJoinNames, join); }

Status put_miter_limit_field(Out& object, double limit) { return put_number_field(object, "miter_limit", limit); }

Status put_dashes_field(Out& object, const std::vector<AnimNumber>& dashes) {
    return put_numbers_field(object, "dashes", dashes);
}

Status put_scale_field(Out& object, const AnimVec2& scale) { return put_vec2_param_field(object, "scale", scale); }

Status put_rotation_field(Out& object, const AnimAngle& rotation) {
    return put_angle_param_field(object, "rotation", rotation);
}

}  // namespace model::write

namespace model::fields {

void PaintCodec::write(RecordWriter& o, std::string_view key, const Paint& paint) {
    o.value(key, [&](Out& v) { return write_tagged(v, paint, kPaintKindNames); });
}

void NumbersCodec::write(RecordWriter& o, std::string_view key, const std::vector<AnimNumber>& numbers) {
    o.field(key, [&](Out& v) { return write::put_numbers_field(v, key, numbers); });
}

}  // namespace model::fields
