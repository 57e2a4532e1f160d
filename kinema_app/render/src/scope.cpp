#include "render/scope.hpp"

namespace render {

CompEvalScope::CompEvalScope(const model::Composition& c, expressions::ExpressionHelperClient& client,
                             std::uint64_t doc)
    : comp(c), expressions(client), document(doc) {
    positions.reserve(c.layers.size());
    for (std::size_t i = 0; i < c.layers.size(); ++i) positions.try_emplace(c.layers[i].id, i);
}

std::optional<std::size_t> CompEvalScope::position_of(std::uint64_t id) const {
    const auto it = positions.find(id);
    if (it == positions.end()) return std::nullopt;
    return it->second;
}

}  // namespace render
