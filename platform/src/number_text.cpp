/*
 * Formats numbers as text, independent of locale. Floating-point values are first reduced to their
 * shortest round-trip digits and a decimal exponent, then laid out either plainly or with an
 * exponent. The JSON form picks between the two by the size of the exponent, while
 * format_plain_decimal never uses an exponent. NaN, infinities and zero are dealt with before the
 * digits are taken. Integers go straight through to_chars.
 */
#include "platform/number_text.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

namespace platform {
namespace {

// Shortest round-trip digits of |value| and the decimal exponent of the first digit:
// value = 0.d1d2d3... * 10^(exp + 1), i.e. 1234.5 gives "12345" and 3. Held in place:
// formatting a number allocates nothing but the growth of its output.
struct Digits {
    bool negative = false;
    char buf[24];
    std::size_t count = 0;
    int exp = 0;
    std::string_view digits() const { return {buf, count}; }
};

// The value must be finite, since the parsing below relies on an exponent being present. For
// -1234.5, to_chars writes `-1.2345e+03`: the sign sets `negative`, dropping the point leaves
// `12345`, and the exponent is 3.
template <class Float>
Digits shortest_digits(Float value) {
    char text[64];
    auto res = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const char* end = res.ptr;
    Digits d;
    const char* p = text;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') d.buf[d.count++] = *p;
    }
    const char* e = p + 1;  // after the 'e'
    // from_chars accepts a minus sign but no plus sign, so the plus has to be skipped.
    if (*e == '+') ++e;
    std::from_chars(e, end, d.exp);
    return d;
}

template <class Out>
bool append_non_finite(Out& out, double value) {
    if (std::isnan(value)) {
        out.append(std::string_view("NaN"));
        return true;
    }
    if (std::isinf(value)) {
        out.append(std::string_view(value < 0 ? "-inf" : "inf"));
        return true;
    }
    return false;
}

// Digits laid out without exponent, with at least one digit after the point.
template <class Out>
void append_plain(Out& out, const Digits& d) {
    const std::string_view digits = d.digits();
    const int n = static_cast<int>(digits.size());
    // Zeros fill the gap after the point: 0.00123 has digits `123` and exponent -3, so two zeros
    // are written before them.
    if (d.exp < 0) {
        out.append(std::string_view("0."));
        out.append(static_cast<std::size_t>(-d.exp - 1), '0');
        out.append(digits);
        return;
    }
    const int int_len = d.exp + 1;
    // All digits lie before the point: 1200 has digits `12` and exponent 3, so int_len is 4 and
    // two zeros are added, giving `1200.0`.
    if (n <= int_len) {
        out.append(digits);
        out.append(static_cast<std::size_t>(int_len - n), '0');
        out.append(std::string_view(".0"));
        return;
    }
    // The point falls among the digits: `12345` with exponent 3 splits after four of them, giving
    // `1234.5`.
    out.append(digits.substr(0, static_cast<std::size_t>(int_len)));
    out.push_back('.');
    out.append(digits.substr(static_cast<std::size_t>(int_len)));
}

// The JSON number form with plain decimal for first-digit exponents lo..hi.
template <class Float>
NumberText number_text(Float value, int lo, int hi) {
    NumberText out;
    if (append_non_finite(out, static_cast<double>(value))) return out;
    if (value == 0) {
        out.append(std::string_view(std::signbit(value) ? "-0.0" : "0.0"));
        return out;
    }
    const Digits d = shortest_digits(value);
    if (d.negative) out.push_back('-');
    if (d.exp >= lo && d.exp <= hi) {
        append_plain(out, d);
        return out;
    }
    const std::string_view digits = d.digits();
    // Exponent form, with no point after a lone digit and no padding of the exponent: 1e16 as a
    // double gives `1e+16`, and 1.5e-7 gives `1.5e-7`.
    out.push_back(digits[0]);
    if (digits.size() > 1) {
        out.push_back('.');
        out.append(digits.substr(1));
    }
    out.append(std::string_view(d.exp < 0 ? "e-" : "e+"));
    char exp[8];
    const auto res = std::to_chars(exp, exp + sizeof exp, std::abs(d.exp));
    out.append(std::string_view(exp, static_cast<std::size_t>(res.ptr - exp)));
    return out;
}

}  // namespace

// At these bounds 0.00001 stays plain and 0.000001 becomes `1e-6`; 1e15 is still written out in
// full, with `.0` at its end.
NumberText json_number_text(double value) { return number_text(value, -5, 15); }

NumberText json_number_text(float value) { return number_text(value, -6, 12); }

void append_json_number(std::string& out, double value) { out += json_number_text(value).view(); }

// The length grows with the exponent: 1e300 gives 301 digits before the `.0`.
std::string format_plain_decimal(double value) {
    std::string out;
    if (append_non_finite(out, value)) return out;
    if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
    const Digits d = shortest_digits(value);
    if (d.negative) out += '-';
    append_plain(out, d);
    return out;
}

void append_integer(std::string& out, unsigned long long value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void append_integer(std::string& out, long long value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

}  // namespace platform
