#pragma once
// What the field tables of the shape records share: the readers they call one another
// through (all taking the style, which is always `kShapeStyle`), the record shapes that a
// shape item's body is read with in place, and the small readers of fields and bodies.

#include <span>
#include <vector>

#include "animation/param_read.hpp"
#include "model/read/shape_reader.hpp"
#include "model/shape.hpp"
#include "platform/json_read.hpp"

namespace model::shape_read {

using animation::param_field;
using platform::json::Absence;
using platform::json::Field;
using platform::json::Forms;
using platform::json::Read;
using platform::json::ReadStatus;
using platform::json::ReadStyle;
using platform::json::RecordShape;
using platform::json::Value;
using platform::json::into;
using platform::json::store;
using platform::json::word;

Read<ShapeItem> item(const Value& v, const ReadStyle& style);
Read<std::vector<ShapeItem>> item_list(std::span<const Value> elements, const ReadStyle& style);
Read<std::vector<ShapeItem>> items(const Value& v, const ReadStyle& style);
Read<Paint> paint(const Value& v, const ReadStyle& style);
Read<LineJoin> line_join(const Value& v, const ReadStyle& style);

extern const RecordShape<FillItem> kFillItem;
extern const RecordShape<StrokeItem> kStrokeItem;
extern const RecordShape<Group> kGroup;
extern const RecordShape<Repeater> kRepeater;
extern const RecordShape<ShapeTransform> kShapeTransform;

// The body of a tagged record, read in place into a record of kind `R` and handed out
// as the alternative `R` of `Out`.
template <class Out, class R>
Read<Out> tagged_body(const Value& v, const RecordShape<R>& shape, const ReadStyle& style) {
    return platform::json::read_tagged_whole(v, shape, style).map([](R r) { return Out{std::move(r)}; });
}

}  // namespace model::shape_read
