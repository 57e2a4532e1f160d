/*
 * Writes paints as tagged values and lists of animated numbers as arrays.
 */
#include "animation/param_write.hpp"
#include "fields/shape_item_fields.hpp"
#include "write/record_writer.hpp"

namespace model::fields {

void PaintCodec::write(RecordWriter& o, std::string_view key, const Paint& paint) {
    o.value(key, [&](Out& v) { return write_tagged(v, paint, kPaintKindNames); });
}

// Refused when one of the parameters held a number that is not finite.
void NumbersCodec::write(RecordWriter& o, std::string_view key, const std::vector<AnimNumber>& numbers) {
    o.field(key, [&](Out& object) -> write::Status {
        // One count spans the whole array, so a single bad number in any element refuses the
        // field, though only after the array has been written out.
        const std::size_t before = object.non_finite_count();
        object.key(key).begin_array();
        for (const auto& number : numbers) animation::write_param(object, number);
        object.end_array();
        if (object.non_finite_count() != before) return write::not_finite(key);
        return {};
    });
}

}  // namespace model::fields
