#include "document/templates/template_kind.hpp"

#include <algorithm>
#include <cstddef>

#include "document/templates/template_texts.hpp"

namespace document {

namespace {

namespace texts = template_texts;

// By kind.
constexpr std::array<TemplateInfo, kTemplateKinds> kTemplates{{
    {"video-title", texts::kTitleName, texts::kTitleSummary, 1920, 1080, 30, 1, 6},
    {"logo", texts::kLogoName, texts::kLogoSummary, 1920, 1080, 30, 1, 4},
    {"lower-third", texts::kLowerThirdName, texts::kLowerThirdSummary, 1920, 1080, 30, 1, 6},
    {"social", texts::kSocialName, texts::kSocialSummary, 1080, 1350, 30, 1, 6},
    {"intro", texts::kIntroName, texts::kIntroSummary, 1920, 1080, 30, 1, 5},
    {"lottie", texts::kWebLogoName, texts::kWebLogoSummary, 512, 512, 30, 1, 4},
}};

}  // namespace

const TemplateInfo* template_info(TemplateKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < kTemplates.size() ? &kTemplates[i] : nullptr;
}

std::optional<TemplateKind> template_from_id(std::string_view id) {
    const auto it =
        std::find_if(kTemplates.begin(), kTemplates.end(), [&](const TemplateInfo& t) { return t.id == id; });
    if (it == kTemplates.end()) return std::nullopt;
    return static_cast<TemplateKind>(it - kTemplates.begin());
}

}  // namespace document
