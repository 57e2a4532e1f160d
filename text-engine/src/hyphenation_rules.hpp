#pragma once
// Where words may break: ten languages by the pattern dictionaries built into the program
// (libhyphen), Romanian by its syllable rules, every other language not at all.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace text_engine {

enum class HyphenLanguage { Czech, Dutch, English, French, German, Hungarian, Italian, Polish, Slovak, Spanish };

// The dictionary language of a two-letter code ("cs", "nl", "en", "fr", "de", "hu", "it",
// "pl", "sk", "es"); nothing for any other code.
std::optional<HyphenLanguage> hyphenation_language(std::string_view code);

// The language's dictionary as the build compiled it into the library.
std::span<const std::uint8_t> compiled_dictionary(HyphenLanguage language);

// The syllables of a lower-case word by the language's dictionary, as character counts in
// order; empty when the word cannot be written in the dictionary's encoding.
std::vector<std::size_t> dictionary_syllables(HyphenLanguage language, std::u32string_view word);

// Character indices before which a Romanian word may take a hyphen, ascending.
std::vector<std::size_t> romanian_hyphen_points(std::u32string_view word);

}  // namespace text_engine
