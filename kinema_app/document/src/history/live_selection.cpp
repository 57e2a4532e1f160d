#include "document/history/live_selection.hpp"

#include <algorithm>
#include <utility>
#include <variant>

namespace document {

namespace {

const model::Layer* find_layer(const model::Composition& comp, std::uint64_t id) {
    const auto it = std::find_if(comp.layers.begin(), comp.layers.end(), [&](const auto& l) { return l.id == id; });
    return it == comp.layers.end() ? nullptr : &*it;
}

// The path runs through groups of the layer's items to a path item.
bool names_path_item(const model::Layer& layer, const std::vector<std::size_t>& path) {
    const auto* shape = std::get_if<model::content::Shape>(&layer.content);
    if (!shape || path.empty()) return false;
    const std::vector<model::ShapeItem>* list = &shape->items;
    for (std::size_t n = 0; n + 1 < path.size(); ++n) {
        if (path[n] >= list->size()) return false;
        const auto* group = std::get_if<model::Group>(&(*list)[path[n]].v);
        if (!group) return false;
        list = &group->items;
    }
    return path.back() < list->size() && std::holds_alternative<model::shape::Path>((*list)[path.back()].v);
}

}  // namespace

Selection prune_selection(Selection selection, const model::Comps& comps, std::uint64_t comp_in_view) {
    const auto comp = std::find_if(comps.begin(), comps.end(), [&](const auto& c) { return c.id == comp_in_view; });
    if (comp == comps.end()) return {};
    const auto exists = [&](std::uint64_t layer) { return find_layer(*comp, layer) != nullptr; };
    std::erase_if(selection.layers, [&](std::uint64_t id) { return !exists(id); });
    std::erase_if(selection.keys, [&](const SelectedKey& key) { return !exists(key.layer); });
    if (selection.focus) {
        const model::Layer* layer = find_layer(*comp, selection.focus->layer);
        if (!layer || selection.focus->mask >= layer->masks.size()) selection.focus.reset();
    }
    if (selection.shape_item) {
        const model::Layer* layer = find_layer(*comp, selection.shape_item->layer);
        if (!layer || !names_path_item(*layer, selection.shape_item->path)) selection.shape_item.reset();
    }
    return selection;
}

void set_live_selection(DocumentSession& session, Selection selection) {
    if (selection == session.selection) return;
    session.selection = std::move(selection);
    ++session.view_revision;
}

Selection edit_points_selection(const Selection* live, const ShapeItemRef& card, bool card_was_selected) {
    Selection selection = live ? clone_selection(*live) : Selection{};
    selection.focus.reset();
    if (card_was_selected) {
        selection.shape_item.reset();
    } else {
        selection.shape_item = card;
    }
    return selection;
}

}  // namespace document
