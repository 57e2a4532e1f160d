/*
 * Cuts words out of a line of cube text and turns them into table sizes and values. Tokens::next
 * hands out views into the caller's line, so that text must outlive them; parse_size and
 * parse_value take such a word and give either the number or a reason from lut_reason. Both check
 * the spelling themselves and leave the arithmetic to std::from_chars, which ignores the locale.
 * parse_value also keeps the digits split up in a Decimal, to tell a number too large for a float
 * from one too small.
 */
#include "cube_text.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "color-core/color_error.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace color_core::cube_text {
namespace {

bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// `lower` must already be in lower case, because only `a` is folded.
bool equals_ignoring_case(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// The parts of a decimal number as written: [digits][.digits][e[sign]digits].
struct Decimal {
    std::string_view whole, fraction;
    std::int64_t exponent = 0;  // saturated
};

// The caller strips the sign first. "1." and ".5" pass, while "." has no digits and "1e" has no
// exponent digits, so both fail.
bool scan_decimal(std::string_view s, Decimal& out) {
    std::size_t i = 0;
    while (i < s.size() && is_digit(s[i])) ++i;
    out.whole = s.substr(0, i);
    if (i < s.size() && s[i] == '.') {
        const std::size_t start = ++i;
        while (i < s.size() && is_digit(s[i])) ++i;
        out.fraction = s.substr(start, i - start);
    }
    if (out.whole.empty() && out.fraction.empty()) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        if (i == s.size()) return false;
        std::int64_t e = 0;
        for (; i < s.size() && is_digit(s[i]); ++i) {
            // Growth stops once e reaches 1000000000, so e stays below 10^10 however many digits
            // follow and cannot overflow.
            if (e < 1'000'000'000) e = e * 10 + (s[i] - '0');
        }
        out.exponent = negative ? -e : e;
    }
    return i == s.size();
}

// Whether the written number is at least 1 in size (decides the direction in which a
// conversion left the float range).
bool at_least_one(const Decimal& d) {
    const std::size_t lead = d.whole.find_first_not_of('0');
    // The power of ten of the first non-zero digit: "250e-2" gives -2 + (3 - 0 - 1) = 0, so 2.5
    // counts as at least 1.
    if (lead != std::string_view::npos) return d.exponent + std::int64_t(d.whole.size() - lead - 1) >= 0;
    const std::size_t first = d.fraction.find_first_not_of('0');
    if (first == std::string_view::npos) return false;
    // "0.05e2" has its first non-zero digit at index 1, giving 2 - 2 = 0, which is right for 5.
    return d.exponent - std::int64_t(first + 1) >= 0;
}

}  // namespace

std::string_view trim_quotes(std::string_view s) {
    const std::size_t first = s.find_first_not_of('"');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of('"') - first + 1);
}

std::string_view Tokens::next() {
    std::size_t start = 0;
    while (start < rest_.size() && is_ascii_space(rest_[start])) ++start;
    std::size_t end = start;
    while (end < rest_.size() && !is_ascii_space(rest_[end])) ++end;
    const std::string_view token = rest_.substr(start, end - start);
    // Drops the leading white space together with the word; at the end of the line the rest is
    // empty and further calls keep returning an empty view.
    rest_.remove_prefix(end);
    return token;
}

tl::expected<std::uint64_t, std::string_view> parse_size(std::string_view token) {
    if (token.starts_with('+')) token.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars takes a leading "-" for unsigned types only to refuse it; digits alone here.
    if (token.empty() || !is_digit(token.front()) || ec != std::errc() || end != token.data() + token.size()) {
        return tl::unexpected(lut_reason::kSizeNotWhole);
    }
    return value;
}

tl::expected<float, std::string_view> parse_value(std::string_view token) {
    std::string_view body = token;
    const bool negative = body.starts_with('-');
    if (negative || body.starts_with('+')) body.remove_prefix(1);
    if (equals_ignoring_case(body, "inf") || equals_ignoring_case(body, "infinity") ||
        equals_ignoring_case(body, "nan")) {
        // The sign is already gone, so "-NaN" is reported as out of range too, not as a misspelt
        // number.
        return tl::unexpected(lut_reason::kValueRange);
    }
    Decimal decimal;
    if (!scan_decimal(body, decimal)) return tl::unexpected(lut_reason::kNotANumber);
    float value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range alike: 1e39 is refused here, 1e-50 goes on as
        // 0.
        if (at_least_one(decimal)) return tl::unexpected(lut_reason::kValueRange);
        value = 0;  // below the smallest float
    } else if (ec != std::errc() || end != body.data() + body.size()) {
        return tl::unexpected(lut_reason::kNotANumber);
    }
    if (!(std::fabs(value) <= 1e6f)) return tl::unexpected(lut_reason::kValueRange);
    return negative ? -value : value;
}

}  // namespace color_core::cube_text
