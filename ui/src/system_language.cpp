/*
 * Chooses the interface language from the locale environment variables, as an index into
 * kUiLanguageCodes. system_language reads them, preferred_languages puts the candidates in order
 * and language_from_preferred takes the first supported one. The views point into the
 * environment's own storage, so it must not change in between.
 */
#include "ui/system_language.hpp"

#include <array>
#include <cstdlib>

#include "platform/ascii.hpp"
#include "platform/ui_language.hpp"

namespace ui {

namespace {

// What stands before the first "-", "_", "." or "@".
std::string_view code_of(std::string_view entry) { return entry.substr(0, entry.find_first_of("-_.@")); }

bool is_c_locale(std::string_view locale) {
    // Drops the encoding, so "C.UTF-8" counts as the C locale too.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view{};
}

}  // namespace

std::uint8_t language_from_preferred(std::span<const std::string_view> preferred) {
    for (std::string_view entry : preferred) {
        // An empty entry ends the search, and index 0 is the answer.
        if (entry.empty()) break;
        // "de_AT.UTF-8" is compared as "de".
        const std::string_view code = code_of(entry);
        for (std::size_t i = 0; i < platform::kUiLanguageCodes.size(); ++i) {
            if (platform::equal_ignoring_ascii_case(code, platform::kUiLanguageCodes[i])) return static_cast<std::uint8_t>(i);
        }
    }
    return 0;
}

std::vector<std::string_view> preferred_languages(const LocaleVariables& variables) {
    std::string_view locale = variables.lc_all;
    if (locale.empty()) locale = variables.lc_messages;
    if (locale.empty()) locale = variables.lang;
    // A C locale switches translation off, so LANGUAGE is not even looked at.
    if (locale.empty() || is_c_locale(locale)) return {};

    std::vector<std::string_view> preferred;
    std::string_view rest = variables.language;
    // LANGUAGE "de::fr" with LANG "en_US.UTF-8" gives de, fr, en_US.UTF-8; the empty part is
    // skipped.
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        if (!entry.empty()) preferred.push_back(entry);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    preferred.push_back(locale);
    return preferred;
}

std::uint8_t system_language() {
    const LocaleVariables variables{variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"),
                                    variable("LANG")};
    return language_from_preferred(preferred_languages(variables));
}

}  // namespace ui
