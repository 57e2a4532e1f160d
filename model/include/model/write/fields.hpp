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
// [x, y] of a plain point.
Status put_vec2_field(platform::json::Out& object, std::string_view key, const Vec2& value);

// The stored form of an animated value of any kind (number, angle, vec2, vec3, colour,
// path, curve).
template <class T>
Status put_param_field(platform::json::Out& object, std::string_view key, const animation::Animated<T>& value);
// The parameter's entries and, last, "expr" (number, angle and vec3).
template <class T>
Status put_prop_field(platform::json::Out& object, std::string_view key, const animation::Prop<T>& prop);

}  // namespace model::write
