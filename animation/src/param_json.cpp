// One parameter of a kind named at run time, read and written by the generic readers and
// writers.

#include "animation/param_json.hpp"

#include "animation/param_read.hpp"
#include "animation/param_write.hpp"

namespace animation {

using platform::json::Value;

namespace {

// Reads one kind and wraps the result in the common Param type. Any failure becomes an empty
// result and its message is lost. On success an empty expression means either that none was given
// or that with_expression was false.
template <class T>
std::optional<std::pair<Param, std::optional<Expression>>> read_as(const Value& value, bool with_expression) {
    const platform::json::ReadStyle style;
    if (with_expression) {
        auto prop = read_prop<T>(value, style);
        if (!prop) return std::nullopt;
        return std::pair<Param, std::optional<Expression>>(std::move(prop->value), std::move(prop->expr));
    }
    auto param = read_param<T>(value, style);
    if (!param) return std::nullopt;
    return std::pair<Param, std::optional<Expression>>(std::move(*param), std::nullopt);
}

}  // namespace

// Only the displayed text is carried over; the kind of error can't be told from the result.
platform::json::ReadError param_error_to_json_error(const AnimationError& error) { return {error.display()}; }

// Turns the run-time kind into the template argument of read_as. A new kind needs its own case
// here, or it falls through to the empty result.
std::optional<std::pair<Param, std::optional<Expression>>> param_from_json(const Value& value, Kind kind,
                                                                           bool with_expression) {
    switch (kind) {
        case Kind::Number: return read_as<double>(value, with_expression);
        case Kind::Angle: return read_as<Angle>(value, with_expression);
        case Kind::Vec2: return read_as<Vec2>(value, with_expression);
        case Kind::Vec3: return read_as<Vec3>(value, with_expression);
        case Kind::Color: return read_as<Color>(value, with_expression);
        case Kind::Path: return read_as<Path>(value, with_expression);
    }
    return std::nullopt;
}

// The expression is written only if with_expression is set; otherwise a given one is silently left
// out.
Value param_to_json(const Param& param, std::optional<Expression> expr, bool with_expression) {
    return std::visit(
        [&](const auto& animated) {
            return with_expression ? prop_to_value(animated, expr) : param_to_value(animated);
        },
        param);
}

}  // namespace animation
