/*
 * Gives the text that stands for a shape item in a list: a group's own name if it has one,
 * otherwise the interface string for the item's kind.
 */
#include "document/shape_item_label.hpp"

#include <variant>

#include "model/ui_strings.hpp"

namespace document {

namespace {

using model::UiRow;

// Visitor over the item variant. `std::visit` needs an answer for every alternative, so a new item
// type without an overload here stops the build instead of going unlabelled. Polygons and stars
// share one type and are told apart by its `polygon` flag.
struct KindName {
    UiRow operator()(const model::Group&) const { return UiRow::ShapeGroup; }
    UiRow operator()(const model::shape::Rect&) const { return UiRow::ShapeRectangle; }
    UiRow operator()(const model::shape::Ellipse&) const { return UiRow::ShapeEllipse; }
    UiRow operator()(const model::shape::Star& s) const { return s.polygon ? UiRow::ShapePolygon : UiRow::ShapeStar; }
    UiRow operator()(const model::shape::Path&) const { return UiRow::ShapePath; }
    UiRow operator()(const model::FillItem&) const { return UiRow::ShapeFill; }
    UiRow operator()(const model::StrokeItem&) const { return UiRow::ShapeOutline; }
    UiRow operator()(const model::shape::Trim&) const { return UiRow::ShapeDrawOn; }
    UiRow operator()(const model::Repeater&) const { return UiRow::ShapeRepeat; }
    UiRow operator()(const model::shape::Offset&) const { return UiRow::ShapeGrowOrShrink; }
    UiRow operator()(const model::shape::Wiggle&) const { return UiRow::ShapeWobble; }
    UiRow operator()(const model::shape::RoundCorners&) const { return UiRow::ShapeRoundCorners; }
};

}  // namespace

std::string shape_item_label(const model::ShapeItem& item) {
    // A group with an empty name falls through to the generic group text, so a row is not left
    // blank for want of a name.
    if (const auto* group = std::get_if<model::Group>(&item.v); group && !group->name.empty()) return group->name;
    return std::string(model::ui_strings().text(std::visit(KindName{}, item.v)));
}

}  // namespace document
