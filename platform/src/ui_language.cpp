/*
 * Holds the UI language for the whole process in one atomic byte, with values past the last
 * language lowered to it.
 */
#include "platform/ui_language.hpp"

#include <algorithm>

namespace platform {

namespace detail {
constinit std::atomic<std::uint8_t> ui_language_cell{0};
}

void set_current_ui_language(std::uint8_t language) noexcept {
    const auto capped = std::min<std::uint8_t>(language, kUiLanguageCount - 1);
    detail::ui_language_cell.store(capped, std::memory_order_relaxed);
}

}  // namespace platform
