/*
 * Finds the places where a Romanian word may be hyphenated, by rule and without a dictionary. The
 * word is lower-cased one character for one, cut into letters with "ch" and "gh" kept whole, then
 * scanned as alternating runs of vowels and consonants. Each consonant run between two vowels
 * gives exactly one point, chosen by its length. Points are character offsets that also fit the
 * word as it was passed in, in rising order.
 */
#include <array>
#include <string_view>

#include "hyphenation_rules.hpp"
#include "unicode_text.hpp"

namespace text_engine {

namespace {

// One letter of the word: a character, or the digraphs "ch" and "gh".
struct RomanianLetter {
    std::size_t start = 0;
    std::size_t length = 1;
    bool vowel = false;
};

// Adding 32 covers ASCII and the Latin-1 capitals, so 0xCE becomes 0xEE; 0xD7, the multiplication
// sign, sits among them but has no lower case.
char32_t romanian_lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x100) return simple_lowercase(c);
    return c;
}

bool is_vowel(char32_t c) {
    switch (c) {
        case U'a':
        case U'e':
        case U'i':
        case U'o':
        case U'u':
        case U'y':
        case 0xE2:
        case 0xEE:
        case 0x103: return true;
        default: return false;
    }
}

std::vector<RomanianLetter> letters_of(const std::u32string& w) {
    std::vector<RomanianLetter> letters;
    for (std::size_t i = 0; i < w.size();) {
        const bool digraph = (w[i] == U'c' || w[i] == U'g') && i + 1 < w.size() && w[i + 1] == U'h';
        // A digraph counts as one consonant, so "ureche" becomes u, r, e, ch, e and gets the
        // points 1 and 3.
        letters.push_back({i, digraph ? 2u : 1u, !digraph && is_vowel(w[i])});
        i += digraph ? 2 : 1;
    }
    return letters;
}

std::u32string letter_text(const std::vector<RomanianLetter>& letters, const std::u32string& w, std::size_t i) {
    return w.substr(letters[i].start, letters[i].length);
}

bool single_of(const std::u32string& letter, std::u32string_view set) {
    return letter.size() == 1 && set.find(letter[0]) != std::u32string_view::npos;
}

// Three consonants split after the second rather than the first.
bool splits_late(const std::u32string& group) {
    static constexpr std::array<std::u32string_view, 10> kGroups = {
        U"lpt", U"mpt", U"nct", U"ndv", U"rct", U"rtf", U"stm", U"mp\u021B", U"nc\u0219", U"nc\u021B"};
    for (std::u32string_view g : kGroups) {
        if (group == g) return true;
    }
    return false;
}

}  // namespace

std::vector<std::size_t> romanian_hyphen_points(std::u32string_view word) {
    std::u32string w(word);
    for (char32_t& c : w) c = romanian_lower(c);
    const std::vector<RomanianLetter> letters = letters_of(w);
    std::vector<std::size_t> points;
    std::size_t i = 0;
    while (i < letters.size() && !letters[i].vowel) ++i;
    while (i < letters.size()) {
        while (i < letters.size() && letters[i].vowel) ++i;  // a vowel run is never split
        if (i == letters.size()) break;
        const std::size_t first = i;
        while (i < letters.size() && !letters[i].vowel) ++i;
        // Consonants at the end stay with the last vowel, so "punct" has no point.
        if (i == letters.size()) break;  // no vowel follows
        const std::size_t k = i - first;
        std::size_t split = first + 1;  // between the first and second consonant
        if (k == 1) {
            split = first;
        } else if (k == 2) {
            // In "codru" d and r move together to the next syllable, giving 2; in "lampa" m is not
            // in the first set, giving 3.
            const bool plosive = single_of(letter_text(letters, w, first), U"bcdfghptv");
            const bool liquid = single_of(letter_text(letters, w, first + 1), U"lr");
            split = plosive && liquid ? first : first + 1;
        } else if (k == 3) {
            const std::u32string group = letter_text(letters, w, first) + letter_text(letters, w, first + 1) +
                                         letter_text(letters, w, first + 2);
            // "punctul" has the listed group nct and splits at 4 (punc-tul); "astru" has str,
            // which is not listed, and splits at 2 (as-tru).
            split = splits_late(group) ? first + 2 : first + 1;
        }
        points.push_back(letters[split].start);
    }
    return points;
}

}  // namespace text_engine
