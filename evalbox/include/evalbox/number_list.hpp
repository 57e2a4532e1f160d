#pragma once
// The number text that natives answer: each number in the shortest decimal form that
// reads back to it, never with an exponent (1e21 in full), negative zero as "-0", NaN as
// "NaN", infinities as "inf" and "-inf", joined by "," without blanks.

#include <span>
#include <string>

namespace evalbox {

void join_numbers(std::span<const double> numbers, std::string& out);

}  // namespace evalbox
