#pragma once
// One layer as its object of the project document: identity, content, timing, flags,
// transform, blend mode, matte, masks, effects, material, markers, then the kept keys.
// The editor addresses the object's properties by JSON pointer ("/transform/position").

#include <tl/expected.hpp>

#include "model/document_error.hpp"
#include "model/layer.hpp"
#include "platform/json.hpp"

namespace model::write {

tl::expected<platform::json::Value, DocumentError> layer_to_value(const Layer& layer);

}  // namespace model::write
