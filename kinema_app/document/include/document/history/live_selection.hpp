#pragma once
// Keeping the live selection in step with the project it selects in.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/history/selection.hpp"
#include "model/project.hpp"

namespace document {

// What of `selection` exists in composition `comp_in_view` of `comps`: layers and keys of
// existing layers in their order; a focus on an existing layer's existing mask; a shape
// item that resolves to a path item through groups of an existing shape layer. Empty
// when the composition does not exist.
Selection prune_selection(Selection selection, const model::Comps& comps, std::uint64_t comp_in_view);

// The selection after layer `layer` was added to composition `comp`: that layer alone
// while `comp` is in view, else a copy of the live selection (layer ids repeat across
// compositions, so the id alone would select a layer of the composition in view).
Selection selection_after_adding(const DocumentSession& session, std::uint64_t comp, std::uint64_t layer);

// After entry `removed` of the list `list` (such as "/masks") of layer `layer` went: keys
// selected under that entry go, keys under a later entry follow it to its new index.
void keys_after_removed_entry(std::vector<SelectedKey>& keys, std::uint64_t layer, std::string_view list,
                              std::size_t removed);

// After a new entry went in right after entry `before` of the list `list` of layer `layer`:
// keys selected under a later entry follow it to its new index.
void keys_after_inserted_entry(std::vector<SelectedKey>& keys, std::uint64_t layer, std::string_view list,
                               std::size_t before);

// After the shape item at `path` of layer `layer` was deleted, or duplicated (the copy
// taking its index): a selected item inside the deleted one goes; one at or after `path`
// in the same list, or inside such an item, follows its item to its new index.
void shape_item_after_edit(std::optional<ShapeItemRef>& item, std::uint64_t layer, std::span<const std::size_t> path,
                           bool duplicated);

// Replaces the live selection when it differs, raising the view revision only.
void set_live_selection(DocumentSession& session, Selection selection);

// Whether `path` names a path item of `layer` through its groups: the rule by which
// pruning keeps a selected shape item.
bool shape_item_resolves(const model::Layer& layer, std::span<const std::size_t> path);

// The selection "Edit points" on a shape item's card asks for: `live` (or an empty one
// without a document) without its focus, with `card` as the shape item, or without a
// shape item when `card` is the shape item selected as the menu was built
// (`selected_at_menu`).
Selection edit_points_selection(const Selection* live, const ShapeItemRef& card,
                                const std::optional<ShapeItemRef>& selected_at_menu);

}  // namespace document
