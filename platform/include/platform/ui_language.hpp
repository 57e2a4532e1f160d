#pragma once
// The UI language in force: one process-wide byte, 0 to 6 in the order en, de, fr, es, hu,
// sk, ro, English until start-up stores a language. There is one language for the whole
// application. Only the main thread writes it; any thread reads it without a lock and sees
// the old or the new language.

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr std::uint8_t kUiLanguageCount = 7;

// Each language's two-letter code, by its index: the preferences file's values, the
// catalogue's columns, the codes matched against the system's preferred languages.
inline constexpr std::array<std::string_view, kUiLanguageCount> kUiLanguageCodes = {"en", "de", "fr", "es",
                                                                                    "hu", "sk", "ro"};

namespace detail {
extern std::atomic<std::uint8_t> ui_language_cell;
}

// The stored language, at most 6. Readers that index a table still take it modulo 7.
inline std::uint8_t current_ui_language() noexcept { return detail::ui_language_cell.load(std::memory_order_relaxed); }

// Stores `language`, capped at 6 (Romanian). Main thread only.
void set_current_ui_language(std::uint8_t language) noexcept;

}  // namespace platform
