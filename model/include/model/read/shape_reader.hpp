#pragma once
// Reading the items of a shape layer from the project document's value tree: geometry,
// fills and strokes, path modifiers, nested groups and repeaters.
//
// Every shape record words its refusals one way, whoever calls: JSON null is "unit value",
// a one-word object may hold null or {}, a long array gives "{n} elements in sequence"
// (`kShapeStyle`). So these readers take no style of their own.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/shape.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace model {

inline constexpr platform::json::ReadStyle kShapeStyle{
    .null_text = "unit value",
    .word_body_accepts_empty_object = true,
    .surplus = platform::json::ReadStyle::Surplus::InSequence,
    .tuple = platform::json::ReadStyle::Tuple::ArrayOfLength,
    .short_length = platform::json::ReadStyle::ShortLength::MissingPosition,
    .variant_index_accepted = true,
};

// One item: a record tagged by "type" (a word of the twelve kinds or its index), as an
// object or as an array whose first element is the tag.
platform::json::Read<ShapeItem> read_shape_item_buffered(const platform::json::Value& v);

// The items of one JSON array, in order; the first item that fails ends the reading.
platform::json::Read<std::vector<ShapeItem>> read_shape_item_list_buffered(
    std::span<const platform::json::Value> elements);

// A list of items standing alone: anything but an array is refused ("a sequence").
// This is the "items" of a "shape" layer content and of a group.
platform::json::Read<std::vector<ShapeItem>> shape_items_from_buffered(const platform::json::Value& v);

// The keys of a shape transform, in their fixed order. The "transform" effect kind reads
// the same key set.
inline constexpr std::string_view kShapeTransformKeys[] = {"anchor", "position", "scale", "rotation", "opacity"};
enum class ShapeTransformField : std::uint8_t { Anchor, Position, Scale, Rotation, Opacity, Ignored };

// The key's place among `kShapeTransformKeys`; `Ignored` for any other key.
ShapeTransformField shape_transform_field_from_str(std::string_view key);

// A group's "transform": an object or an array of the five keys, each defaulted.
platform::json::Read<ShapeTransform> read_shape_transform_buffered(const platform::json::Value& v);

}  // namespace model
