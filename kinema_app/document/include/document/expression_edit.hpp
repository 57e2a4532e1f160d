#pragma once
// Setting, removing or switching the expression of one stored property of a layer.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "model/limits.hpp"
#include "model/project.hpp"

namespace document {

struct SetExpression {
    std::string source;  // keeps an existing expression's enabled flag; new ones are enabled
};
struct RemoveExpression {};
struct EnableExpression {
    bool on = true;  // the `enabled` to set; nothing without an expression
};
using ExpressionChange = std::variant<SetExpression, RemoveExpression, EnableExpression>;

// `path` is a JSON Pointer into the layer's JSON form ("/transform/opacity"), naming a
// property of `kind`. After the composition, layer and lock checks: Nothing when the path
// names no property of that kind, Invalid for a source over model::kMaxExpressionBytes
// bytes (so also for one over that many characters) or when the changed layer no longer
// reads.
animation::Refusal set_property_expression(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                           std::string_view path, animation::Kind kind, const ExpressionChange& change);

}  // namespace document
