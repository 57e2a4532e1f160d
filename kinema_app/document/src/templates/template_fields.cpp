/*
 * Marks a layer as standing for a template field by storing the field's name among the layer's
 * extra entries, and finds the label to show for such a name.
 */
#include "document/templates/template_fields.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "model/ui_strings.hpp"

namespace document {

namespace {

namespace fields = template_fields;
using model::UiRow;

struct FieldLabel {
    std::string_view field;
    UiRow label;
};

// The label lookup goes by field name, so the order is free. A field left out here still works but
// shows the general label.
constexpr std::array<FieldLabel, 7> kLabels{{
    {fields::kAccent, UiRow::FieldAccent},
    {fields::kBackground, UiRow::FieldBackground},
    {fields::kLogo, UiRow::Logo},
    {fields::kName, UiRow::FieldName},
    {fields::kRole, UiRow::FieldJobTitle},
    {fields::kSubtitle, UiRow::FieldSubtitle},
    {fields::kTitle, UiRow::FieldTitle},
}};

}  // namespace

bool has_template_field(const model::Layer& layer) {
    const auto mark = layer.extra.entries.find(fields::kKey);
    // An entry under the key that isn't a string does not count as a mark.
    return mark != layer.extra.entries.end() && mark->second.is_string();
}

void mark_template_field(model::Layer& layer, std::string_view field) {
    // Overwrites an earlier mark, so a layer stands for one field at most.
    layer.extra.entries.insert_or_assign(std::string(fields::kKey), platform::json::Value(field));
}

std::string_view template_field_label(std::string_view field) {
    const auto it = std::find_if(kLabels.begin(), kLabels.end(), [&](const FieldLabel& f) { return f.field == field; });
    return model::ui_strings().text(it == kLabels.end() ? UiRow::Field : it->label);
}

}  // namespace document
