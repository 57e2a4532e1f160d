#pragma once
// The built-in templates: their ids, names, summaries and composition settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/ui_rows.hpp"

namespace document {

enum class TemplateKind : std::uint8_t {
    VideoTitle = 0,
    Logo = 1,
    LowerThird = 2,
    Social = 3,
    Intro = 4,
    Lottie = 5,
};

inline constexpr std::uint8_t kTemplateKinds = 6;

struct TemplateInfo {
    std::string_view id;  // the name the task list picks it by; never translated
    model::UiRow name;
    model::UiRow summary;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rate_num = 0;
    std::uint32_t rate_den = 0;
    double duration = 0;  // seconds
};

// The row of the kind; null for a byte that names no kind.
const TemplateInfo* template_info(TemplateKind kind);

// The kind of an id ("video-title"); none for an unknown one.
std::optional<TemplateKind> template_from_id(std::string_view id);

// The order in which the task list offers the templates.
inline constexpr std::array<TemplateKind, kTemplateKinds> kTaskListOrder{
    TemplateKind::Logo,   TemplateKind::LowerThird, TemplateKind::VideoTitle,
    TemplateKind::Social, TemplateKind::Intro,      TemplateKind::Lottie,
};

}  // namespace document
