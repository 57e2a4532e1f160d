#pragma once
// The English texts of the names that new layers, shape groups and text animators take.
// Held here until the UI string catalogue holds them.

#include <string_view>

namespace document::builder_names {

inline constexpr std::string_view kAdjustmentLayer = "Adjustment layer";
inline constexpr std::string_view kCamera = "Camera";
inline constexpr std::string_view kLight = "Light";
inline constexpr std::string_view kHelper = "Helper";
inline constexpr std::string_view kSolidColour = "Solid colour";
inline constexpr std::string_view kText = "Text";
inline constexpr std::string_view kEllipse = "Ellipse";
inline constexpr std::string_view kPolygon = "Polygon";
inline constexpr std::string_view kRectangle = "Rectangle";
inline constexpr std::string_view kStar = "Star";
// "{n}" is the animator's number.
inline constexpr std::string_view kAnimatorN = "Animator {n}";

}  // namespace document::builder_names
