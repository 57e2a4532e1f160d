// The UI language guessed from the preferred languages, and the preferred languages read
// from the locale variables in gettext's order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/system_language.hpp"

namespace {

using ui::language_from_preferred;
using ui::LocaleVariables;
using ui::preferred_languages;

// One list in order of preference and the language number expected for it; 0 is also the answer
// when no entry matches.
struct Guess {
    std::vector<std::string_view> preferred;
    std::uint8_t language;
};

TEST(SystemLanguage, TakesTheFirstEntryWithOneOfTheSevenTwoLetterCodes) {
    // Case is ignored and the code ends at "-", "_", "." or "@", so "DE_de" gives 1. A
    // three-letter "deu" is not cut down to "de": alone it gives 0, and before "sk" it is passed
    // over and gives 5.
    const Guess cases[] = {
        {{"de-AT", "en-US"}, 1},
        {{"pt-BR", "fr-CA"}, 2},
        {{"pt-BR", "de-AT"}, 1},
        {{"zh-Hans-CN"}, 0},
        {{"zh-Hant-TW"}, 0},
        {{"DE_de"}, 1},
        {{"deu"}, 0},
        {{"deu", "sk"}, 5},
        {{"ro_RO.UTF-8"}, 6},
        {{"hu@latin"}, 4},
        {{"ES.utf8"}, 3},
        {{"C", "POSIX", "-fr", "fr"}, 2},
        {{"pt", "", "fr"}, 0},  // an empty entry ends the list
        {{}, 0},
    };
    for (const Guess& c : cases) {
        std::string list;
        for (std::string_view entry : c.preferred) list += std::string(entry) + ",";
        EXPECT_EQ(language_from_preferred(c.preferred), c.language) << list;
    }
}

struct Locale {
    LocaleVariables variables;
    std::vector<std::string_view> preferred;
};

TEST(SystemLanguage, ReadsLanguageBeforeTheMessagesLocale) {
    // "fr:de::en" is split at its colons, the empty part is dropped and the locale is added last.
    // Dropping it matters, because language_from_preferred stops at an empty entry and would miss
    // "en". With every locale variable empty, LANGUAGE is ignored too.
    const Locale cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, {"de_DE.UTF-8"}},
        {{"fr:de::en", "", "", "de_DE.UTF-8"}, {"fr", "de", "en", "de_DE.UTF-8"}},
        {{"", "es_ES", "hu_HU", "de_DE"}, {"es_ES"}},
        {{"", "", "hu_HU", "de_DE"}, {"hu_HU"}},
        {{"fr", "C", "", "de_DE"}, {}},  // the C locale shows no translation, whatever LANGUAGE asks
        {{"fr", "", "", "C.UTF-8"}, {}},
        {{"fr", "", "", "POSIX"}, {}},
        {{"fr", "", "", ""}, {}},
    };
    for (const Locale& c : cases) {
        const auto& v = c.variables;
        EXPECT_EQ(preferred_languages(v), c.preferred)
            << v.language << " | " << v.lc_all << " | " << v.lc_messages << " | " << v.lang;
    }
}

}  // namespace
