#pragma once
// Editing one stored property of a layer through the layer's JSON form, where a JSON
// Pointer ("/transform/opacity") names it.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "animation/param_json.hpp"
#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "model/project.hpp"

namespace document {

using PropertyChange = std::function<animation::Refusal(animation::Param&, std::optional<animation::Expression>&)>;

using StoredProperty = std::pair<animation::Param, std::optional<animation::Expression>>;

// Reads the property at `path` as `kind` (as a property object that may carry an
// expression with `prop`, else as a plain value), lets `change` edit its value and
// expression and reads the layer back. Nothing when the path names no property of that
// kind, the change's refusal, or Invalid when the changed layer no longer reads; the
// layer is untouched unless the answer is Done.
animation::Refusal edit_stored_property(model::Layer& layer, std::string_view path, animation::Kind kind, bool prop,
                                        const PropertyChange& change);

// The property at `path` read as a property object of `kind`, with its expression; nothing
// when the layer does not write, nothing stands there or it does not read as `kind`.
std::optional<StoredProperty> read_stored_property(const model::Layer& layer, std::string_view path,
                                                   animation::Kind kind);

// Whether `path` names a property that reads as `kind` in the layer's stored form.
bool has_stored_property(const model::Layer& layer, std::string_view path, animation::Kind kind);

}  // namespace document
