/*
 * Resolves a composition id and then a layer id to a writable pointer. position_of answers the
 * list's size for an absent id, so that is tested before indexing.
 */
#include "find_layer.hpp"

#include <cstddef>

#include "model/edit_access.hpp"

namespace startup::selftest {

model::Layer* find_layer(model::Comps& comps, std::uint64_t composition, std::uint64_t layer) {
    const std::size_t c = model::position_of(comps, composition);
    if (c == comps.size()) return nullptr;
    const std::size_t l = model::position_of(comps[c].layers, layer);
    if (l == comps[c].layers.size()) return nullptr;
    return &model::mut(model::mut(comps, c).layers, l);
}

}  // namespace startup::selftest
