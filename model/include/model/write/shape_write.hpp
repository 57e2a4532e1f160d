#pragma once
// Shape item lists: one object per item in stored order, tagged by "type".

#include <vector>

#include "model/shape.hpp"
#include "model/write/fields.hpp"

namespace model::write {

// "items": the array of item objects, groups written with their own lists.
Status put_items_field(platform::json::Out& object, const std::vector<ShapeItem>& items);

}  // namespace model::write
