#pragma once
// A hyphenation dictionary read back from its compiled form (hyphen_dictionary_format.hpp)
// into the automaton libhyphen hyphenates with: one pass over the records, no pattern
// parsing. Immutable once read; any number of threads may hyphenate with it at once.

#include <hyphen.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace text_engine {

class HyphenDictionary {
public:
    // Nothing when the bytes are not a whole, consistent compiled dictionary, or its
    // encoding is unknown.
    static std::unique_ptr<const HyphenDictionary> read(std::span<const std::uint8_t> compiled);

    HyphenDictionary(const HyphenDictionary&) = delete;
    HyphenDictionary& operator=(const HyphenDictionary&) = delete;

    // The syllables of a lower-case word, as character counts in order; empty when the word
    // cannot be written in the dictionary's encoding.
    std::vector<std::size_t> syllables(std::u32string_view word) const;

private:
    HyphenDictionary() = default;
    bool read_encoding();
    // The word in the dictionary's encoding: UTF-8, or one byte per character.
    std::optional<std::string> encoded(std::u32string_view word) const;

    std::vector<char> strings_;
    std::vector<HyphenTrans> transitions_;
    std::vector<HyphenState> states_;
    std::vector<HyphenDict> levels_;  // each level's nextlevel is the one after it
    std::vector<std::pair<char32_t, char>> bytes_;  // 8-bit encodings: character -> byte, by character
};

}  // namespace text_engine
