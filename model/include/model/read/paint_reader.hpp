#pragma once
// Reading how shapes are painted: paints (solid or gradient), gradients and their stops,
// fill and stroke records, and the words of their enumerations. Refusals are worded by
// `kShapeStyle`, as for every shape record.

#include <vector>

#include "model/shape.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace model {

// A record tagged by "type": "solid" (one key "color") or "gradient" (a `Gradient`).
platform::json::Read<Paint> read_paint(const platform::json::Value& v);
platform::json::Read<Gradient> read_gradient(const platform::json::Value& v);
platform::json::Read<std::vector<Stop>> read_stops(const platform::json::Value& v);
platform::json::Read<FillItem> read_fill_item(const platform::json::Value& v);
platform::json::Read<StrokeItem> read_stroke_item(const platform::json::Value& v);

platform::json::Read<GradientKind> read_gradient_kind(const platform::json::Value& v);
platform::json::Read<FillRule> read_fill_rule(const platform::json::Value& v);
platform::json::Read<LineCap> read_line_cap(const platform::json::Value& v);
platform::json::Read<LineJoin> read_line_join(const platform::json::Value& v);

}  // namespace model
