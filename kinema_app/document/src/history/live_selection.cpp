#include "document/history/live_selection.hpp"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "model/edit_access.hpp"
#include "shape_item_path.hpp"

namespace document {

namespace {

const model::Layer* find_layer(const model::Composition& comp, std::uint64_t id) {
    const std::size_t at = model::position_of(comp.layers, id);
    return at == comp.layers.size() ? nullptr : &comp.layers[at];
}

}  // namespace

bool shape_item_resolves(const model::Layer& layer, std::span<const std::size_t> path) {
    const model::ShapeItem* item = item_at_path(layer, path);
    return item && std::holds_alternative<model::shape::Path>(item->v);
}

Selection prune_selection(Selection selection, const model::Comps& comps, std::uint64_t comp_in_view) {
    const std::size_t at = model::position_of(comps, comp_in_view);
    if (at == comps.size()) return {};
    const model::Composition& comp = comps[at];
    if (!selection.layers.empty() || !selection.keys.empty()) {
        std::vector<std::uint64_t> ids;
        ids.reserve(comp.layers.size());
        for (const model::Layer& layer : comp.layers) ids.push_back(layer.id);
        std::sort(ids.begin(), ids.end());
        const auto exists = [&](std::uint64_t layer) { return std::binary_search(ids.begin(), ids.end(), layer); };
        std::erase_if(selection.layers, [&](std::uint64_t id) { return !exists(id); });
        std::erase_if(selection.keys, [&](const SelectedKey& key) { return !exists(key.layer); });
    }
    if (selection.focus) {
        const model::Layer* layer = find_layer(comp, selection.focus->layer);
        if (!layer || selection.focus->mask >= layer->masks.size()) selection.focus.reset();
    }
    if (selection.shape_item) {
        const model::Layer* layer = find_layer(comp, selection.shape_item->layer);
        if (!layer || !shape_item_resolves(*layer, selection.shape_item->path)) selection.shape_item.reset();
    }
    return selection;
}

void set_live_selection(DocumentSession& session, Selection selection) {
    if (selection == session.selection) return;
    session.selection = std::move(selection);
    ++session.view_revision;
}

Selection edit_points_selection(const Selection* live, const ShapeItemRef& card,
                                const std::optional<ShapeItemRef>& selected_at_menu) {
    Selection selection = live ? clone_selection(*live) : Selection{};
    selection.focus.reset();
    if (selected_at_menu == card) {
        selection.shape_item.reset();
    } else {
        selection.shape_item = card;
    }
    return selection;
}

}  // namespace document
