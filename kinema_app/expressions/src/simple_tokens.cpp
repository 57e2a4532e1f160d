#include "simple_tokens.hpp"

#include <locale.h>
#include <clocale>
#include <cstdlib>

#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace expressions {
namespace {

constexpr std::string_view kSymbols = "+-*/%()[],.;";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool starts_name(char c) { return is_letter(c) || c == '$' || c == '_'; }
bool continues_name(char c) { return starts_name(c) || is_digit(c); }

// White space that the script language skips as well. U+0085 has the Unicode White_Space
// property but is no white space to the script language, which refuses it.
bool is_white_space(char32_t c) { return c != 0x85 && platform::is_white_space(c); }

// Decimal float syntax in the "C" locale, whatever the program's own locale.
std::optional<double> read_decimal(std::string_view text) {
    static const locale_t c_locale = ::newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    if (c_locale == locale_t(0)) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = ::strtod_l(copy.c_str(), &end, c_locale);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

// A number's text: digits and points, then an exponent; none of the script language's
// legacy octal forms (a zero followed by a digit), which read differently there.
std::optional<double> number_at(std::string_view s, std::size_t& at) {
    const std::size_t begin = at;
    while (at < s.size() && (is_digit(s[at]) || s[at] == '.')) ++at;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
        while (at < s.size() && is_digit(s[at])) ++at;
    }
    const std::string_view text = s.substr(begin, at - begin);
    if (text.size() > 1 && text[0] == '0' && is_digit(text[1])) return std::nullopt;
    return read_decimal(text);
}

}  // namespace

std::optional<std::vector<SimpleToken>> tokenize_simple(std::string_view s) {
    std::vector<SimpleToken> tokens;
    std::size_t at = 0;
    while (at < s.size()) {
        const char c = s[at];
        const platform::Utf8Char character = platform::decode_utf8(s, at);
        if (!character.well_formed) return std::nullopt;
        if (is_white_space(character.value)) {
            at += character.length;
            continue;
        }
        if (is_digit(c) || (c == '.' && at + 1 < s.size() && is_digit(s[at + 1]))) {
            auto number = number_at(s, at);
            if (!number) return std::nullopt;
            tokens.push_back({SimpleToken::Kind::Number, *number, {}});
        } else if (c == '"' || c == '\'') {
            const std::size_t close = s.find(c, at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            const std::string_view text = s.substr(at + 1, close - at - 1);
            if (text.find('\\') != std::string_view::npos) return std::nullopt;
            tokens.push_back({SimpleToken::Kind::Text, 0, std::string(text)});
            at = close + 1;
        } else if (starts_name(c)) {
            const std::size_t begin = at;
            while (at < s.size() && continues_name(s[at])) ++at;
            tokens.push_back({SimpleToken::Kind::Name, 0, std::string(s.substr(begin, at - begin))});
        } else if ((c == '+' || c == '-') && at + 1 < s.size() && s[at + 1] == c) {
            // Increment and decrement to the script language, whatever stands around them.
            return std::nullopt;
        } else if (kSymbols.find(c) != std::string_view::npos) {
            tokens.push_back({SimpleToken::Kind::Symbol, 0, std::string(1, c)});
            ++at;
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

}  // namespace expressions
