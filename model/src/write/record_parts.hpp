#pragma once
// Pieces that layers and compositions share: markers and the kept keys.

#include <vector>

#include "model/extra.hpp"
#include "model/layer.hpp"
#include "write/object_builder.hpp"

namespace model::write {

Written marker_to_value(const Marker& marker);

// Every kept key after the record's own, in ascending byte order; a kept key that is
// also one of the record's own keys takes that key's place.
void put_kept_keys(Value& object, const Extra& kept);
// The same as the last fields of a record being built; nothing after a refusal.
void put_kept_keys(ObjectBuilder& record, const Extra& kept);

}  // namespace model::write
