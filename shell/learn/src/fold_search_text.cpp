/*
 * Turns text into the form that search compares: lower case, with the accented letters of a fixed
 * table reduced to plain ones. Each character is decoded from UTF-8 and takes one of four routes
 * by its value: ASCII arithmetic, Latin-1 arithmetic, the quick lookup or the full case mapping.
 * The last three end in append_folded, so the table needs small letters only.
 */
#include <array>
#include <utility>

#include "platform/case/case_mapping.hpp"
#include "platform/utf8.hpp"
#include "shell/learn/quick_lower_case.hpp"
#include "shell/learn/search_score.hpp"

namespace shell::learn {

namespace {

// Lower-case letters that fold to a plain one.
constexpr std::array<std::pair<char32_t, char>, 54> kPlainLetters{{
    {U'à', 'a'}, {U'á', 'a'}, {U'â', 'a'}, {U'ã', 'a'}, {U'ä', 'a'}, {U'å', 'a'}, {U'ă', 'a'}, {U'ą', 'a'}, {U'ç', 'c'},
    {U'ć', 'c'}, {U'č', 'c'}, {U'ď', 'd'}, {U'è', 'e'}, {U'é', 'e'}, {U'ê', 'e'}, {U'ë', 'e'}, {U'ę', 'e'}, {U'ě', 'e'},
    {U'ì', 'i'}, {U'í', 'i'}, {U'î', 'i'}, {U'ï', 'i'}, {U'ĺ', 'l'}, {U'ľ', 'l'}, {U'ł', 'l'}, {U'ñ', 'n'}, {U'ń', 'n'},
    {U'ň', 'n'}, {U'ò', 'o'}, {U'ó', 'o'}, {U'ô', 'o'}, {U'õ', 'o'}, {U'ö', 'o'}, {U'ø', 'o'}, {U'ő', 'o'}, {U'ř', 'r'},
    {U'ś', 's'}, {U'ş', 's'}, {U'š', 's'}, {U'ș', 's'}, {U'ţ', 't'}, {U'ť', 't'}, {U'ț', 't'}, {U'ù', 'u'}, {U'ú', 'u'},
    {U'û', 'u'}, {U'ü', 'u'}, {U'ů', 'u'}, {U'ű', 'u'}, {U'ý', 'y'}, {U'ÿ', 'y'}, {U'ź', 'z'}, {U'ż', 'z'}, {U'ž', 'z'},
}};

// Scans the table from the start; a character it lacks, such as 'æ', is written back unchanged as
// UTF-8.
void append_folded(std::string& out, char32_t c) {
    for (const auto& [letter, plain] : kPlainLetters) {
        if (letter == c) {
            out.push_back(plain);
            return;
        }
    }
    platform::append_utf8(out, c);
}

}  // namespace

std::string fold_search_text(std::string_view text) {
    std::string out;
    // Only a starting size: a bad byte becomes the three bytes of U+FFFD, so the result can
    // outgrow the input.
    out.reserve(text.size());
    std::string one;
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Char c = platform::decode_utf8(text, at);
        at += c.length;
        if (c.value < 0x80) {
            out.push_back(c.value >= 'A' && c.value <= 'Z' ? static_cast<char>(c.value + 0x20)
                                                           : static_cast<char>(c.value));
        } else if (c.value <= 0xFF) {
            // A Latin-1 capital stands 0x20 below its small letter: U+00C9 gives U+00E9, which the
            // table turns into 'e'. U+00D7 is the multiplication sign, and without the exception
            // it would become U+00F7, the division sign.
            const bool capital = c.value >= 0xC0 && c.value <= 0xDE && c.value != 0xD7;
            append_folded(out, capital ? c.value + 0x20 : c.value);
        } else if (const char32_t quick = quick_lower_case(c.value); quick != 0) {
            append_folded(out, quick);
        } else {
            // The full mapping of the one character, which may be several.
            one.clear();
            platform::append_utf8(one, c.value);
            // U+0130 comes this way, as the quick lookup returns 0 for it; it maps to 'i' and
            // U+0307, so the result is decoded again.
            const std::string lower = platform::lower_case(one);
            for (std::size_t i = 0; i < lower.size();) {
                const platform::Utf8Char l = platform::decode_utf8(lower, i);
                i += l.length;
                append_folded(out, l.value);
            }
        }
    }
    return out;
}

}  // namespace shell::learn
