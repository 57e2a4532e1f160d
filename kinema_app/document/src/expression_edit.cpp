#include "document/expression_edit.hpp"

#include <optional>

#include "animation/param_json.hpp"
#include "document/editable_layer.hpp"
#include "document/stored_property.hpp"

namespace document {

using animation::Refusal;

namespace {

// Applies the change; false for a source that is too long. The project limits count bytes,
// and a text has at least as many bytes as characters.
bool apply(std::optional<animation::Expression>& expr, const ExpressionChange& change) {
    if (const auto* set = std::get_if<SetExpression>(&change)) {
        if (set->source.size() > model::kMaxExpressionBytes) return false;
        const bool enabled = expr ? expr->enabled : true;
        expr = animation::Expression{set->source, enabled};
    } else if (std::holds_alternative<RemoveExpression>(change)) {
        expr.reset();
    } else if (const auto* enable = std::get_if<EnableExpression>(&change); enable && expr) {
        expr->enabled = enable->on;
    }
    return true;
}

}  // namespace

Refusal set_property_expression(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                std::string_view path, animation::Kind kind, const ExpressionChange& change) {
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    return edit_layer_property(*found.layer, path, kind, true,
                               [&](animation::Param&, std::optional<animation::Expression>& expr) {
                                   return apply(expr, change) ? Refusal::Done : Refusal::Invalid;
                               });
}

}  // namespace document
