#pragma once

#include <string_view>

namespace document {

// The target under which the document library logs.
inline constexpr std::string_view kLogTarget = "kinema_app::document";

}  // namespace document
