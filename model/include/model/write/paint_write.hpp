#pragma once
// The paint and stroke entries of fill, stroke, offset, star and repeater shape items.

#include <vector>

#include "model/shape.hpp"
#include "model/write/fields.hpp"

namespace model::write {

// "paint": {"type": "solid", "color"} or {"type": "gradient", "kind", "start", "end", "stops"}.
Status put_paint_field(platform::json::Out& object, const Paint& paint);
// "join": "miter", "round" or "bevel".
Status put_join_field(platform::json::Out& object, LineJoin join);
Status put_miter_limit_field(platform::json::Out& object, double limit);
// "dashes": one number parameter per entry; callers leave an empty list out.
Status put_dashes_field(platform::json::Out& object, const std::vector<AnimNumber>& dashes);
Status put_scale_field(platform::json::Out& object, const AnimVec2& scale);
Status put_rotation_field(platform::json::Out& object, const AnimAngle& rotation);

}  // namespace model::write
