#pragma once
// Editing one stored property of a layer through the layer's JSON form, where a JSON
// Pointer ("/transform/opacity") names it.

#include <functional>
#include <optional>
#include <string_view>

#include "animation/param_json.hpp"
#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "model/project.hpp"

namespace document {

using PropertyChange = std::function<animation::Refusal(animation::Param&, std::optional<animation::Expression>&)>;

// Reads the property at `path` as `kind`, lets `change` edit its value and expression and
// reads the layer back. Nothing when the path names no property of that kind, the
// change's refusal, or Invalid when the changed layer no longer reads; the layer is
// untouched unless the answer is Done.
animation::Refusal edit_stored_property(model::Layer& layer, std::string_view path, animation::Kind kind,
                                        const PropertyChange& change);

// Whether `path` names a property that reads as `kind` in the layer's stored form.
bool has_stored_property(const model::Layer& layer, std::string_view path, animation::Kind kind);

}  // namespace document
