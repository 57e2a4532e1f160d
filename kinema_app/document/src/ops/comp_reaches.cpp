/*
 * Tells whether `start` leads to `target` through precomp layers at any depth, by walking the
 * compositions with a stack instead of recursion.
 */
#include "document/ops/comp_reaches.hpp"

#include <unordered_set>
#include <variant>
#include <vector>

#include "model/edit_access.hpp"

namespace document {

bool comp_reaches(const model::Comps& comps, std::uint64_t target, std::uint64_t start) {
    std::vector<std::uint64_t> stack{start};
    std::unordered_set<std::uint64_t> visited;
    while (!stack.empty()) {
        const std::uint64_t id = stack.back();
        stack.pop_back();
        // Tested before the lookup, so a composition reaches itself even without precomp layers.
        if (id == target) return true;
        // Skipping visited ids makes the walk end on cycles and shared compositions.
        if (!visited.insert(id).second) continue;
        const std::size_t at = model::position_of(comps, id);
        // An id with no composition is a dead end.
        if (at == comps.size()) continue;
        for (const model::Layer& layer : comps[at].layers) {
            if (const auto* shown = std::get_if<model::content::Precomp>(&layer.content)) stack.push_back(shown->comp);
        }
    }
    return false;
}

}  // namespace document
