#pragma once
// Edits of one item in a shape layer's tree of groups: duplicate, delete, move, paint style.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "animation/refusal.hpp"
#include "document/paint_convert.hpp"
#include "model/project.hpp"

namespace document {

// `path` addresses the item: its first index counts in the layer's items, every further one
// in the items of the group the previous one named.
//
// Every edit refuses, changing nothing: Nothing for an empty path, then NoComp, NoLayer,
// Locked, NotShape, then Nothing for a path that runs past a list or through an item that
// is not a group.

// Duplicating puts the copy at the item's index, before the item; deleting closes the gap.
animation::Refusal duplicate_or_delete_shape_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                                  std::span<const std::size_t> path, bool duplicate);

enum class ShapeItemMove : std::uint8_t { Up, Down };

// Swaps the item with its previous (Up) or next (Down) sibling; Nothing without one.
animation::Refusal move_shape_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                   std::span<const std::size_t> path, ShapeItemMove move);

// Sets the paint kind of a fill or a stroke and, on a stroke, the cap and even dashes of
// `dash_length` clamped to [0, 10000], below 0.5 a solid line; nullopt keeps each as it
// is. Refuses Nothing for any other item; a stroke's dash length that is not finite
// refuses Invalid after its paint and cap were set (the caller drops the copy).
animation::Refusal set_shape_paint_style(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                         std::span<const std::size_t> path, std::optional<PaintKind> kind,
                                         std::optional<model::LineCap> cap, std::optional<double> dash_length);

}  // namespace document
