#pragma once
// The ancestors whose matrices move a layer, for any layer record with an `id` and an
// optional `parent` id (a scene layer, a layer of a frame description). Following its
// parent ids ends at a layer without a parent or with an id no layer has (the chain is
// rooted there, as a layer without a parent is), and also at an id met before (a loop) or
// after kMostAncestors ancestors (not rooted: the chain stops short of a root).

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/scene/comp.hpp"

namespace model::scene {

// The most ancestors that move one layer.
inline constexpr std::size_t kMostAncestors = 64;

template <class L>
struct LayerAncestors {
    std::array<const L*, kMostAncestors> layers{};  // nearest first
    std::size_t count = 0;
    bool rooted = false;
};

// `find` maps a layer id to the layer of that id, or to nullptr.
template <class L, class Find>
LayerAncestors<L> ancestors_of(const L& layer, const Find& find) {
    LayerAncestors<L> chain;
    std::array<LayerId, kMostAncestors + 1> met{layer.id};
    for (const L* at = &layer;;) {
        if (!at->parent) break;
        const LayerId id = *at->parent;
        const auto end = met.begin() + chain.count + 1;
        if (std::find(met.begin(), end, id) != end) return chain;
        const L* parent = find(id);
        if (!parent) break;
        if (chain.count == kMostAncestors) return chain;
        chain.layers[chain.count++] = parent;
        met[chain.count] = id;
        at = parent;
    }
    chain.rooted = true;
    return chain;
}

}  // namespace model::scene
