#pragma once
// The names under which the timeline and the inspectors list a shape layer's items.

#include <string>
#include <string_view>

#include "model/shape.hpp"

namespace document {

// English texts of the item names, held here until the UI string catalogue holds them.
// Rectangle, ellipse, polygon and star share the new layers' names.
namespace shape_item_names {
inline constexpr std::string_view kGroup = "Group";
inline constexpr std::string_view kPath = "Path";
inline constexpr std::string_view kFill = "Fill";
inline constexpr std::string_view kOutline = "Outline";
inline constexpr std::string_view kDrawOn = "Draw on";
inline constexpr std::string_view kRepeat = "Repeat";
inline constexpr std::string_view kGrowOrShrink = "Grow or shrink";
inline constexpr std::string_view kWobble = "Wobble";
inline constexpr std::string_view kRoundCorners = "Round corners";
}  // namespace shape_item_names

// A group's own name when it has one, else the name of the item's kind.
std::string shape_item_label(const model::ShapeItem& item);

}  // namespace document
