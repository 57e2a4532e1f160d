/*
 * Reads a typed number or small sum and formats numbers for display. The text is trimmed, lowered,
 * freed of its unit and stripped of white space, then a recursive descent parser evaluates it:
 * sums call products, products call factors, and a factor in brackets calls sums again. The parser
 * functions share one cursor and return false on the first error, which rejects the whole text;
 * the caller must also check that nothing is left over.
 */
#include "ui/components/number_entry.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/case/case_mapping.hpp"
#include "platform/number_text.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace ui::components::slider {

namespace {

constexpr std::size_t kMaxTextBytes = 64;
// Bounds the recursion: brackets and signs each add a level, so a text with 17 nested factors is
// rejected.
constexpr int kMaxFactorDepth = 16;
// No character's lower case takes less than a quarter of its bytes, so a longer trimmed
// text cannot come within the limit.
constexpr std::size_t kMaxBytesBeforeLowering = 4 * kMaxTextBytes;

// Steps back by whole characters, since a white space character may take several bytes.
std::string_view trim_trailing_white_space(std::string_view text) {
    while (!text.empty()) {
        const platform::Utf8Char c = platform::decode_utf8_before(text, text.size());
        if (!platform::is_white_space(c.value)) break;
        text.remove_suffix(c.length);
    }
    return text;
}

// The shortest decimal text that reads back as `value`, without exponent or ".0".
std::string shortest_plain(double value) {
    std::string text = platform::format_plain_decimal(value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

// The input with white space already removed, and the cursor all parse functions advance.
// Percentages are taken of `percent_base`, the current value.
struct Parser {
    std::u32string chars;
    std::size_t position = 0;
    double percent_base = 0;
    int depth = 0;

    bool at(char32_t c) const { return position < chars.size() && chars[position] == c; }
    bool take(char32_t c) {
        if (!at(c)) return false;
        ++position;
        return true;
    }
};

bool parse_sum(Parser& p, double& out);

// Accepts ".5" and "5." but not a lone point. Points are gathered along with the digits, so
// "1.2.3" is read as one run and rejected instead of stopping after "1.2".
bool parse_number(Parser& p, double& out) {
    std::string digits;
    int points = 0;
    while (p.position < p.chars.size()) {
        const char32_t c = p.chars[p.position];
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            break;
        }
        digits.push_back(static_cast<char>(c));
        ++p.position;
    }
    if (digits.empty() || points > 1 || digits == ".") return false;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, out);
    return error == std::errc() && stop == end;
}

// The depth is lowered only on success, so factors side by side do not add up. A failure leaves it
// raised, which does not matter because the whole parse is then given up.
bool parse_factor(Parser& p, double& out) {
    if (p.depth + 1 > kMaxFactorDepth) return false;
    ++p.depth;
    if (p.position >= p.chars.size()) return false;
    if (p.take('(')) {
        if (!parse_sum(p, out) || !p.take(')')) return false;
    } else if (p.take('+')) {
        if (!parse_factor(p, out)) return false;
    } else if (p.take('-')) {
        if (!parse_factor(p, out)) return false;
        out = -out;
    } else if (!parse_number(p, out)) {
        return false;
    }
    // With a current value of 200, "50%" gives 100 and "100+10%" gives 120: the share is of the
    // current value, not of the left operand.
    if (p.take('%')) out = out * p.percent_base / 100;
    --p.depth;
    return true;
}

bool is_multiplication(char32_t c) { return c == '*' || c == 'x' || c == U'\u00D7'; }

// Works from left to right, so "12/3*2" is 8. Division by zero rejects the text.
bool parse_product(Parser& p, double& out) {
    if (!parse_factor(p, out)) return false;
    while (p.position < p.chars.size()) {
        const char32_t op = p.chars[p.position];
        if (!is_multiplication(op) && op != '/') break;
        ++p.position;
        double rhs = 0;
        if (!parse_factor(p, rhs)) return false;
        if (op == '/') {
            if (rhs == 0) return false;
            out /= rhs;
        } else {
            out *= rhs;
        }
    }
    return true;
}

// Each operand is a whole product, so "2+3*4" is 14. A sign after the operator belongs to the
// operand: "5--2" is 7.
bool parse_sum(Parser& p, double& out) {
    if (!parse_product(p, out)) return false;
    while (p.at('+') || p.at('-')) {
        const bool minus = p.chars[p.position++] == '-';
        double rhs = 0;
        if (!parse_product(p, rhs)) return false;
        out += minus ? -rhs : rhs;
    }
    return true;
}

}  // namespace

std::optional<double> evaluate_number_text(std::string_view text, std::optional<std::string_view> unit,
                                           double current) {
    const std::string_view trimmed = platform::trim_white_space(text);
    if (trimmed.size() > kMaxBytesBeforeLowering) return std::nullopt;
    std::string prepared = platform::lower_case(trimmed);
    // A comma is a decimal point, not a thousands separator: "1,5" is 1.5, "1,000" is 1, and
    // "1,000.5" has two points and fails.
    for (char& c : prepared) {
        if (c == ',') c = '.';
    }
    if (prepared.empty() || prepared.size() > kMaxTextBytes) return std::nullopt;

    std::string_view rest = prepared;
    if (unit) {
        const std::string lowered_unit = platform::lower_case(*unit);
        // A "%" unit is left in place because the parser gives that sign its own meaning. With
        // unit "px", "12 px" becomes "12".
        if (!lowered_unit.empty() && lowered_unit != "%" && rest.ends_with(lowered_unit)) {
            rest = trim_trailing_white_space(rest.substr(0, rest.size() - lowered_unit.size()));
        }
    }
    std::string expression;
    // A leading operator applies to the current value: with 5, "*2" becomes "5*2" and gives 10. A
    // leading plus or minus is a sign instead, so "-3" means minus three.
    if (rest.starts_with('*') || rest.starts_with('/')) expression = shortest_plain(current);
    expression += rest;

    Parser p;
    p.percent_base = current;
    for (std::size_t at = 0; at < expression.size();) {
        const platform::Utf8Char c = platform::decode_utf8(expression, at);
        at += c.length;
        if (!platform::is_white_space(c.value)) p.chars.push_back(c.value);
    }
    double value = 0;
    // Leftover characters, as in "5)", reject the text, and so does a result that is infinite or
    // not a number.
    if (!parse_sum(p, value) || p.position != p.chars.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string format_number(double value, std::uint16_t decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const int precision = decimals;
    // The first call only measures the length, so a large value is not cut off by a fixed buffer.
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", precision, value)), '\0');
    // The buffer holds the terminating zero too: a string's data has room for it.
    std::snprintf(text.data(), text.size() + 1, "%.*f", precision, value);
    // Zeros are trimmed only after a point, so "100" stays whole while "1.50" becomes "1.5" and
    // "2.00" becomes "2".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value can round to zero: -0.001 with two decimals is trimmed from "-0.00"
    // to "-0".
    if (text == "-0") return "0";
    return text;
}

}  // namespace ui::components::slider
