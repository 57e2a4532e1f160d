#pragma once
// Shape item lists: one object per item in stored order, tagged by "type".

#include <vector>

#include "model/shape.hpp"
#include "model/write/fields.hpp"

namespace model::write {

// Appends "items": the array of item objects, groups written with their own lists.
// On a refusal nothing is appended.
Status put_items_field(platform::json::Value& object, const std::vector<ShapeItem>& items);

}  // namespace model::write
