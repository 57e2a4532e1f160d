#pragma once
// Reading one layer, its content and a list of markers from the project document's value
// tree. The messages are the reading errors' own texts ("missing field `id`", ...).

#include <vector>

#include "model/layer.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace model {

// A layer object: its fields by key in document order, other keys kept in `extra`;
// anything but an object is refused ("struct Layer").
platform::json::Read<Layer> read_layer(const platform::json::Value& v);

// A layer's content, tagged by "type" (object) or by its first element (array).
platform::json::Read<Content> read_content(const platform::json::Value& v);

}  // namespace model
