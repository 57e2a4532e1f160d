#pragma once
// Reading effect lists in the tests: the style the layer reader passes, and short forms
// of animated parameters.

#include <string>
#include <vector>

#include "model/read/effect_reader.hpp"
#include "platform/json.hpp"

namespace model::test {

using platform::json::Value;

inline constexpr platform::json::ReadStyle kEffectStyle{.null_text = "null",
                                                        .word_body_accepts_empty_object = true,
                                                        .surplus = platform::json::ReadStyle::Surplus::InSequence,
                                                        .tuple = platform::json::ReadStyle::Tuple::SequenceOfF64};

inline platform::json::Read<std::vector<EffectNode>> read_effects(const Value& array) {
    return read_effect_list(array.items(), kEffectStyle, array.size());
}

inline platform::json::Read<std::vector<EffectNode>> read_effects_text(std::string_view json) {
    return read_effects(*platform::json::parse(json));
}

// The message of a list that fails, or "read".
inline std::string effects_error(const Value& array) {
    auto r = read_effects(array);
    return r ? "read" : r.error().message;
}

inline std::string effects_error_text(std::string_view json) { return effects_error(*platform::json::parse(json)); }

// Constant parameters in their stored form.
inline Value num(double v) { return Value{{"value", v}}; }
inline Value vec(double x, double y) { return Value{{"value", {x, y}}}; }
inline Value rgba(double r, double g, double b, double a) { return Value{{"value", {r, g, b, a}}}; }

}  // namespace model::test
