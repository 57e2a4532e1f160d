#pragma once
// The JSON form of one animated parameter, as the editor's edits pass it around: read a
// parameter of a given kind (with or without its expression), write it back.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "animation/animated.hpp"
#include "animation/error.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace animation {

// An expression attached to a property. In JSON: "source" (required string) and
// "enabled" (true when absent; written only when false).
struct Expression {
    std::string source;
    bool enabled = true;
    bool operator==(const Expression&) const = default;
};

// A property that may carry an expression: one JSON object holding the parameter's keys
// and, after them, "expr".
template <class T>
struct Prop {
    Animated<T> value;
    std::optional<Expression> expr;
    bool operator==(const Prop&) const = default;
};

// The words of the enumerations, in code order.
inline constexpr std::string_view kInterpNames[] = {"linear", "bezier", "hold"};
inline constexpr std::string_view kLoopModeNames[] = {"cycle", "ping-pong", "offset", "continue"};

// A reading error carrying the error's display text.
platform::json::ReadError param_error_to_json_error(const AnimationError& error);

// Reads a parameter of `kind`; with `with_expression` the value is read as a property
// object and its "expr" returned (otherwise "expr" is ignored like any unknown key).
// Nothing on any failure: what went wrong is not reported.
std::optional<std::pair<Param, std::optional<Expression>>> param_from_json(const platform::json::Value& value,
                                                                           Kind kind, bool with_expression);

// Writes a parameter; the expression is written (as "expr", last) only with
// `with_expression`.
platform::json::Value param_to_json(const Param& param, std::optional<Expression> expr, bool with_expression);

}  // namespace animation
