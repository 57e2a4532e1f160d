#pragma once
// Keeping the live selection in step with the project it selects in.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "document/history/document_session.hpp"
#include "document/history/selection.hpp"
#include "model/project.hpp"

namespace document {

// What of `selection` exists in composition `comp_in_view` of `comps`: layers and keys of
// existing layers in their order; a focus on an existing layer's existing mask; a shape
// item that resolves to a path item through groups of an existing shape layer. Empty
// when the composition does not exist.
Selection prune_selection(Selection selection, const model::Comps& comps, std::uint64_t comp_in_view);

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
