// Paints, gradients, stops, fills and strokes, and the words of their enumerations.

#include "model/read/paint_reader.hpp"

#include "fields/shape_item_fields.hpp"

namespace model {

namespace fields {

// Used for a paint inside another record, so the style is the caller's; read_paint makes the same
// call with kShapeStyle, and the names and the label must stay alike in both.
ReadStatus PaintCodec::read(const Value& v, Paint& out, const ReadStyle& style) {
    return store(out, read_tagged<Paint>(v, kPaintKindNames, "internally tagged enum Paint", style));
}

ReadStatus NumbersCodec::read_first(std::span<const Value> elements, std::vector<AnimNumber>& out,
                                    const ReadStyle& style, std::size_t keep) {
    // With keep 2 and five numbers, all five are read and two are stored, so a fault in the fifth
    // still fails.
    return store(out, doc_read::read_first(elements, style, animation::read_param_number_buffered, keep));
}

}  // namespace fields

using fields::Read;
using fields::Value;

Read<Paint> read_paint(const Value& v) {
    return fields::read_tagged<Paint>(v, kPaintKindNames, "internally tagged enum Paint", kShapeStyle);
}

Read<Gradient> read_gradient(const Value& v) { return fields::read_fields<Gradient>(v, kShapeStyle); }

// Takes no count to keep, unlike NumbersCodec, so a bound on the stops is not applied here.
Read<std::vector<Stop>> read_stops(const Value& v) {
    return platform::json::read_list(v, kShapeStyle, fields::read_fields<Stop>);
}

Read<FillItem> read_fill_item(const Value& v) { return fields::read_fields<FillItem>(v, kShapeStyle); }

Read<StrokeItem> read_stroke_item(const Value& v) { return fields::read_fields<StrokeItem>(v, kShapeStyle); }

// The four word readers from here on differ in the enumeration and its name list, which have to be
// changed together.
Read<GradientKind> read_gradient_kind(const Value& v) {
    return platform::json::read_enum<GradientKind>(v, kGradientKindNames, kShapeStyle);
}

Read<FillRule> read_fill_rule(const Value& v) {
    return platform::json::read_enum<FillRule>(v, kFillRuleNames, kShapeStyle);
}

Read<LineCap> read_line_cap(const Value& v) {
    return platform::json::read_enum<LineCap>(v, kLineCapNames, kShapeStyle);
}

Read<LineJoin> read_line_join(const Value& v) {
    return platform::json::read_enum<LineJoin>(v, kLineJoinNames, kShapeStyle);
}

}  // namespace model
