#pragma once
// Reading and changing one property of a layer through the layer's JSON form, where its
// row's path names it.

#include <functional>
#include <optional>
#include <string_view>

#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "document/stored_property.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// A change of one decoded value; Done, or why it was refused.
using PropertyOperation = std::function<animation::Refusal(animation::Param&)>;

// The current value of the property at `path` read as a property object of `kind`, with
// its expression; nothing when it cannot be read.
std::optional<document::StoredProperty> read_layer_property(const model::Layer& layer, std::string_view path,
                                                            animation::Kind kind);

// Runs `operation` on the value at `path` (a property object with `prop`) and replaces
// `layer` by the layer read back, an expression on the property kept. Nothing when the
// value cannot be found or read, Invalid when the layer does not read back, else what
// the operation answers; the layer changes only on Done.
animation::Refusal edit_layer_property(model::Layer& layer, std::string_view path, animation::Kind kind, bool prop,
                                       const PropertyOperation& operation);

}  // namespace editor::commands
