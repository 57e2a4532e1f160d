#pragma once
// Every layer of a tree, each before its children, walked with a stack of its own so that
// however deep the groups nest the call stack stays flat.

#include <span>
#include <vector>

#include "raster-core/layer_tree.hpp"

namespace psd {

template <class Visit>
void for_each_layer(std::span<const raster_core::PsdLayer> layers, Visit&& visit) {
    std::vector<std::span<const raster_core::PsdLayer>> pending{layers};
    while (!pending.empty()) {
        std::span<const raster_core::PsdLayer>& level = pending.back();
        if (level.empty()) {
            pending.pop_back();
            continue;
        }
        const raster_core::PsdLayer& node = level.front();
        level = level.subspan(1);
        visit(node);
        if (const auto* group = std::get_if<raster_core::content::Group>(&node.content))
            pending.push_back(group->children);
    }
}

}  // namespace psd
