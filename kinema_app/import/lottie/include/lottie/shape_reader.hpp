#pragma once
// The items of a Lottie shape layer ("shapes") as project shape items, in order, groups
// read with their transform item and their nested items. Hidden items ("hd" true) are
// skipped; items the project cannot hold are left out with one warning per kind:
// "merge paths are not imported", "the shape operation \"{type}\" is not imported" and
// "shape groups nested too deeply were left out".

#include <cstddef>
#include <span>
#include <vector>

#include "lottie/read_context.hpp"
#include "model/shape.hpp"
#include "platform/json.hpp"

namespace lottie {

// The most items of one list read; later ones are ignored without a warning.
inline constexpr std::size_t kMaxShapeItems = 20000;
// The deepest list read; a layer's own list is depth 0.
inline constexpr std::size_t kMaxShapeDepth = 32;
// The most characters of a group's name kept.
inline constexpr std::size_t kMaxShapeNameChars = 1000;

// The items of one list at `depth`, read with the context's frame rate and stretch. A list
// deeper than `kMaxShapeDepth` gives nothing and a warning.
std::vector<model::ShapeItem> read_lottie_shapes(LottieReadContext& context,
                                                 std::span<const platform::json::Value* const> items,
                                                 std::size_t depth);

// A shape layer's "shapes" value (anything but an array gives no items), at depth 0.
std::vector<model::ShapeItem> read_lottie_shape_layer(LottieReadContext& context, const platform::json::Value& shapes);

}  // namespace lottie
