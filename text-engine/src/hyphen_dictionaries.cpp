/*
 * Finds the compiled hyphenation dictionary of a language and splits words with it. A language
 * code is first turned into a HyphenLanguage, whose value then indexes the table of embedded data.
 * dictionary_syllables reads a dictionary when its language is first needed and keeps it for the
 * rest of the process.
 */
#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "hyphen_dictionary.hpp"
#include "hyphenation_rules.hpp"

// The compiled dictionaries, assembled into the library by hyphen_dictionaries.cmake.
extern "C" {
// Each pair marks the first byte of a dictionary and the place just past its last, so the size is
// the distance between the two.
extern const unsigned char kinema_hyphen_cs[], kinema_hyphen_cs_end[];
extern const unsigned char kinema_hyphen_de[], kinema_hyphen_de_end[];
extern const unsigned char kinema_hyphen_en[], kinema_hyphen_en_end[];
extern const unsigned char kinema_hyphen_es[], kinema_hyphen_es_end[];
extern const unsigned char kinema_hyphen_fr[], kinema_hyphen_fr_end[];
extern const unsigned char kinema_hyphen_hu[], kinema_hyphen_hu_end[];
extern const unsigned char kinema_hyphen_it[], kinema_hyphen_it_end[];
extern const unsigned char kinema_hyphen_nl[], kinema_hyphen_nl_end[];
extern const unsigned char kinema_hyphen_pl[], kinema_hyphen_pl_end[];
extern const unsigned char kinema_hyphen_sk[], kinema_hyphen_sk_end[];
}

namespace text_engine {

namespace {

struct Dictionary {
    std::string_view code;
    HyphenLanguage language;
    const unsigned char* begin;
    const unsigned char* end;
};

// The order must follow the values of HyphenLanguage, because lookups by language index this table
// directly. An entry out of place would hyphenate one language with the patterns of another.
const std::array<Dictionary, 10> kDictionaries = {{
    {"cs", HyphenLanguage::Czech, kinema_hyphen_cs, kinema_hyphen_cs_end},
    {"nl", HyphenLanguage::Dutch, kinema_hyphen_nl, kinema_hyphen_nl_end},
    {"en", HyphenLanguage::English, kinema_hyphen_en, kinema_hyphen_en_end},
    {"fr", HyphenLanguage::French, kinema_hyphen_fr, kinema_hyphen_fr_end},
    {"de", HyphenLanguage::German, kinema_hyphen_de, kinema_hyphen_de_end},
    {"hu", HyphenLanguage::Hungarian, kinema_hyphen_hu, kinema_hyphen_hu_end},
    {"it", HyphenLanguage::Italian, kinema_hyphen_it, kinema_hyphen_it_end},
    {"pl", HyphenLanguage::Polish, kinema_hyphen_pl, kinema_hyphen_pl_end},
    {"sk", HyphenLanguage::Slovak, kinema_hyphen_sk, kinema_hyphen_sk_end},
    {"es", HyphenLanguage::Spanish, kinema_hyphen_es, kinema_hyphen_es_end},
}};

// Read on first use, once per process, and only read afterwards.
const HyphenDictionary* loaded(HyphenLanguage language) {
    // One flag for each language: threads that need the same dictionary wait for a single read,
    // while other languages load independently.
    static std::array<std::once_flag, kDictionaries.size()> once;
    static std::array<std::unique_ptr<const HyphenDictionary>, kDictionaries.size()> dictionaries;
    const std::size_t i = static_cast<std::size_t>(language);
    // A dictionary that cannot be read leaves a null pointer and is not tried again. If the read
    // throws instead, the flag stays unset and the next call repeats it.
    std::call_once(once[i],
                   [i] { dictionaries[i] = HyphenDictionary::read(compiled_dictionary(kDictionaries[i].language)); });
    return dictionaries[i].get();
}

}  // namespace

// Matches two-letter codes exactly as written in the table, so "EN" and "en-US" both give nothing;
// a longer tag has to be cut down by the caller.
std::optional<HyphenLanguage> hyphenation_language(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    for (const Dictionary& d : kDictionaries) {
        if (d.code == code) return d.language;
    }
    return std::nullopt;
}

std::span<const std::uint8_t> compiled_dictionary(HyphenLanguage language) {
    const Dictionary& d = kDictionaries[static_cast<std::size_t>(language)];
    return {d.begin, d.end};
}

// The result holds syllable lengths in characters, not positions: a word of seven characters with
// one break after the third gives 3 and 4. An empty result means the dictionary could not be used
// for the word, whereas a word without breaks gives its full length.
std::vector<std::size_t> dictionary_syllables(HyphenLanguage language, std::u32string_view word) {
    const HyphenDictionary* dictionary = loaded(language);
    return dictionary ? dictionary->syllables(word) : std::vector<std::size_t>{};
}

}  // namespace text_engine
