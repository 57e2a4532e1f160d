#pragma once
// The texts the document sessions show that the UI string catalogue has no row for.

#include <string_view>

namespace document::texts {

inline constexpr std::string_view kCancel = "Cancel";

}  // namespace document::texts
