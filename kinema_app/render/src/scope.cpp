/*
 * Builds the position index once from the composition, so that later lookups by id only have to
 * ask it.
 */
#include "render/scope.hpp"

namespace render {

CompEvalScope::CompEvalScope(const model::Composition& c, expressions::ExpressionHelperClient& client,
                             std::uint64_t doc)
    : comp(c), expressions(client), document(doc), positions(c) {}

std::optional<std::size_t> CompEvalScope::position_of(std::uint64_t id) const { return positions.position_of(id); }

}  // namespace render
