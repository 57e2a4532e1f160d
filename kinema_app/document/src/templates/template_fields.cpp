#include "document/templates/template_fields.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "document/templates/template_texts.hpp"

namespace document {

namespace {

namespace fields = template_fields;
namespace texts = template_texts;

struct FieldLabel {
    std::string_view field;
    std::string_view label;
};

constexpr std::array<FieldLabel, 7> kLabels{{
    {fields::kAccent, texts::kAccentLabel},
    {fields::kBackground, texts::kBackgroundLabel},
    {fields::kLogo, texts::kLogoLabel},
    {fields::kName, texts::kNameLabel},
    {fields::kRole, texts::kJobTitleLabel},
    {fields::kSubtitle, texts::kSubtitleLabel},
    {fields::kTitle, texts::kTitleLabel},
}};

}  // namespace

void mark_template_field(model::Layer& layer, std::string_view field) {
    layer.extra.entries.insert_or_assign(std::string(fields::kKey), platform::json::Value(field));
}

std::string_view template_field_label(std::string_view field) {
    const auto it = std::find_if(kLabels.begin(), kLabels.end(), [&](const FieldLabel& f) { return f.field == field; });
    return it == kLabels.end() ? texts::kFieldLabel : it->label;
}

}  // namespace document
