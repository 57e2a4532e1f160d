#pragma once
// The UI language guessed from the system's preferred languages, as an index in the order
// of `platform::current_ui_language` (en 0, de 1, fr 2, es 3, hu 4, sk 5, ro 6).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The first entry whose language code is one of the seven, else 0 (English). An entry's code
// is what stands before its first "-", "_", "." or "@", compared without regard to ASCII
// case, and only a code of exactly two letters matches ("deu" does not). An entry with no
// code is passed over; an empty entry ends the walk.
std::uint8_t language_from_preferred(std::span<const std::string_view> preferred);

// The locale variables in the order gettext reads them; an unset variable is empty.
struct LocaleVariables {
    std::string_view language;  // LANGUAGE: a colon-separated list
    std::string_view lc_all;
    std::string_view lc_messages;
    std::string_view lang;
};

// The preferred languages the variables name: the messages locale is the first of LC_ALL,
// LC_MESSAGES and LANG that is set; when it is the C or POSIX locale (or none is set) no
// language is preferred and LANGUAGE is ignored, else LANGUAGE's entries come first and the
// locale itself last.
std::vector<std::string_view> preferred_languages(const LocaleVariables& variables);

// `language_from_preferred` of the preferred languages of this process's environment.
std::uint8_t system_language();

}  // namespace ui
