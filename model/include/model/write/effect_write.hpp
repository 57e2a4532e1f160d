#pragma once
// Effect nodes: "enabled" (only false), "kind", then the kind's parameters in their
// declaration order.

#include <vector>

#include "model/document_error.hpp"
#include "model/effect.hpp"
#include "model/write/fields.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_out.hpp"

namespace model::write {

// One node's object.
tl::expected<platform::json::Value, DocumentError> serialize_effect(const EffectNode& node);
// The same object written onto an output; on a refusal what was written is to be dropped.
Status write_effect(platform::json::Out& out, const EffectNode& node);

// Appends one object per node, in order, to the array `out` (a JSON error where `out` is
// no array); stops at the first refusal, and what was appended by then is the caller's to
// drop.
tl::expected<void, DocumentError> effect_nodes_to_values(const std::vector<EffectNode>& nodes,
                                                         platform::json::Value& out);

}  // namespace model::write
