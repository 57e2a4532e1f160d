#pragma once
// The UI string catalogue: one constant record per UI language, each with the same rows in
// one fixed order, so that row i means the same thing in every language. Code names rows,
// never English wordings: one wording may stand in several rows whose translations differ.
// "{name}" placeholders are filled after the lookup. The records are static data that
// never change: a text read just before a language change stays valid.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/ui_rows.hpp"
#include "platform/ui_language.hpp"

namespace model {

inline constexpr std::size_t kUiRowCount = 1130;

struct UiStrings {
    std::array<std::string_view, kUiRowCount> rows;

    // The row's text; empty for a row past the last.
    constexpr std::string_view text(std::uint16_t row) const {
        return row < rows.size() ? rows[row] : std::string_view{};
    }
    constexpr std::string_view text(UiRow row) const { return text(static_cast<std::uint16_t>(row)); }
};

// The records in the language order of `platform::current_ui_language`.
extern const std::array<UiStrings, platform::kUiLanguageCount> kUiStrings;

// The record of `language`, taken modulo the number of languages.
inline const UiStrings& ui_strings(std::uint8_t language) { return kUiStrings[language % kUiStrings.size()]; }

// The record of the language in force.
inline const UiStrings& ui_strings() { return ui_strings(platform::current_ui_language()); }

// The row's text in the language in force.
inline std::string_view ui_text(UiRow row) { return ui_strings().text(row); }

// The same, as an owned text.
inline std::string ui_string(UiRow row) { return std::string(ui_text(row)); }

}  // namespace model
