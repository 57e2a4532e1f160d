#include "model/write/fields.hpp"

#include <cmath>
#include <string_view>

#include "animation/param_write.hpp"
#include "write/encode.hpp"
#include "write/words.hpp"

namespace model::write {

using platform::json::push_member;

namespace {

// Appends a written parameter unless it holds a number that is not finite.
Status put_checked(Value& object, std::string key, Value value) {
    if (holds_null(value)) return not_finite(key);
    push_member(object, std::move(key), std::move(value));
    return {};
}

}  // namespace

void put_bool_field(Value& object, std::string key, bool value) { push_member(object, std::move(key), value); }

void put_true_field(Value& object, std::string key) { push_member(object, std::move(key), true); }

void put_uint_field(Value& object, std::string key, std::uint64_t value) {
    push_member(object, std::move(key), Value(value));
}

void put_string_field(Value& object, std::string key, std::string value) {
    push_member(object, std::move(key), Value(std::move(value)));
}

Status put_number_field(Value& object, std::string key, double value) {
    if (!std::isfinite(value)) return not_finite(key);
    push_member(object, std::move(key), Value(value));
    return {};
}

Status put_leading_field(Value& object, double leading) { return put_number_field(object, "leading", leading); }

Status put_align_field(Value& object, TextAlign align) {
    return put_word_field(object, "align", kTextAlignNames, align);
}

Status put_vec2_field(Value& object, std::string key, const Vec2& value) {
    return put_checked(object, std::move(key), animation::vec2_to_value(value));
}

template <class T>
Status put_param_field(Value& object, std::string key, const animation::Animated<T>& value) {
    return put_checked(object, std::move(key), animation::param_to_value(value));
}

template <class T>
Status put_prop_field(Value& object, std::string key, const animation::Prop<T>& prop) {
    return put_checked(object, std::move(key), animation::prop_to_value(prop));
}

template Status put_param_field<double>(Value&, std::string, const animation::Animated<double>&);
template Status put_param_field<Angle>(Value&, std::string, const animation::Animated<Angle>&);
template Status put_param_field<Vec2>(Value&, std::string, const animation::Animated<Vec2>&);
template Status put_param_field<Vec3>(Value&, std::string, const animation::Animated<Vec3>&);
template Status put_param_field<Color>(Value&, std::string, const animation::Animated<Color>&);
template Status put_param_field<animation::Path>(Value&, std::string, const animation::Animated<animation::Path>&);
template Status put_param_field<PointList>(Value&, std::string, const animation::Animated<PointList>&);

template Status put_prop_field<double>(Value&, std::string, const animation::Prop<double>&);
template Status put_prop_field<Angle>(Value&, std::string, const animation::Prop<Angle>&);
template Status put_prop_field<Vec3>(Value&, std::string, const animation::Prop<Vec3>&);

}  // namespace model::write
