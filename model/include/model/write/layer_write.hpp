#pragma once
// One layer as its object of the project document: identity, content, timing, flags,
// transform, blend mode, matte, masks, effects, material, markers, then the kept keys.
// The editor addresses the object's properties by JSON pointer ("/transform/position").

#include "model/document_error.hpp"
#include "model/layer.hpp"
#include "model/write/fields.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_out.hpp"

namespace model::write {

tl::expected<platform::json::Value, DocumentError> layer_to_value(const Layer& layer);
// The same object written onto an output; on a refusal what was written is to be dropped.
Status write_layer(platform::json::Out& out, const Layer& layer);

}  // namespace model::write
