/*
 * Keeps the selection valid while the project changes beneath it. Pruning removes references to
 * layers, masks and shape items that the composition in view no longer has. The keys_after
 * functions and shape_item_after_edit renumber references by index when a list entry is removed,
 * inserted or duplicated, since such an index would otherwise point at a neighbour.
 * set_live_selection puts a finished selection into the session.
 */
#include "document/history/live_selection.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "document/shape_item_path.hpp"
#include "model/edit_access.hpp"

namespace document {

namespace {

const model::Layer* find_layer(const model::Composition& comp, std::uint64_t id) {
    const std::size_t at = model::position_of(comp.layers, id);
    return at == comp.layers.size() ? nullptr : &comp.layers[at];
}

// A key's path under an entry of a layer's list: "{list}/{index}{rest}".
struct EntryPath {
    std::size_t index = 0;
    std::string_view rest;  // empty or from the '/' on
};

std::optional<EntryPath> entry_path(const SelectedKey& key, std::uint64_t layer, std::string_view list) {
    std::string_view path = key.path;
    // With the list "masks", "masks/2/opacity" gives index 2 and rest "/opacity". "masks2/0" fails
    // because the list name must end at a slash, and the size test keeps that lookup in range.
    if (key.layer != layer || !path.starts_with(list) || path.size() <= list.size() || path[list.size()] != '/')
        return std::nullopt;
    path.remove_prefix(list.size() + 1);
    EntryPath entry;
    const auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), entry.index);
    if (error != std::errc() || end == path.data()) return std::nullopt;
    entry.rest = path.substr(static_cast<std::size_t>(end - path.data()));
    // Rejects a number with other characters stuck to it, such as "masks/2x".
    if (!entry.rest.empty() && entry.rest.front() != '/') return std::nullopt;
    return entry;
}

}  // namespace

bool shape_item_resolves(const model::Layer& layer, std::span<const std::size_t> path) {
    const model::ShapeItem* item = item_at_path(layer, path);
    // A path that leads to another kind of item, such as one that is not a shape::Path, does not
    // count as resolved.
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
        // binary_search needs sorted ids, and layer order does not provide that. Sorting once
        // keeps a large selection from scanning the layers for every entry.
        std::sort(ids.begin(), ids.end());
        const auto exists = [&](std::uint64_t layer) { return std::binary_search(ids.begin(), ids.end(), layer); };
        std::erase_if(selection.layers, [&](std::uint64_t id) { return !exists(id); });
        std::erase_if(selection.keys, [&](const SelectedKey& key) { return !exists(key.layer); });
    }
    if (selection.focus) {
        const model::Layer* layer = find_layer(comp, selection.focus->layer);
        // The mask is held by index, so it must be checked against the current count.
        if (!layer || selection.focus->mask >= layer->masks.size()) selection.focus.reset();
    }
    if (selection.shape_item) {
        const model::Layer* layer = find_layer(comp, selection.shape_item->layer);
        if (!layer || !shape_item_resolves(*layer, selection.shape_item->path)) selection.shape_item.reset();
    }
    return selection;
}

Selection selection_after_adding(const DocumentSession& session, std::uint64_t comp, std::uint64_t layer) {
    // A layer added to a composition that is not in view leaves the selection alone; otherwise the
    // new layer becomes the whole selection.
    if (comp != session.comp_in_view) return clone_selection(session.selection);
    Selection selection;
    selection.layers.push_back(layer);
    return selection;
}

void keys_after_removed_entry(std::vector<SelectedKey>& keys, std::uint64_t layer, std::string_view list,
                              std::size_t removed) {
    std::vector<SelectedKey> kept;
    kept.reserve(keys.size());
    for (SelectedKey& key : keys) {
        const std::optional<EntryPath> entry = entry_path(key, layer, list);
        if (entry && entry->index == removed) continue;
        // Removing entry 1 drops its keys and turns 2 into 1, while 0 stays. `rest` points into
        // key.path, which is safe to read here because the new string is complete before it is
        // assigned.
        if (entry && entry->index > removed) key.path = fmt::format("{}/{}{}", list, entry->index - 1, entry->rest);
        kept.push_back(std::move(key));
    }
    keys = std::move(kept);
}

void keys_after_inserted_entry(std::vector<SelectedKey>& keys, std::uint64_t layer, std::string_view list,
                               std::size_t before) {
    for (SelectedKey& key : keys) {
        const std::optional<EntryPath> entry = entry_path(key, layer, list);
        // The entry at `before` keeps its number and later ones make room: with before = 1, entry
        // 2 becomes 3.
        if (entry && entry->index > before) key.path = fmt::format("{}/{}{}", list, entry->index + 1, entry->rest);
    }
}

void shape_item_after_edit(std::optional<ShapeItemRef>& item, std::uint64_t layer, std::span<const std::size_t> path,
                           bool duplicated) {
    // A selected path shorter than the edited one cannot lie at or below the edited item.
    if (!item || item->layer != layer || path.empty() || item->path.size() < path.size()) return;
    const std::size_t depth = path.size() - 1;
    // Items shift only within the same parent, so the indices above the last one must match.
    if (!std::equal(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth), item->path.begin())) return;
    std::size_t& index = item->path[depth];
    if (index < path[depth]) return;
    // For an edit at {0, 2}, a selection at {0, 3, 1} becomes {0, 4, 1} after duplication and {0,
    // 2, 1} after removal. A selection on or inside {0, 2} moves to index 3 when duplicated and is
    // cleared when removed.
    if (duplicated) {
        ++index;
    } else if (index == path[depth]) {
        item.reset();
    } else {
        --index;
    }
}

void set_live_selection(DocumentSession& session, Selection selection) {
    if (selection == session.selection) return;
    session.selection = std::move(selection);
    // Selecting advances the view revision alone; the content revision stays, so it does not count
    // as an edit.
    ++session.view_revision;
}

Selection edit_points_selection(const Selection* live, const ShapeItemRef& card,
                                const std::optional<ShapeItemRef>& selected_at_menu) {
    Selection selection = live ? clone_selection(*live) : Selection{};
    selection.focus.reset();
    // Works as a toggle judged by what was selected at the menu, not by the live selection, which
    // may differ by now.
    if (selected_at_menu == card) {
        selection.shape_item.reset();
    } else {
        selection.shape_item = card;
    }
    return selection;
}

}  // namespace document
