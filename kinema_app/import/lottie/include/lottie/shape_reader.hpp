#pragma once
// The items of a Lottie shape layer ("shapes") as project shape items, in order, groups
// read with their transform item and their nested items. Hidden items ("hd" true) are
// skipped; items the project cannot hold are left out with one warning per kind:
// "merge paths are not imported", "the shape operation \"{type}\" is not imported" and
// "shape groups nested too deeply were left out".

#include <cstddef>
#include <vector>

#include "lottie/read_context.hpp"
#include "model/shape.hpp"
#include "platform/json.hpp"

namespace lottie {

// The most elements of one list looked at, transform items of a group aside; later ones
// are ignored without a warning.
inline constexpr std::size_t kMaxShapeItems = 20000;
// The most items one layer keeps, groups and their contents counted, a group before its
// items; later ones are left out without a warning.
inline constexpr std::size_t kMaxLayerShapeItems = 20000;
// The deepest list a group may hold; a layer's own list is depth 0. Groups met in a list
// of this depth are left out with a warning.
inline constexpr std::size_t kMaxShapeDepth = 32;
// The most characters of a group's name kept.
inline constexpr std::size_t kMaxShapeNameChars = 1000;

// A shape layer's "shapes" value (anything but an array gives no items), at depth 0, read
// with the context's frame rate and stretch.
std::vector<model::ShapeItem> read_lottie_shape_layer(LottieReadContext& context, const platform::json::Value& shapes);

}  // namespace lottie
