#include "document/shape_item_label.hpp"

#include <variant>

#include "document/builder_names.hpp"

namespace document {

namespace {

namespace names = shape_item_names;

struct KindName {
    std::string_view operator()(const model::Group&) const { return names::kGroup; }
    std::string_view operator()(const model::shape::Rect&) const { return builder_names::kRectangle; }
    std::string_view operator()(const model::shape::Ellipse&) const { return builder_names::kEllipse; }
    std::string_view operator()(const model::shape::Star& s) const {
        return s.polygon ? builder_names::kPolygon : builder_names::kStar;
    }
    std::string_view operator()(const model::shape::Path&) const { return names::kPath; }
    std::string_view operator()(const model::FillItem&) const { return names::kFill; }
    std::string_view operator()(const model::StrokeItem&) const { return names::kOutline; }
    std::string_view operator()(const model::shape::Trim&) const { return names::kDrawOn; }
    std::string_view operator()(const model::Repeater&) const { return names::kRepeat; }
    std::string_view operator()(const model::shape::Offset&) const { return names::kGrowOrShrink; }
    std::string_view operator()(const model::shape::Wiggle&) const { return names::kWobble; }
    std::string_view operator()(const model::shape::RoundCorners&) const { return names::kRoundCorners; }
};

}  // namespace

std::string shape_item_label(const model::ShapeItem& item) {
    if (const auto* group = std::get_if<model::Group>(&item.v); group && !group->name.empty()) return group->name;
    return std::string(std::visit(KindName{}, item.v));
}

}  // namespace document
