#pragma once
// The ancestors whose matrices move a layer of a frame description. Following its parent
// ids ends at a layer without a parent or with an id no layer has (the chain is rooted
// there, as a layer without a parent is), and also at an id met before (a loop) or after
// kMostAncestors ancestors (not rooted: the chain stops short of a root).

#include <algorithm>
#include <array>
#include <cstddef>

#include "compositor/evaluated_frame.hpp"

namespace compositor {

// The most ancestors that move one layer.
inline constexpr std::size_t kMostAncestors = 64;

struct LayerAncestors {
    std::array<const EvaluatedLayer*, kMostAncestors> layers{};  // nearest first
    std::size_t count = 0;
    bool rooted = false;
};

// `find` maps a layer id to the frame's layer of that id, or to nullptr.
template <class Find>
LayerAncestors ancestors_of(const EvaluatedLayer& layer, const Find& find) {
    LayerAncestors chain;
    std::array<LayerId, kMostAncestors + 1> met{layer.id};
    for (const EvaluatedLayer* at = &layer;;) {
        if (!at->parent) break;
        const LayerId id = *at->parent;
        const auto end = met.begin() + chain.count + 1;
        if (std::find(met.begin(), end, id) != end) return chain;
        const EvaluatedLayer* parent = find(id);
        if (!parent) break;
        if (chain.count == kMostAncestors) return chain;
        chain.layers[chain.count++] = parent;
        met[chain.count] = id;
        at = parent;
    }
    chain.rooted = true;
    return chain;
}

}  // namespace compositor
