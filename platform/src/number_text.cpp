#include "platform/number_text.hpp"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Shortest round-trip digits of |value| and the decimal exponent of the first digit:
// value = 0.d1d2d3... * 10^(exp + 1), i.e. 1234.5 gives "12345" and 3.
struct Digits {
    bool negative = false;
    std::string digits;
    int exp = 0;
};

Digits shortest_digits(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    Digits d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') d.digits.push_back(text[i]);
    }
    const char* e = text.data() + i + 1;  // after the 'e'
    if (*e == '+') ++e;
    std::from_chars(e, text.data() + text.size(), d.exp);
    return d;
}

bool non_finite_text(double value, std::string& out) {
    if (std::isnan(value)) {
        out = "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out = value < 0 ? "-inf" : "inf";
        return true;
    }
    return false;
}

// Digits laid out without exponent, with at least one digit after the point.
void append_plain(std::string& out, const Digits& d) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exp < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exp - 1), '0');
        out += d.digits;
        return;
    }
    const int int_len = d.exp + 1;
    if (n <= int_len) {
        out += d.digits;
        out.append(static_cast<std::size_t>(int_len - n), '0');
        out += ".0";
        return;
    }
    out.append(d.digits, 0, static_cast<std::size_t>(int_len));
    out += '.';
    out.append(d.digits, static_cast<std::size_t>(int_len), std::string::npos);
}

}  // namespace

std::string format_json_number(double value) {
    std::string out;
    if (non_finite_text(value, out)) return out;
    if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
    const Digits d = shortest_digits(value);
    if (d.negative) out += '-';
    if (d.exp >= -5 && d.exp <= 15) {
        append_plain(out, d);
        return out;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1, std::string::npos);
    }
    out += d.exp < 0 ? "e-" : "e+";
    append_integer(out, static_cast<long long>(std::abs(d.exp)));
    return out;
}

std::string format_plain_decimal(double value) {
    std::string out;
    if (non_finite_text(value, out)) return out;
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
