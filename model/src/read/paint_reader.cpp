// Paints, gradients, stops, fills and strokes, and the words of their enumerations.

#include "model/read/paint_reader.hpp"

#include "model/enum_names.hpp"
#include "read/shape_fields.hpp"

namespace model {
namespace shape_read {
namespace {

using platform::json::read_f64;

constexpr std::string_view kPaintTypes[] = {"solid", "gradient"};


Read<std::vector<AnimNumber>> number_list(const Value& v, const ReadStyle& style) {
    return platform::json::read_list(v, style, animation::read_param_number_buffered);
}

constexpr Field<SolidPaint> kSolidFields[] = {
    {"color", Absence::Required, param_field<&SolidPaint::color>},
};
constexpr RecordShape<SolidPaint> kSolid{"struct variant Paint::Solid", Forms::ObjectOrArray,
                                         kSolidFields};

constexpr Field<Stop> kStopFields[] = {
    {"offset", Absence::Required, into<&Stop::offset, read_f64>},
    {"color", Absence::Required, param_field<&Stop::color>},
};
constexpr RecordShape<Stop> kStop{"struct Stop", Forms::ObjectOrArray, kStopFields};

Read<std::vector<Stop>> stops(const Value& v, const ReadStyle& style) {
    return platform::json::read_list(v, style, [](const Value& s, const ReadStyle& st) {
        return platform::json::read_whole(s, kStop, st);
    });
}

constexpr Field<Gradient> kGradientFields[] = {
    {"kind", Absence::Default, into<&Gradient::kind, word<GradientKind, kGradientKindNames>>},
    {"start", Absence::Required, param_field<&Gradient::start>},
    {"end", Absence::Required, param_field<&Gradient::end>},
    {"stops", Absence::Required, into<&Gradient::stops, stops>},
};
constexpr RecordShape<Gradient> kGradient{"struct Gradient", Forms::ObjectOrArray, kGradientFields};

constexpr Field<FillItem> kFillFields[] = {
    {"paint", Absence::Required, into<&FillItem::paint, paint>},
    {"opacity", Absence::Default, param_field<&FillItem::opacity>},
    {"rule", Absence::Default, into<&FillItem::rule, word<FillRule, kFillRuleNames>>},
};

constexpr Field<StrokeItem> kStrokeFields[] = {
    {"paint", Absence::Required, into<&StrokeItem::paint, paint>},
    {"opacity", Absence::Default, param_field<&StrokeItem::opacity>},
    {"width", Absence::Required, param_field<&StrokeItem::width>},
    {"cap", Absence::Default, into<&StrokeItem::cap, word<LineCap, kLineCapNames>>},
    {"join", Absence::Default, into<&StrokeItem::join, line_join>},
    {"miter_limit", Absence::Default, into<&StrokeItem::miter_limit, read_f64>},
    {"dashes", Absence::Default, into<&StrokeItem::dashes, number_list>},
    {"dash_offset", Absence::Default, param_field<&StrokeItem::dash_offset>},
};

}  // namespace

constinit const RecordShape<FillItem> kFillItem{"struct FillItem", Forms::ObjectOrArray, kFillFields};
constinit const RecordShape<StrokeItem> kStrokeItem{"struct StrokeItem", Forms::ObjectOrArray,
                                                    kStrokeFields};

Read<Paint> paint(const Value& v, const ReadStyle& style) {
    auto type = platform::json::read_tag(v, kPaintTypes, "internally tagged enum Paint", style);
    if (!type) return tl::unexpected(std::move(type.error()));
    if (*type == 0) return tagged_body<Paint>(v, kSolid, style);
    return tagged_body<Paint>(v, kGradient, style);
}

Read<LineJoin> line_join(const Value& v, const ReadStyle& style) {
    return word<LineJoin, kLineJoinNames>(v, style);
}

}  // namespace shape_read

using platform::json::Read;
using shape_read::Value;

Read<Paint> read_paint(const Value& v) { return shape_read::paint(v, kShapeStyle); }

Read<Gradient> read_gradient(const Value& v) {
    return platform::json::read_whole(v, shape_read::kGradient, kShapeStyle);
}

Read<std::vector<Stop>> read_stops(const Value& v) { return shape_read::stops(v, kShapeStyle); }

Read<FillItem> read_fill_item(const Value& v) {
    return platform::json::read_whole(v, shape_read::kFillItem, kShapeStyle);
}

Read<StrokeItem> read_stroke_item(const Value& v) {
    return platform::json::read_whole(v, shape_read::kStrokeItem, kShapeStyle);
}

Read<GradientKind> read_gradient_kind(const Value& v) {
    return word<GradientKind, kGradientKindNames>(v, kShapeStyle);
}

Read<FillRule> read_fill_rule(const Value& v) {
    return word<FillRule, kFillRuleNames>(v, kShapeStyle);
}

Read<LineCap> read_line_cap(const Value& v) {
    return word<LineCap, kLineCapNames>(v, kShapeStyle);
}

Read<LineJoin> read_line_join(const Value& v) { return shape_read::line_join(v, kShapeStyle); }

}  // namespace model
