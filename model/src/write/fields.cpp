/*
 * Writes one key with its value into an open object. Booleans, integers and strings cannot be
 * refused here, while numbers and parameters return a Status that refuses what is not finite. A
 * plain number is tested before anything is written; vectors, parameters and properties go through
 * put_checked, which writes first and judges afterwards, so after such a refusal the output
 * already holds the field and has to be dropped.
 */
#include "model/write/fields.hpp"

#include <cmath>
#include <string_view>

#include "animation/param_write.hpp"
#include "write/encode.hpp"
#include "write/words.hpp"

namespace model::write {

namespace {

// Writes a parameter through `write`, refused when it held a number that is not finite.
template <class Write>
Status put_checked(Out& object, std::string_view key, Write&& write) {
    // Only the change counts, not the total: with 2 before, 2 after passes and 3 after is refused.
    const std::size_t before = object.non_finite_count();
    write(object.key(key));
    if (object.non_finite_count() != before) return not_finite(key);
    return {};
}

}  // namespace

void put_bool_field(Out& object, std::string_view key, bool value) { object.key(key).boolean(value); }

void put_true_field(Out& object, std::string_view key) { object.key(key).boolean(true); }

void put_uint_field(Out& object, std::string_view key, std::uint64_t value) { object.key(key).integer(value); }

void put_string_field(Out& object, std::string_view key, std::string_view value) { object.key(key).string(value); }

Status put_number_field(Out& object, std::string_view key, double value) {
    // Tested ahead of the key, so a refusal leaves the object as it was.
    if (!std::isfinite(value)) return not_finite(key);
    object.key(key).number(value);
    return {};
}

Status put_vec2_field(Out& object, std::string_view key, const Vec2& value) {
    return put_checked(object, key, [&](Out& out) { animation::write_vec2(out, value); });
}

template <class T>
Status put_param_field(Out& object, std::string_view key, const animation::Animated<T>& value) {
    return put_checked(object, key, [&](Out& out) { animation::write_param(out, value); });
}

template <class T>
Status put_prop_field(Out& object, std::string_view key, const animation::Prop<T>& prop) {
    // Value and expression are written together, under one check for both.
    return put_checked(object, key, [&](Out& out) { animation::write_prop(out, prop.value, prop.expr); });
}

// The template bodies are visible only in this source file, so a parameter type used elsewhere
// needs a line here, or the program does not link.
template Status put_param_field<double>(Out&, std::string_view, const animation::Animated<double>&);
template Status put_param_field<Angle>(Out&, std::string_view, const animation::Animated<Angle>&);
template Status put_param_field<Vec2>(Out&, std::string_view, const animation::Animated<Vec2>&);
template Status put_param_field<Vec3>(Out&, std::string_view, const animation::Animated<Vec3>&);
template Status put_param_field<Color>(Out&, std::string_view, const animation::Animated<Color>&);
template Status put_param_field<animation::Path>(Out&, std::string_view, const animation::Animated<animation::Path>&);
template Status put_param_field<PointList>(Out&, std::string_view, const animation::Animated<PointList>&);

// Properties have a shorter list than parameters: a Prop of Vec2 or Color, for instance, would
// need its own line first.
template Status put_prop_field<double>(Out&, std::string_view, const animation::Prop<double>&);
template Status put_prop_field<Angle>(Out&, std::string_view, const animation::Prop<Angle>&);
template Status put_prop_field<Vec3>(Out&, std::string_view, const animation::Prop<Vec3>&);

}  // namespace model::write
