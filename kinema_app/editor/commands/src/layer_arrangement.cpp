/*
 * Puts a composition's layers into a wanted order by swaps, and adds a layer at the end of the
 * list, which is the top. A failed id leaves the composition untouched and becomes
 * Refusal::Invalid.
 */
#include "editor/commands/layer_arrangement.hpp"

#include <utility>

#include "editor/commands/free_ids.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

// order[p] is the original index of the layer wanted at p, so it must be a permutation of all n
// indices. Order {2, 0, 1} turns A B C into C B A, then C A B.
void arrange_layers(model::Layers& layers, const std::vector<std::size_t>& order) {
    const std::size_t n = layers.size();
    std::vector<std::size_t> place(n);  // where each original layer stands now
    std::vector<std::size_t> held(n);  // which original layer stands at each place
    for (std::size_t i = 0; i < n; ++i) place[i] = held[i] = i;
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t q = place[order[p]];
        if (q == p) continue;
        model::swap_at(layers, p, q);
        std::swap(held[p], held[q]);
        place[held[p]] = p;
        place[held[q]] = q;
    }
}

std::optional<std::uint64_t> add_on_top(model::Composition& comp, model::Layer layer) {
    const std::optional<std::uint64_t> id = next_free_id(comp.layers);
    if (!id) return std::nullopt;
    layer.id = *id;
    comp.layers.push_back(std::move(layer));
    return id;
}

Change only_added_layer(std::optional<std::uint64_t> id) {
    if (!id) return refuse(Refusal::Invalid);
    return only_layer(*id);
}

}  // namespace editor::commands
