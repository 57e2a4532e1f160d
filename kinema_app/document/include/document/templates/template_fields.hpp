#pragma once
// The fields of a template: layers marked as the ones the user is expected to change,
// and the labels the layer panel shows for them.

#include <string_view>

#include "model/layer.hpp"

namespace document {

namespace template_fields {

// The key of a layer's kept entries that holds its field name.
inline constexpr std::string_view kKey = "template_field";

inline constexpr std::string_view kAccent = "accent";
inline constexpr std::string_view kBackground = "background";
inline constexpr std::string_view kLogo = "logo";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kRole = "role";
inline constexpr std::string_view kSubtitle = "subtitle";
inline constexpr std::string_view kTitle = "title";

}  // namespace template_fields

// Whether the layer's field entry holds a field name, a JSON string.
bool has_template_field(const model::Layer& layer);

// Sets the layer's field entry to `field`, as a JSON string, replacing an earlier one.
void mark_template_field(model::Layer& layer, std::string_view field);

// The label of a field name in the UI language in force; "Field" for any other name.
std::string_view template_field_label(std::string_view field);

}  // namespace document
