#pragma once
// Typed numbers: a decimal number, a small sum or product ("12+4", "3x2"), a percentage
// of the current value ("50%"), an operation on it ("*2") and an optional trailing unit;
// and the short text a value is shown as.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui::components::slider {

// The number the text stands for; none for anything that is not one.
std::optional<double> evaluate_number_text(std::string_view text, std::optional<std::string_view> unit,
                                           double current);
// Fixed notation with `decimals` places (ties to even), trailing zeros and point dropped,
// never "-0".
std::string format_number(double value, std::uint16_t decimals);

}  // namespace ui::components::slider
