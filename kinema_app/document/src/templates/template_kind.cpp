/*
 * Holds the fixed table of templates and converts between a kind, its entry and its text id. The
 * position in the table is the kind's numeric value, so table and enum must keep the same order.
 */
#include "document/templates/template_kind.hpp"

#include <algorithm>
#include <cstddef>

namespace document {

namespace {

using model::UiRow;

// By kind.
constexpr std::array<TemplateInfo, kTemplateKinds> kTemplates{{
    {"video-title", UiRow::TemplateTitle, UiRow::TemplateTitleAbout, 1920, 1080, 30, 1, 6},
    {"logo", UiRow::TemplateLogo, UiRow::TemplateLogoAbout, 1920, 1080, 30, 1, 4},
    {"lower-third", UiRow::TemplateLowerThird, UiRow::TemplateLowerThirdAbout, 1920, 1080, 30, 1, 6},
    {"social", UiRow::TemplateSocial, UiRow::TemplateSocialAbout, 1080, 1350, 30, 1, 6},
    {"intro", UiRow::TemplateIntro, UiRow::TemplateIntroAbout, 1920, 1080, 30, 1, 5},
    {"lottie", UiRow::TemplateWebLogo, UiRow::TemplateWebLogoAbout, 512, 512, 30, 1, 4},
}};

}  // namespace

const TemplateInfo* template_info(TemplateKind kind) {
    // A negative value would turn into a huge index here, so the one comparison below covers both
    // ends.
    const auto i = static_cast<std::size_t>(kind);
    return i < kTemplates.size() ? &kTemplates[i] : nullptr;
}

std::optional<TemplateKind> template_from_id(std::string_view id) {
    const auto it =
        std::find_if(kTemplates.begin(), kTemplates.end(), [&](const TemplateInfo& t) { return t.id == id; });
    if (it == kTemplates.end()) return std::nullopt;
    // The position found is the kind: "logo" is at index 1 and gives the kind with value 1. Ids
    // are compared exactly, including case.
    return static_cast<TemplateKind>(it - kTemplates.begin());
}

}  // namespace document
