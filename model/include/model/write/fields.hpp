#pragma once
// Field writers: each writes one key with its value into the object being written (an
// output inside an object: text, or a tree being built), so the order of the calls is the
// order of the keys in the saved document. Whether a field is written at all is the
// record writer's decision.
//
// A number that is not finite is refused (the reader takes no null where it expects a
// number); the refusal names the key, and the caller drops everything written.

#include <cstdint>
#include <optional>
#include <string>

#include "animation/param_json.hpp"
#include "model/animated_types.hpp"
#include "model/document_error.hpp"
#include "model/text.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_out.hpp"

namespace model::write {

using Status = tl::expected<void, DocumentError>;

void put_bool_field(platform::json::Out& object, std::string_view key, bool value);
// For a flag that is set; record writers write nothing for an unset one.
void put_true_field(platform::json::Out& object, std::string_view key);
// Identifiers, sizes, counts and seeds, as integers.
void put_uint_field(platform::json::Out& object, std::string_view key, std::uint64_t value);
void put_string_field(platform::json::Out& object, std::string_view key, std::string_view value);
// A plain (not animated) number.
Status put_number_field(platform::json::Out& object, std::string_view key, double value);
// "leading": the text style's line spacing.
Status put_leading_field(platform::json::Out& object, double leading);
// "align": "left", "center" or "right".
Status put_align_field(platform::json::Out& object, TextAlign align);
// [x, y] of a plain point.
Status put_vec2_field(platform::json::Out& object, std::string_view key, const Vec2& value);

// The stored form of an animated value of any kind (number, angle, vec2, vec3, colour,
// path, curve).
template <class T>
Status put_param_field(platform::json::Out& object, std::string_view key, const animation::Animated<T>& value);
// The parameter's entries and, last, "expr" (number, angle and vec3).
template <class T>
Status put_prop_field(platform::json::Out& object, std::string_view key, const animation::Prop<T>& prop);

inline Status put_number_param_field(platform::json::Out& o, std::string_view key, const AnimNumber& v) {
    return put_param_field(o, key, v);
}
inline Status put_angle_param_field(platform::json::Out& o, std::string_view key, const AnimAngle& v) {
    return put_param_field(o, key, v);
}
inline Status put_color_param_field(platform::json::Out& o, std::string_view key, const AnimColor& v) {
    return put_param_field(o, key, v);
}
inline Status put_vec2_param_field(platform::json::Out& o, std::string_view key, const AnimVec2& v) {
    return put_param_field(o, key, v);
}
inline Status put_path_param_field(platform::json::Out& o, const AnimPath& v) {
    return put_param_field(o, "path", v);
}
// Nothing is written for an absent value.
inline Status put_opt_vec2_param_field(platform::json::Out& o, std::string_view key, const std::optional<AnimVec2>& v) {
    return v ? put_param_field(o, key, *v) : Status{};
}
inline Status put_opt_curve_param_field(platform::json::Out& o, std::string_view key,
                                        const std::optional<AnimCurve>& v) {
    return v ? put_param_field(o, key, *v) : Status{};
}
inline Status put_vec3_prop_field(platform::json::Out& o, std::string_view key, const animation::Prop<Vec3>& p) {
    return put_prop_field(o, key, p);
}
inline Status put_angle_prop_field(platform::json::Out& o, std::string_view key, const animation::Prop<Angle>& p) {
    return put_prop_field(o, key, p);
}
inline Status put_opacity_field(platform::json::Out& o, const animation::Prop<double>& p) {
    return put_prop_field(o, "opacity", p);
}

}  // namespace model::write
