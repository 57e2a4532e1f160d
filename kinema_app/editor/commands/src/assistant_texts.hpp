#pragma once
// The executors' answer to a call whose document was closed since it was accepted.

#include <string_view>

namespace editor::commands {

inline constexpr std::string_view kCallDocumentGone =
    "The project named in the question is no longer the one in view; nothing was changed.";

}  // namespace editor::commands
