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
    if (*e == '+') ++e;
    std::from_chars(e, end, d.exp);
    return d;
}

bool append_non_finite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return true;
    }
    return false;
}

// Digits laid out without exponent, with at least one digit after the point.
void append_plain(std::string& out, const Digits& d) {
    const std::string_view digits = d.digits();
    const int n = static_cast<int>(digits.size());
    if (d.exp < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exp - 1), '0');
        out += digits;
        return;
    }
    const int int_len = d.exp + 1;
    if (n <= int_len) {
        out += digits;
        out.append(static_cast<std::size_t>(int_len - n), '0');
        out += ".0";
        return;
    }
    out += digits.substr(0, static_cast<std::size_t>(int_len));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(int_len));
}

}  // namespace

namespace {

template <class Float>
void append_json_number_of(std::string& out, Float value) {
    if (append_non_finite(out, value)) return;
    if (value == 0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    const Digits d = shortest_digits(value);
    if (d.negative) out += '-';
    if (d.exp >= -5 && d.exp <= 15) {
        append_plain(out, d);
        return;
    }
    const std::string_view digits = d.digits();
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += d.exp < 0 ? "e-" : "e+";
    append_integer(out, static_cast<long long>(std::abs(d.exp)));
}

}  // namespace

void append_json_number(std::string& out, double value) { append_json_number_of(out, value); }

void append_json_number_f32(std::string& out, float value) { append_json_number_of(out, value); }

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
