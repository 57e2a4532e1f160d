// Shape items: the tag of the twelve kinds, the bodies of the kinds that hold only their
// own keys, and lists of items.

#include "model/read/shape_reader.hpp"

#include "model/enum_names.hpp"
#include "read/shape_fields.hpp"

namespace model {
namespace shape_read {
namespace {

using platform::json::read_bool;
using platform::json::read_f64;
using platform::json::read_u32;

constexpr Field<shape::Rect> kRectFields[] = {
    {"position", Absence::Default, param_field<&shape::Rect::position>},
    {"size", Absence::Required, param_field<&shape::Rect::size>},
    {"roundness", Absence::Default, param_field<&shape::Rect::roundness>},
};
constexpr RecordShape<shape::Rect> kRect{"struct variant ShapeItem::Rect",
                                         Forms::ObjectOrArray, kRectFields};

constexpr Field<shape::Ellipse> kEllipseFields[] = {
    {"position", Absence::Default, param_field<&shape::Ellipse::position>},
    {"size", Absence::Required, param_field<&shape::Ellipse::size>},
};
constexpr RecordShape<shape::Ellipse> kEllipse{"struct variant ShapeItem::Ellipse",
                                               Forms::ObjectOrArray, kEllipseFields};

constexpr Field<shape::Star> kStarFields[] = {
    {"polygon", Absence::Default, into<&shape::Star::polygon, read_bool>},
    {"position", Absence::Default, param_field<&shape::Star::position>},
    {"points", Absence::Required, param_field<&shape::Star::points>},
    {"outer_radius", Absence::Required, param_field<&shape::Star::outer_radius>},
    {"inner_radius", Absence::Default, param_field<&shape::Star::inner_radius>},
    {"outer_roundness", Absence::Default, param_field<&shape::Star::outer_roundness>},
    {"inner_roundness", Absence::Default, param_field<&shape::Star::inner_roundness>},
    {"rotation", Absence::Default, param_field<&shape::Star::rotation>},
};
constexpr RecordShape<shape::Star> kStar{"struct variant ShapeItem::Star",
                                         Forms::ObjectOrArray, kStarFields};

constexpr Field<shape::Path> kPathFields[] = {
    {"path", Absence::Required, param_field<&shape::Path::path>},
};
constexpr RecordShape<shape::Path> kPath{"struct variant ShapeItem::Path",
                                         Forms::ObjectOrArray, kPathFields};

// No key is required, so the length text is never shown.
constexpr Field<shape::Trim> kTrimFields[] = {
    {"start", Absence::Default, param_field<&shape::Trim::start>},
    {"end", Absence::Default, param_field<&shape::Trim::end>},
    {"offset", Absence::Default, param_field<&shape::Trim::offset>},
    {"together", Absence::Default, into<&shape::Trim::together, read_bool>},
};
constexpr RecordShape<shape::Trim> kTrim{"struct variant ShapeItem::Trim",
                                         Forms::ObjectOrArray, kTrimFields};

constexpr Field<shape::Offset> kOffsetFields[] = {
    {"amount", Absence::Required, param_field<&shape::Offset::amount>},
    {"join", Absence::Default, into<&shape::Offset::join, line_join>},
    {"miter_limit", Absence::Default, into<&shape::Offset::miter_limit, read_f64>},
};
constexpr RecordShape<shape::Offset> kOffset{"struct variant ShapeItem::Offset",
                                             Forms::ObjectOrArray, kOffsetFields};

constexpr Field<shape::Wiggle> kWiggleFields[] = {
    {"size", Absence::Required, param_field<&shape::Wiggle::size>},
    {"detail", Absence::Default, param_field<&shape::Wiggle::detail>},
    {"speed", Absence::Default, param_field<&shape::Wiggle::speed>},
    {"seed", Absence::Default, into<&shape::Wiggle::seed, read_u32>},
};
constexpr RecordShape<shape::Wiggle> kWiggle{"struct variant ShapeItem::Wiggle",
                                             Forms::ObjectOrArray, kWiggleFields};

constexpr Field<shape::RoundCorners> kRoundCornersFields[] = {
    {"radius", Absence::Required, param_field<&shape::RoundCorners::radius>},
};
constexpr RecordShape<shape::RoundCorners> kRoundCorners{"struct variant ShapeItem::RoundCorners",
                                                         Forms::ObjectOrArray,
                                                         kRoundCornersFields};

}  // namespace

// Groups recurse through here once per level. The value tree comes from the JSON parser,
// which refuses nesting deeper than 127 arrays and objects, and every group level takes
// two of them (the item and its "items" array), so the recursion stays within about 63
// calls of this function.
Read<ShapeItem> item(const Value& v, const ReadStyle& style) {
    auto kind = platform::json::read_tag(v, kShapeItemKindNames, "internally tagged enum ShapeItem", style);
    if (!kind) return tl::unexpected(std::move(kind.error()));
    switch (*kind) {
    case 0: return tagged_body<ShapeItem>(v, kGroup, style);
    case 1: return tagged_body<ShapeItem>(v, kRect, style);
    case 2: return tagged_body<ShapeItem>(v, kEllipse, style);
    case 3: return tagged_body<ShapeItem>(v, kStar, style);
    case 4: return tagged_body<ShapeItem>(v, kPath, style);
    case 5: return tagged_body<ShapeItem>(v, kFillItem, style);
    case 6: return tagged_body<ShapeItem>(v, kStrokeItem, style);
    case 7: return tagged_body<ShapeItem>(v, kTrim, style);
    case 8: return tagged_body<ShapeItem>(v, kRepeater, style);
    case 9: return tagged_body<ShapeItem>(v, kOffset, style);
    case 10: return tagged_body<ShapeItem>(v, kWiggle, style);
    default: return tagged_body<ShapeItem>(v, kRoundCorners, style);
    }
}

Read<std::vector<ShapeItem>> item_list(std::span<const Value> elements, const ReadStyle& style) {
    std::vector<ShapeItem> out;
    for (const Value& element : elements) {
        auto r = item(element, style);
        if (!r) return tl::unexpected(std::move(r.error()));
        out.push_back(std::move(*r));
    }
    return out;
}

Read<std::vector<ShapeItem>> items(const Value& v, const ReadStyle& style) {
    if (!v.is_array()) return tl::unexpected(platform::json::invalid_type(v, "a sequence", style));
    return item_list(v.items(), style);
}

}  // namespace shape_read

using platform::json::Read;
using shape_read::Value;

Read<ShapeItem> read_shape_item_buffered(const Value& v) { return shape_read::item(v, kShapeStyle); }

Read<std::vector<ShapeItem>> read_shape_item_list_buffered(std::span<const Value> elements) {
    return shape_read::item_list(elements, kShapeStyle);
}

Read<std::vector<ShapeItem>> shape_items_from_buffered(const Value& v) { return shape_read::items(v, kShapeStyle); }

}  // namespace model
