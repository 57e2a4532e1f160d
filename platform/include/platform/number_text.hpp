#pragma once
// Decimal texts of 64-bit floats built from the shortest digit string that reads back
// to the same value.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A number's text held in place, for writers that must not allocate.
struct NumberText {
    char chars[32];
    std::size_t size = 0;

    std::string_view view() const { return {chars, size}; }
    void push_back(char c) { chars[size++] = c; }
    void append(std::string_view text) {
        for (char c : text) push_back(c);
    }
    void append(std::size_t count, char c) {
        for (std::size_t i = 0; i < count; ++i) push_back(c);
    }
};

// The texts of append_json_number below, in place.
NumberText json_number_text(double value);

// The same form for 32-bit floats: the shortest digits that read back to the same float,
// plain decimal for exponents -6..12 (0.000001, 1000000000000.0), scientific beyond
// (1e-7, 1e+13, 3.4028235e+38).
NumberText json_number_text(float value);

// Appends the JSON number form: "-" for negatives (negative zero too); zero is "0.0"; plain decimal
// with at least one fractional digit when the exponent of the first digit lies in
// -5..15 (1.0, 0.00001, 1000000000000000.0); otherwise scientific with a signed
// exponent (1e+16, 1.5e-7). Non-finite values give "NaN", "inf" or "-inf"; JSON
// writers put null in their place.
void append_json_number(std::string& out, double value);

// Plain decimal without exponent, ".0" appended when no point was written
// (1.0, 0.5, 100000000000000000000.0, 0.0000001). Non-finite: "NaN", "inf", "-inf".
std::string format_plain_decimal(double value);

// Appends the decimal digits of an unsigned or signed integer.
void append_integer(std::string& out, unsigned long long value);
void append_integer(std::string& out, long long value);

}  // namespace platform
