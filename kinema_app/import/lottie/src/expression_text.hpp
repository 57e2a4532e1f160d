#pragma once
// The expression a Lottie property envelope carries in its "x" text.

#include <optional>
#include <string>

#include "animation/param_json.hpp"
#include "json_access.hpp"
#include "model/limits.hpp"
#include "platform/white_space.hpp"

namespace lottie {

// The envelope's "x" text as an enabled expression, kept untrimmed; nothing when it is
// too long or only white space.
inline std::optional<animation::Expression> expression_of(const Value* envelope) {
    const Value* x = find(envelope, "x");
    if (!x || !x->is_string()) return std::nullopt;
    const std::string_view source = x->str();
    if (source.size() > model::kMaxExpressionBytes || platform::trim_white_space(source).empty()) return std::nullopt;
    return animation::Expression{std::string(source), true};
}

}  // namespace lottie
