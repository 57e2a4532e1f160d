/*
 * Removes the layers a predicate picks from one composition, then clears the parent, matte and
 * active camera links that named them. The ids are gathered during the erase, because the layers
 * themselves are gone when the links are checked.
 */
#include "editor/commands/removed_layers.hpp"

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

using IdSet = std::unordered_set<std::uint64_t>;

bool holds(const IdSet& ids, const std::optional<std::uint64_t>& id) { return id && ids.contains(*id); }

// Drops parents and mattes that name a removed layer, and the active camera when it went.
void let_go_of(model::Composition& comp, const IdSet& removed) {
    if (holds(removed, comp.active_camera)) comp.active_camera.reset();
    for (std::size_t i = 0; i < comp.layers.size(); ++i) {
        const model::Layer& layer = comp.layers[i];
        const bool parent_gone = holds(removed, layer.parent);
        const bool matte_gone = layer.matte && holds(removed, layer.matte->layer);
        if (!parent_gone && !matte_gone) continue;
        // Write access is taken only once a link is known to be stale, so layers with nothing to
        // clear are not opened for change.
        model::Layer& changed = model::mut(comp.layers, i);
        if (parent_gone) changed.parent.reset();
        if (matte_gone) changed.matte.reset();
    }
}

}  // namespace

std::size_t remove_layers(model::Composition& comp, const std::function<bool(const model::Layer&)>& gone) {
    IdSet removed;
    const std::size_t count = model::erase_where(comp.layers, [&](const model::Layer& layer) {
        if (!gone(layer)) return false;
        removed.insert(layer.id);
        return true;
    });
    let_go_of(comp, removed);
    return count;
}

}  // namespace editor::commands
